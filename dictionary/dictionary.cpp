/*
 * Opens the lexical database read-only, accepts it only if its tables, schema version and indexes
 * fit, and answers word completion and provenance queries. Opening goes from the cheapest test to
 * the deepest: the file, the connection settings, the tables, the version, the indexes. A
 * Dictionary exists only once all of them have passed. Queries then run through with_session on
 * the shared connection; the helpers hand failures upwards as unexpected values, and the public
 * methods turn them into empty answers. Completion picks between two query plans by the number of
 * entries the prefix covers.
 */
#include "dictionary/dictionary.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <system_error>

#include "common/ascii.h"
#include "common/white_space.h"
#include "dictionary/indexes.h"
#include "dictionary/normalize.h"
#include "dictionary/schema.h"
#include "dictionary/session.h"

namespace elvarin::dictionary {
namespace {

// With NOMUTEX SQLite does no locking on the connection itself, so two threads must not use it at
// once; the mutex in Connection has to cover each use.
constexpr int kOpenFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
// Without a timeout, a lock held by another process would make a statement fail at once with
// SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 5000;
// A negative cache_size counts KiB instead of pages, so this is about 16 MB whatever the page
// size.
constexpr const char* kPragmas = "PRAGMA query_only = 1; PRAGMA cache_size = -16000;";
// Checks of the b-tree cells as they are read: a corrupt file fails sooner, a sound one reads
// the same.
constexpr const char* kHardening = "PRAGMA cell_size_check = ON;";
constexpr std::string_view kSchemaQuery = "SELECT value FROM meta WHERE key = 'schema_version'";
// Longest text or blob a statement may make: the largest example chunk, inflated.
constexpr int kMaxLength = static_cast<int>(schema::kMaxInflatedChunk);
// read_provenance reads these columns by position, so their order is tied to its array of fields.
constexpr std::string_view kProvenanceQuery =
    "SELECT component, source, version, date, license, url, sha256 FROM provenance ORDER BY id";
// A word with several entries gives one row, ranked by its highest frequency. MAX skips NULL, and
// SQLite sorts NULL last in descending order, so words without any frequency come at the end.
constexpr std::string_view kSearchQuery =
    "SELECT word FROM entries WHERE word_key >= ?1 AND word_key < ?2 GROUP BY word "
    "ORDER BY MAX(freq) DESC, MIN(word_key), word LIMIT ?3";
// A short prefix covers tens of thousands of entries, which the grouped query reads and sorts
// whole. From this many entries on, the search walks the builder's index on (freq DESC,
// word_key, word) instead, in the answer's own order, and stops at the limit: first the
// entries with a frequency, then those without, by key.
constexpr std::int64_t kRankedScanFrom = 2000;
// The inner LIMIT ends the scan after ?3 rows, so measuring a very wide range costs no more than
// measuring one that just reaches the threshold.
constexpr std::string_view kRangeSizeQuery =
    "SELECT count(*) FROM (SELECT 1 FROM entries WHERE word_key >= ?1 AND word_key < ?2 LIMIT ?3)";
// INDEXED BY makes the statement fail to prepare when the index is missing, where SQLite would
// otherwise choose a slow plan silently. read_completions relies on that failure to fall back to
// the grouped query.
constexpr std::string_view kRankedQuery =
    "SELECT word FROM entries INDEXED BY entries_by_freq WHERE freq IS NOT NULL AND word_key >= ?1 "
    "AND word_key < ?2 ORDER BY freq DESC, word_key, word";
constexpr std::string_view kUnrankedQuery =
    "SELECT word FROM entries INDEXED BY entries_by_freq WHERE freq IS NULL AND word_key >= ?1 "
    "AND word_key < ?2 ORDER BY word_key, word";

Error sqlite_error(std::string detail) { return Error{Error::Kind::Sqlite, std::move(detail)}; }
Error incompatible(std::string detail) { return Error{Error::Kind::Incompatible, std::move(detail)}; }

// status() follows symbolic links, so a link to a regular file is accepted. A path whose status
// cannot be read counts as no file.
bool names_regular_file(const std::filesystem::path& path) {
  if (path.native().find('\0') != std::string::npos) return false;  // no metadata for such a name
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  return !ec && std::filesystem::is_regular_file(status);
}

// The file name as SQLite must read it: literally, even where URI names are enabled globally.
std::string literal_name(const std::filesystem::path& path) {
  const std::string& name = path.native();
  // "file:a.sqlite" becomes "./file:a.sqlite", which names the same relative file but no longer
  // starts like a URI.
  return name.starts_with("file:") ? "./" + name : name;
}

std::expected<sql::Db, Error> connect(const std::filesystem::path& path) {
  const std::string name = literal_name(path);
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, kOpenFlags, nullptr);
  // Wrapped before the result is looked at: sqlite3_open_v2 usually gives a handle even when it
  // fails, and that handle carries the error text and still has to be closed.
  sql::Db db(raw);
  if (rc != SQLITE_OK) return std::unexpected(sqlite_error(sql::error_text(raw)));
  sqlite3_extended_result_codes(raw, 1);
  // A longer value makes its statement fail with SQLITE_TOOBIG instead of being allocated.
  sqlite3_limit(raw, SQLITE_LIMIT_LENGTH, kMaxLength);
  // These settings come before any statement reads the file's schema. Defensive mode refuses SQL
  // that could corrupt the file, and with the trusted schema off, views and the like in the file
  // cannot call functions that are not marked harmless.
  if (sqlite3_busy_timeout(raw, kBusyTimeoutMs) != SQLITE_OK ||
      sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) != SQLITE_OK ||
      sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr) != SQLITE_OK)
    return std::unexpected(sqlite_error(sql::error_text(raw)));
  for (const char* batch : {kPragmas, kHardening}) {
    if (sqlite3_exec(raw, batch, nullptr, nullptr, nullptr) != SQLITE_OK)
      return std::unexpected(sqlite_error(sql::error_text(raw)));
  }
  return db;
}

