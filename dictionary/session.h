// The connection behind the dictionary's mutex, and the steps that run on it (internal).
#ifndef ELVARIN_DICTIONARY_SESSION_H_
#define ELVARIN_DICTIONARY_SESSION_H_

#include <chrono>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/dictionary.h"
#include "dictionary/sqlite.h"
#include "dictionary/types.h"

namespace elvarin::dictionary {

namespace detail {
// Longest a call (and the schema check at opening) may run on the connection.
inline constexpr std::chrono::milliseconds kStatementBudget{1000};
}  // namespace detail

class Dictionary::Connection {
 public:
  Connection(sql::Db db_handle, std::string base) : db(std::move(db_handle)), link_base(std::move(base)) {
    budget.install(db.get());
  }

  std::mutex mutex;
  sql::Budget budget;
  // Set when a call ran past its budget: the database is then unusable (every later call
  // would hang as long), and every call answers empty at once.
  std::optional<std::string> failure;
  // Declared before the cache so that the statements are finalised before the connection.
  sql::Db db;
  sql::StatementCache cache{16};
  std::string link_base;
};

namespace detail {

template <typename T>
using Result = sql::Result<T>;

// One row of table entries as read.
struct EntryRow {
  std::int64_t id = 0;
  std::string word;
  std::string pos_title;      // readable
  std::string raw_pos_title;  // as stored
  std::string gram_tags;
  std::optional<std::string> ipa;
  std::string variants;
  std::optional<std::int64_t> ex_chunk;
};

// The steps of the queries, on a connection whose mutex the caller holds. None locks.
class Session {
 public:
  explicit Session(Dictionary::Connection& connection) : c_(connection) {}

  Result<sql::Query> take(std::string_view sql) { return c_.cache.take(c_.db.get(), sql); }
  Result<sql::Query> direct(std::string_view sql) { return sql::Query::direct(c_.db.get(), sql); }
  const std::string& link_base() const { return c_.link_base; }

  // The entries a query word stands for: its first look-up spelling with entries, then, with
  // include_lemmas or when no spelling has entries, the entries of the spellings' lemmas.
  Result<std::vector<EntryRow>> resolve(std::string_view word, bool include_lemmas);
  Result<std::vector<EntryRow>> entries_for_words(std::span<const std::string> words);
  // Lemmas of the forms: smallest source first, then most frequent, then in byte order.
  Result<std::vector<std::string>> lemmas_of(std::span<const std::string> forms);
  Result<Entry> load_entry(EntryRow row);
  Result<std::vector<std::pair<std::uint32_t, Example>>> load_examples(std::int64_t chunk_id, std::int64_t entry_id);
  Result<std::vector<RelatedGroup>> thesaurus_groups(std::string_view word);
  // Largest freq of the word's entries, 0 without any.
  Result<std::int64_t> lemma_freq(std::string_view word);

 private:
  Dictionary::Connection& c_;
};

// Runs fn(session) with the connection's mutex held, within the budget; an exception, a
// call past the budget or a connection that failed before gives the empty T.
template <typename T, typename Fn>
T with_session(Dictionary::Connection& connection, Fn&& fn) {
  std::lock_guard lock(connection.mutex);
  if (connection.failure) return T{};
  connection.budget.start(kStatementBudget);
  try {
    Session session(connection);
    T result = fn(session);
    if (!connection.budget.expired()) return result;
  } catch (const std::exception&) {
    if (!connection.budget.expired()) return T{};
  }
  connection.failure = std::string(sql::kInterruptedText);
  return T{};
}

// `value` when the result holds one, else `fallback`.
template <typename T>
T value_or(Result<T>&& r, T fallback = T{}) {
  return r ? std::move(*r) : std::move(fallback);
}

}  // namespace detail
}  // namespace elvarin::dictionary

#endif  // ELVARIN_DICTIONARY_SESSION_H_
