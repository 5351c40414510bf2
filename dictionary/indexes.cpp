#include "dictionary/indexes.h"

#include <fmt/format.h>

#include <string_view>

namespace elvarin::dictionary::detail {
namespace {

// One look-up of the checking path, in the shape the queries give it.
struct Lookup {
  std::string_view table;
  std::string_view columns;
  std::string_view query;
};

constexpr Lookup kLookups[] = {
    {"entries", "word_key, word", "SELECT 1 FROM entries WHERE word_key = ?1 AND word = ?2"},
    {"senses", "entry_id", "SELECT 1 FROM senses WHERE entry_id = ?1"},
    {"forms", "form", "SELECT 1 FROM forms WHERE form = ?1"},
};

// Whether SQLite would read the whole table: a plan step "SCAN …" (of the table or of an
// index) or an automatic index, which is built by reading the table at every run.
sql::Result<bool> reads_whole_table(sqlite3* db, std::string_view query) {
  auto plan = sql::Query::direct(db, fmt::format("EXPLAIN QUERY PLAN {}", query));
  if (!plan) return std::unexpected(std::move(plan.error()));
  while (true) {
    auto row = plan->step();
    if (!row) return std::unexpected(std::move(row.error()));
    if (!*row) return false;
    auto detail = plan->text(3);
    if (!detail) return std::unexpected(std::move(detail.error()));
    if (detail->starts_with("SCAN") || detail->find("AUTOMATIC") != std::string::npos) return true;
  }
}

bool has_table(sqlite3* db, std::string_view table) {
  auto q = sql::Query::direct(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
  return q && q->bind(1, table) && q->step().value_or(false);
}

}  // namespace

std::expected<void, std::string> check_indexes(sqlite3* db) {
  for (const Lookup& lookup : kLookups) {
    if (!has_table(db, lookup.table)) continue;
    auto whole = reads_whole_table(db, lookup.query);
    if (!whole) return std::unexpected(std::move(whole.error()));
    if (*whole) return std::unexpected(fmt::format("table « {} » sans index sur « {} »", lookup.table, lookup.columns));
  }
  return {};
}

}  // namespace elvarin::dictionary::detail