// The tables the reader queries and the columns it reads from each.
struct ExpectedTable {
  std::string_view name;
  std::initializer_list<std::string_view> columns;
};
// Table names are matched without regard to case, column names exactly. Additional columns in a
// table are accepted. A query that starts reading a new column needs that column here too.
const ExpectedTable kTables[] = {
    {"meta", {"key", "value"}},
    {"entries", {"id", "word", "word_key", "pos_title", "gram_tags", "ipa", "variants", "ex_chunk", "freq"}},
    {"senses", {"entry_id", "number", "gloss", "labels", "topics"}},
    {"example_chunks", {"id", "data"}},
    {"relations", {"id", "entry_id", "kind", "sense_label", "word", "labels"}},
    {"thesaurus", {"id", "word", "pos", "synonyms"}},
    {"forms", {"form", "lemma", "tag_id", "source"}},
    {"form_tags", {"id", "description"}},
    {"provenance", {"id", "component", "source", "version", "date", "license", "url", "sha256"}},
};

// Whether the statement that made a table is CREATE TABLE (not CREATE VIRTUAL TABLE).
bool creates_plain_table(std::string_view sql) {
  constexpr std::string_view kCreate = "create table";
  // SQLite normalizes the start of the stored statement, so a fixed prefix is enough: the first 12
  // characters of a virtual table's statement, lowered, are "create virtu".
  return ascii::to_lower(sql.substr(0, kCreate.size())) == kCreate;
}

// An object the reader queries, when present, must be an ordinary table (no view, which
// could run any query, nor virtual table) holding every expected column.
std::expected<void, Error> check_table(sqlite3* db, const ExpectedTable& table) {
  // NOCASE because SQLite resolves table names without regard to case: a view called "Entries"
  // would also serve a query on entries.
  auto kind = sql::Query::direct(
      db, "SELECT type, sql FROM sqlite_schema WHERE type IN ('table', 'view') AND name = ?1 COLLATE NOCASE");
  if (!kind) return std::unexpected(sqlite_error(std::move(kind.error())));
  if (auto b = kind->bind(1, table.name); !b) return std::unexpected(sqlite_error(std::move(b.error())));
  auto row = kind->step();
  if (!row) return std::unexpected(sqlite_error(std::move(row.error())));
  if (!*row) {
    // A missing table only empties the answers that read it; the version needs meta.
    if (table.name == "meta") return std::unexpected(incompatible("table « meta » absente"));
    return {};
  }
  const auto type = kind->optional_text(0);
  const auto text = kind->optional_text(1);
  // A read error and a NULL both count as not plain, hence the two tests on text: the first for
  // the error, the second for the NULL.
  const bool plain = type && *type == "table" && text && *text && creates_plain_table(**text);
  if (!plain) return std::unexpected(incompatible(fmt::format("« {} » n'est pas une table ordinaire", table.name)));

  auto columns = sql::Query::direct(db, "SELECT name FROM pragma_table_info(?1)");
  if (!columns) return std::unexpected(sqlite_error(std::move(columns.error())));
  if (auto b = columns->bind(1, table.name); !b) return std::unexpected(sqlite_error(std::move(b.error())));
  std::vector<std::string> have;
  while (true) {
    auto next = columns->step();
    if (!next) return std::unexpected(sqlite_error(std::move(next.error())));
    if (!*next) break;
    auto name = columns->text(0);
    if (!name) return std::unexpected(incompatible(std::move(name.error())));
    have.push_back(std::move(*name));
  }
  for (const std::string_view column : table.columns) {
    if (std::find(have.begin(), have.end(), column) == have.end())
      return std::unexpected(incompatible(fmt::format("table « {} » sans colonne « {} »", table.name, column)));
  }
  return {};
}

