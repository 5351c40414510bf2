// Thin RAII layer over SQLite for the dictionary reader (internal).
//
// Reads are strict: a column read as text must hold TEXT that is valid UTF-8, an integer
// column INTEGER, a blob column BLOB; anything else is an error of the query, never a
// conversion. Errors are French texts.
#ifndef ELVARIN_DICTIONARY_SQLITE_H_
#define ELVARIN_DICTIONARY_SQLITE_H_

#include <sqlite3.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Declares `var` with the value of the Result `expr`, or returns its error from the function.
#define ELVARIN_TRY_ASSIGN(var, expr)                                         \
  auto var##_result = (expr);                                                 \
  if (!var##_result) return std::unexpected(std::move(var##_result.error())); \
  auto var = std::move(*var##_result)

// Returns the error of the Result<void> `expr` from the function.
#define ELVARIN_TRY(expr) \
  if (auto try_result_ = (expr); !try_result_) return std::unexpected(std::move(try_result_.error()))

namespace elvarin::dictionary::sql {

template <typename T>
using Result = std::expected<T, std::string>;

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

struct StmtFinalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// A prepared statement and whether a Query is using it.
struct Slot {
  Stmt stmt;
  bool in_use = false;
};

// A statement in use. Parameters are bound by position; on destruction the statement is
// reset, its bindings cleared and it is handed back (finalised only if nobody keeps it).
class Query {
 public:
  explicit Query(std::shared_ptr<Slot> slot);
  Query(Query&&) noexcept = default;
  Query& operator=(Query&&) = delete;
  ~Query();

  // Prepares `sql` for this query alone, outside any cache.
  static Result<Query> direct(sqlite3* db, std::string_view sql);

  Result<void> bind(int index, std::string_view text);
  Result<void> bind(int index, std::int64_t value);
  // Binds the arguments to parameters 1, 2, … in order.
  template <typename... Args>
  Result<void> bind_all(const Args&... args) {
    int index = 0;
    Result<void> r;
    ((r = r ? bind(++index, args) : r), ...);
    return r;
  }

  // Resets the statement so that it can run again with new bindings.
  void rewind();

  // True with a row to read, false when the rows are done.
  Result<bool> step();

  Result<std::string> text(int column) const;
  Result<std::optional<std::string>> optional_text(int column) const;
  Result<std::int64_t> integer(int column) const;
  Result<std::optional<std::int64_t>> optional_integer(int column) const;
  // Valid until the next step or rewind.
  Result<std::span<const std::byte>> blob(int column) const;

 private:
  std::string column_error(int column, std::string_view problem) const;
  std::shared_ptr<Slot> slot_;
};

// Prepared statements keyed by their SQL text, at most `capacity`, least recently used
// dropped first. A statement dropped while a Query uses it lives until that Query ends; a
// text whose statement is in use is prepared once more, uncached, for the second user.
class StatementCache {
 public:
  explicit StatementCache(std::size_t capacity = 16) : capacity_(capacity) {}
  Result<Query> take(sqlite3* db, std::string_view sql);
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::string sql;
    std::shared_ptr<Slot> slot;
    std::uint64_t used = 0;
  };
  std::size_t capacity_;
  std::uint64_t clock_ = 0;
  std::vector<Entry> entries_;
};

// The message of the last failure on the connection: a French text, then SQLite's own in
// parentheses; an interruption by the budget gives kInterruptedText.
std::string error_text(sqlite3* db);

// The French text of a statement stopped because it ran past its budget.
inline constexpr std::string_view kInterruptedText = "requête interrompue : durée maximale dépassée";

// A time budget for the statements of a connection: once install()ed, any statement that
// runs while the deadline is past stops with SQLITE_INTERRUPT. The Budget must outlive the
// connection's use of it; start() and the check are not synchronised (one thread at a time).
class Budget {
 public:
  using Clock = std::chrono::steady_clock;

  void install(sqlite3* db);
  // Lets statements run for `length` from now.
  void start(Clock::duration length) { deadline_ = Clock::now() + length; }
  bool expired() const { return Clock::now() > deadline_; }

 private:
  Clock::time_point deadline_ = Clock::time_point::max();
};

}  // namespace elvarin::dictionary::sql

#endif  // ELVARIN_DICTIONARY_SQLITE_H_
