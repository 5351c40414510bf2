/*
 * Prepares, runs and reads SQLite statements, and turns what goes wrong into French texts carried
 * by a Result. A Query holds a Slot, marks it in use and gives it back reset when it ends; that
 * mark is how StatementCache knows whether a kept statement may be handed out again. The normal
 * course is take or direct, bind, step while it answers true, with columns read between steps.
 * Error texts are read from the connection straight after the failing call, because later calls on
 * it can replace them. Budget works from the side, through a progress handler that stops a running
 * statement.
 */
#include "dictionary/sqlite.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "common/utf8.h"

namespace elvarin::dictionary::sql {
namespace {

std::string_view class_name(int type) {
  switch (type) {
    case SQLITE_INTEGER: return "INTEGER";
    case SQLITE_FLOAT: return "REAL";
    case SQLITE_TEXT: return "TEXT";
    case SQLITE_BLOB: return "BLOB";
    default: return "NULL";
  }
}

// SQLite takes the length as an int, so a longer text is refused before the cast could cut it. A
// call that succeeds without giving a statement means that the text held only blanks or comments,
// which is reported as an error so that a Slot filled from here has a statement.
Result<Stmt> prepare(sqlite3* db, std::string_view sql, unsigned flags) {
  if (sql.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    return std::unexpected("requête trop longue");
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), flags, &raw, nullptr);
  Stmt stmt(raw);
  if (rc != SQLITE_OK) return std::unexpected(error_text(db));
  if (!stmt) return std::unexpected("requête vide");
  return stmt;
}

}  // namespace

std::string_view french_result(int code) {
  // Extended codes keep the primary code in their low byte: SQLITE_IOERR_READ is 266, and 266 &
  // 0xFF is 10, SQLITE_IOERR.
  switch (code & 0xFF) {
    case SQLITE_ERROR: return "erreur de requête";
    case SQLITE_INTERNAL: return "erreur interne";
    case SQLITE_PERM:
    case SQLITE_AUTH: return "accès refusé";
    case SQLITE_ABORT: return "requête abandonnée";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "base de données verrouillée";
    case SQLITE_NOMEM: return "mémoire insuffisante";
    case SQLITE_READONLY: return "base de données en lecture seule";
    case SQLITE_INTERRUPT: return "requête interrompue";
    case SQLITE_IOERR: return "erreur d'entrée-sortie";
    case SQLITE_CORRUPT: return "fichier de base de données endommagé";
    case SQLITE_FULL: return "plus de place sur le disque";
    case SQLITE_CANTOPEN: return "ouverture du fichier impossible";
    case SQLITE_SCHEMA: return "schéma modifié pendant la lecture";
    case SQLITE_TOOBIG: return "texte ou valeur binaire trop grand";
    case SQLITE_CONSTRAINT: return "contrainte non respectée";
    case SQLITE_MISMATCH: return "type de donnée inattendu";
    case SQLITE_MISUSE: return "mauvais usage de la bibliothèque";
    case SQLITE_RANGE: return "paramètre hors limites";
    case SQLITE_NOTADB: return "le fichier n'est pas une base de données";
    default: return "erreur";
  }
}

std::string error_text(sqlite3* db) {
  // SQLite leaves a null handle when it cannot allocate the connection, so there is nothing to ask
  // for a message.
  if (db == nullptr) return "connexion impossible (mémoire insuffisante)";
  const int code = sqlite3_extended_errcode(db);
  if ((code & 0xFF) == SQLITE_INTERRUPT) return std::string(kInterruptedText);
  // The library's own text after the French one: it names the table or column at fault.
  return fmt::format("{} ({})", french_result(code), sqlite3_errmsg(db));
}

namespace {

// SQLite calls this while a statement runs; a non-zero answer stops it with SQLITE_INTERRUPT,
// which error_text then recognises.
int past_deadline(void* budget) { return static_cast<const Budget*>(budget)->expired() ? 1 : 0; }

}  // namespace

// The connection keeps the address of this Budget, so the object must stay where it is. The
// deadline is read at each check, so start() takes effect without installing again.
void Budget::install(sqlite3* db) {
  // Every 1,000 virtual-machine steps: a fraction of a microsecond of checking per step.
  sqlite3_progress_handler(db, 1000, past_deadline, this);
}

Query::Query(std::shared_ptr<Slot> slot) : slot_(std::move(slot)) { slot_->in_use = true; }

Query::~Query() {
  // A Query that was moved from has an empty slot_ and must leave the statement to its new owner.
  if (!slot_) return;
  // Rewinding comes before the mark is cleared, so the next user finds neither bindings nor a
  // half-read result. It also ends the read of a statement abandoned before its last row.
  rewind();
  slot_->in_use = false;
}

// The Slot belongs to this Query alone, so the statement is finalised when the Query ends.
Result<Query> Query::direct(sqlite3* db, std::string_view sql) {
  auto stmt = prepare(db, sql, 0);
  if (!stmt) return std::unexpected(std::move(stmt.error()));
  auto slot = std::make_shared<Slot>();
  slot->stmt = std::move(*stmt);
  return Query(std::move(slot));
}