std::expected<void, Error> check_schema(sqlite3* db) {
  // The tables come first, so that the version is read only from a meta known to be an ordinary
  // table with key and value columns.
  for (const ExpectedTable& table : kTables) {
    if (auto ok = check_table(db, table); !ok) return ok;
  }
  auto query = sql::Query::direct(db, kSchemaQuery);
  // From here on even SQLite's own failures are reported as Incompatible: a version that cannot be
  // read is treated like a wrong one.
  if (!query) return std::unexpected(incompatible(std::move(query.error())));
  auto row = query->step();
  if (!row) return std::unexpected(incompatible(std::move(row.error())));
  if (!*row) return std::unexpected(incompatible("table meta sans schema_version"));
  auto version = query->text(0);
  if (!version) return std::unexpected(incompatible(std::move(version.error())));
  // The comparison is between texts, not numbers: "03" or "3.0" would be refused.
  if (*version != kSchemaVersion)
    return std::unexpected(incompatible(fmt::format("version de schéma {}, attendue {}", *version, kSchemaVersion)));
  return {};
}

// All or nothing: a single unreadable value gives up the whole list, rows already read included.
sql::Result<std::vector<Provenance>> read_provenance(detail::Session& s) {
  auto q = s.take(kProvenanceQuery);
  if (!q) return std::unexpected(std::move(q.error()));
  std::vector<Provenance> out;
  while (true) {
    auto row = q->step();
    if (!row) return std::unexpected(std::move(row.error()));
    if (!*row) return out;
    Provenance p;
    // The position in this array is the column number in kProvenanceQuery; the loop bound 7 must
    // change along with both.
    std::string* fields[] = {&p.component, &p.source, &p.version, &p.date, &p.license, &p.url, &p.sha256};
    for (int i = 0; i < 7; ++i) {
      auto v = q->text(i);
      if (!v) return std::unexpected(std::move(v.error()));
      *fields[i] = std::move(*v);
    }
    out.push_back(std::move(p));
  }
}

// Appends the distinct words of the query's rows, in row order, until `out` holds `limit`.
sql::Result<void> add_distinct_words(detail::Session& s, std::string_view query, const std::string& key,
                                     std::uint32_t limit, std::vector<std::string>& out) {
  auto q = s.take(query);
  if (!q) return std::unexpected(std::move(q.error()));
  // The range is half-open and ends at the key followed by the highest code point. For "cha" it
  // takes in "cha" and "chat" but not "chb", since UTF-8 bytes sort in code point order.
  if (auto b = q->bind_all(key, key + "\U0010FFFF"); !b) return std::unexpected(std::move(b.error()));
  // The size is tested before stepping, so a second query run on a list that is already full reads
  // no row.
  while (out.size() < limit) {
    auto row = q->step();
    if (!row) return std::unexpected(std::move(row.error()));
    if (!*row) break;
    auto word = q->text(0);
    if (!word) return std::unexpected(std::move(word.error()));
    // A word with entries at frequencies 900 and 40 comes up twice; the first row, at 900, fixes
    // its place. The linear search stays short because the list never outgrows the limit.
    if (std::find(out.begin(), out.end(), *word) == out.end()) out.push_back(std::move(*word));
  }
  return {};
}

// Whether the key's range holds at least kRankedScanFrom entries (counting stops there).
sql::Result<bool> wide_range(detail::Session& s, const std::string& key) {
  auto q = s.take(kRangeSizeQuery);
  if (!q) return std::unexpected(std::move(q.error()));
  if (auto b = q->bind_all(key, key + "\U0010FFFF", kRankedScanFrom); !b) return std::unexpected(std::move(b.error()));
  auto row = q->step();
  if (!row) return std::unexpected(std::move(row.error()));
  // The count stops at 2000, so it can equal the threshold but not exceed it.
  return *row && q->integer(0).value_or(0) >= kRankedScanFrom;
}

// The walk of the frequency index; an error when the database has no such index.
sql::Result<std::vector<std::string>> ranked_completions(detail::Session& s, const std::string& key,
                                                         std::uint32_t limit) {
  std::vector<std::string> out;
  // Both walks fill the same list, so a word with one entry that has a frequency and another that
  // has none keeps its place from the first walk.
  if (auto r = add_distinct_words(s, kRankedQuery, key, limit, out); !r) return std::unexpected(std::move(r.error()));
  if (auto r = add_distinct_words(s, kUnrankedQuery, key, limit, out); !r) return std::unexpected(std::move(r.error()));
  return out;
}

sql::Result<std::vector<std::string>> read_completions(detail::Session& s, const std::string& key,
                                                       std::uint32_t limit) {
  // An error in the count or in the walk is not passed on; the grouped query below then answers
  // instead. With 1999 entries in range the grouped query runs, with 2000 the walk.
  if (auto wide = wide_range(s, key); wide && *wide) {
    if (auto ranked = ranked_completions(s, key, limit)) return ranked;
  }
  auto q = s.take(kSearchQuery);
  if (!q) return std::unexpected(std::move(q.error()));
  if (auto b = q->bind_all(key, key + "\U0010FFFF", static_cast<std::int64_t>(limit)); !b)
    return std::unexpected(std::move(b.error()));
  std::vector<std::string> out;
  while (true) {
    auto row = q->step();
    if (!row) return std::unexpected(std::move(row.error()));
    if (!*row) return out;
    auto word = q->text(0);
    if (!word) return std::unexpected(std::move(word.error()));
    out.push_back(std::move(*word));
  }
}

}  // namespace

std::string Error::message() const {
  switch (kind) {
    case Kind::Sqlite: return fmt::format("erreur SQLite : {}", detail);
    case Kind::NotFound: return fmt::format("base lexicale introuvable : {}", detail);
    // Leaves the switch so that the return below ends every path through the function.
    case Kind::Incompatible: break;
  }
  return fmt::format("base lexicale incompatible : {}", detail);
}

std::expected<Dictionary, Error> Dictionary::open(const std::filesystem::path& path, std::string_view entry_link_base) {
  // Tested before SQLite sees the path, so that a missing file or a directory is reported as
  // NotFound and not as an SQLite failure.
  if (!names_regular_file(path)) return std::unexpected(Error{Error::Kind::NotFound, path.string()});
  auto db = connect(path);
  if (!db) return std::unexpected(std::move(db.error()));
  auto connection = std::make_unique<Connection>(std::move(*db), std::string(entry_link_base));
  // Started before the checks, because their statements already read from the file.
  connection->budget.start(detail::kStatementBudget);
  if (auto ok = check_schema(connection->db.get()); !ok) return std::unexpected(std::move(ok.error()));
  if (auto ok = detail::check_indexes(connection->db.get()); !ok) return std::unexpected(incompatible(ok.error()));
  return Dictionary(path, std::move(connection));
}

Dictionary::Dictionary(std::filesystem::path path, std::unique_ptr<Connection> connection)
    : path_(std::move(path)), connection_(std::move(connection)) {}
// The special members are defaulted here and not in the header, where Connection is only declared:
// destroying the unique_ptr needs the complete type.
Dictionary::Dictionary(Dictionary&&) noexcept = default;
Dictionary& Dictionary::operator=(Dictionary&&) noexcept = default;
Dictionary::~Dictionary() = default;

const std::filesystem::path& Dictionary::path() const { return path_; }

std::optional<std::string> Dictionary::failure() const {
  // The text is returned as a copy made under the lock, so a query on another thread cannot change
  // it while the caller reads it.
  std::lock_guard lock(connection_->mutex);
  return connection_->failure;
}

std::vector<Provenance> Dictionary::provenance() const {
  return detail::with_session<std::vector<Provenance>>(
      *connection_, [](detail::Session& s) { return detail::value_or(read_provenance(s)); });
}

std::vector<std::string> Dictionary::search(std::string_view prefix, std::uint32_t limit) const {
  const std::string key = normalize::word_key(trim_white_space(prefix));
  // An empty key would open the range to nearly the whole table, so a prefix that leaves nothing
  // to search for ends here, before the mutex is taken.
  if (key.empty() || limit == 0) return {};
  return detail::with_session<std::vector<std::string>>(
      *connection_, [&](detail::Session& s) { return detail::value_or(read_completions(s, key, limit)); });
}

std::vector<std::string> split_list(std::string_view stored) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // The test is <= so that start may equal the size after a final "|". For "a||b|" the items found
  // are "a", "", "b" and "", of which "a" and "b" are kept.
  while (start <= stored.size()) {
    std::size_t end = stored.find('|', start);
    if (end == std::string_view::npos) end = stored.size();
    if (end > start) out.emplace_back(stored.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

std::string wiktionnaire_url(std::string_view headword, std::string_view base) {
  std::string out(base);
  out.reserve(base.size() + headword.size());
  // Going byte by byte is sound in UTF-8, where the byte of a space never occurs inside a longer
  // character.
  for (char c : headword) out.push_back(c == ' ' ? '_' : c);
  return out;
}

}  // namespace elvarin::dictionary