// sqlite3_reset returns the error of the last step again, which step() has already reported, so
// its result is not checked. It keeps the bindings, hence the second call.
void Query::rewind() {
  sqlite3_reset(slot_->stmt.get());
  sqlite3_clear_bindings(slot_->stmt.get());
}

Result<void> Query::bind(int index, std::string_view text) {
  sqlite3_stmt* s = slot_->stmt.get();
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    return std::unexpected("texte trop long");
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view may end before the first
  // step.
  if (sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    return std::unexpected(error_text(sqlite3_db_handle(s)));
  return {};
}

Result<void> Query::bind(int index, std::int64_t value) {
  sqlite3_stmt* s = slot_->stmt.get();
  if (sqlite3_bind_int64(s, index, value) != SQLITE_OK) return std::unexpected(error_text(sqlite3_db_handle(s)));
  return {};
}

Result<bool> Query::step() {
  sqlite3_stmt* s = slot_->stmt.get();
  const int rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  return std::unexpected(error_text(sqlite3_db_handle(s)));
}

std::string Query::column_error(int column, std::string_view problem) const {
  const char* name = sqlite3_column_name(slot_->stmt.get(), column);
  return fmt::format("colonne « {} » : {}", name ? name : "?", problem);
}

Result<std::string> Query::text(int column) const {
  sqlite3_stmt* s = slot_->stmt.get();
  // The type is read first because sqlite3_column_text may convert the value, after which the type
  // is no longer defined.
  const int type = sqlite3_column_type(s, column);
  if (type != SQLITE_TEXT)
    return std::unexpected(column_error(column, fmt::format("{} au lieu de TEXT", class_name(type))));
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  const auto n = static_cast<std::size_t>(sqlite3_column_bytes(s, column));
  if (p == nullptr && n != 0) return std::unexpected(error_text(sqlite3_db_handle(s)));
  // The explicit length keeps NUL bytes inside the text.
  std::string value(p == nullptr ? "" : p, n);
  if (!utf8::is_valid(value)) return std::unexpected(column_error(column, "texte UTF-8 invalide"));
  return value;
}

Result<std::optional<std::string>> Query::optional_text(int column) const {
  // Only NULL gives the empty optional; another wrong type still fails in text().
  if (sqlite3_column_type(slot_->stmt.get(), column) == SQLITE_NULL) return std::optional<std::string>();
  auto value = text(column);
  if (!value) return std::unexpected(std::move(value.error()));
  return std::optional<std::string>(std::move(*value));
}

Result<std::int64_t> Query::integer(int column) const {
  sqlite3_stmt* s = slot_->stmt.get();
  const int type = sqlite3_column_type(s, column);
  // A REAL such as 1.5 is refused, not truncated: "REAL au lieu de INTEGER".
  if (type != SQLITE_INTEGER)
    return std::unexpected(column_error(column, fmt::format("{} au lieu de INTEGER", class_name(type))));
  return sqlite3_column_int64(s, column);
}

Result<std::optional<std::int64_t>> Query::optional_integer(int column) const {
  if (sqlite3_column_type(slot_->stmt.get(), column) == SQLITE_NULL) return std::optional<std::int64_t>();
  auto value = integer(column);
  if (!value) return std::unexpected(std::move(value.error()));
  return std::optional<std::int64_t>(*value);
}

Result<std::span<const std::byte>> Query::blob(int column) const {
  sqlite3_stmt* s = slot_->stmt.get();
  const int type = sqlite3_column_type(s, column);
  if (type != SQLITE_BLOB)
    return std::unexpected(column_error(column, fmt::format("{} au lieu de BLOB", class_name(type))));
  const void* p = sqlite3_column_blob(s, column);
  const auto n = static_cast<std::size_t>(sqlite3_column_bytes(s, column));
  // SQLite returns a null pointer for an empty blob, so the length is tested before the pointer is
  // taken as a failure.
  if (n == 0) return std::span<const std::byte>();
  if (p == nullptr) return std::unexpected(error_text(sqlite3_db_handle(s)));
  return std::span<const std::byte>(static_cast<const std::byte*>(p), n);
}

Result<Query> StatementCache::take(sqlite3* db, std::string_view sql) {
  ++clock_;
  for (auto& e : entries_) {
    if (e.sql != sql) continue;
    // Two queries on one statement would reset each other's rows and bindings, so the second gets
    // its own.
    if (e.slot->in_use) return Query::direct(db, sql);
    e.used = clock_;
    return Query(e.slot);
  }
  // Preparing before making room means that an SQL text with an error drops nothing from the
  // cache.
  auto stmt = prepare(db, sql, SQLITE_PREPARE_PERSISTENT);
  if (!stmt) return std::unexpected(std::move(stmt.error()));
  auto slot = std::make_shared<Slot>();
  slot->stmt = std::move(*stmt);
  if (entries_.size() >= capacity_) {
    // With room for two, A taken at 1, B at 2 and A again at 3, taking C at 4 drops B, whose stamp
    // 2 is the smallest.
    auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                   [](const Entry& a, const Entry& b) { return a.used < b.used; });
    entries_.erase(oldest);
  }
  entries_.push_back(Entry{std::string(sql), slot, clock_});
  return Query(std::move(slot));
}

}  // namespace elvarin::dictionary::sql
