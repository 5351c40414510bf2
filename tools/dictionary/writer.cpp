/*
 * Writes the dictionary's SQLite file in one transaction. Creating a writer opens the file, sets
 * up the tables and begins the transaction; the add calls then insert rows through statements
 * prepared once, and finish stores what is pending, builds the indexes, commits and closes.
 * Example texts are gathered into compressed chunks, and each entry row holds the id of the chunk
 * with its examples. Form descriptions are stored once and referred to by number. Errors travel
 * back as text, and no call may follow a successful finish, which releases the connection.
 */
#include "tools/dictionary/writer.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <zlib.h>

#include <array>
#include <limits>
#include <unordered_map>
#include <utility>

#include "dictionary/dictionary.h"
#include "dictionary/normalize.h"
#include "tools/dictionary/join.h"
#include "tools/dictionary/tags.h"

namespace elvarin::tools::dictionary {
namespace {

namespace normalize = elvarin::dictionary::normalize;

// Without a journal SQLite cannot roll back, so a file whose writing failed has to be thrown away,
// not continued. The page size must be set before the first table is created. The closing BEGIN
// leaves a transaction open until finish commits it, which spares a commit per row.
constexpr const char* kSchema = R"sql(
PRAGMA journal_mode = OFF;
PRAGMA synchronous = OFF;
PRAGMA page_size = 4096;
CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE entries(id INTEGER PRIMARY KEY, word TEXT NOT NULL, word_key TEXT NOT NULL,
  pos_title TEXT NOT NULL, gram_tags TEXT NOT NULL, ipa TEXT, variants TEXT NOT NULL,
  ex_chunk INTEGER, freq INTEGER);
CREATE TABLE senses(entry_id INTEGER NOT NULL, number INTEGER NOT NULL, gloss TEXT NOT NULL,
  labels TEXT NOT NULL, topics TEXT NOT NULL, PRIMARY KEY(entry_id, number)) WITHOUT ROWID;
CREATE TABLE example_chunks(id INTEGER PRIMARY KEY, data BLOB NOT NULL);
CREATE TABLE relations(id INTEGER PRIMARY KEY, entry_id INTEGER NOT NULL, kind TEXT NOT NULL,
  sense_label TEXT, word TEXT NOT NULL, labels TEXT NOT NULL);
CREATE TABLE thesaurus(id INTEGER PRIMARY KEY, word TEXT NOT NULL, pos TEXT NOT NULL,
  synonyms TEXT NOT NULL);
CREATE TABLE forms(form TEXT NOT NULL, lemma TEXT NOT NULL, tag_id INTEGER NOT NULL,
  source INTEGER NOT NULL, PRIMARY KEY(form, lemma, tag_id, source)) WITHOUT ROWID;
CREATE TABLE form_tags(id INTEGER PRIMARY KEY, description TEXT NOT NULL);
CREATE TABLE provenance(id INTEGER PRIMARY KEY, component TEXT NOT NULL, source TEXT NOT NULL,
  version TEXT NOT NULL, date TEXT NOT NULL, license TEXT NOT NULL, url TEXT NOT NULL,
  sha256 TEXT NOT NULL);
BEGIN;
)sql";

// Indexes for the reader's look-ups, built once the rows are in.
constexpr const char* kIndexes = R"sql(
CREATE INDEX entries_by_key ON entries(word_key, word);
CREATE INDEX entries_by_freq ON entries(freq DESC, word_key, word);
CREATE INDEX relations_by_entry ON relations(entry_id, kind);
CREATE INDEX thesaurus_by_word ON thesaurus(word);
)sql";

// Inflated size at which a chunk is closed (a look-up inflates and scans a whole chunk);
// entries never straddle two chunks.
constexpr std::size_t kChunkTarget = 8 * 1024;

// A type of its own makes bind choose the blob overload; a bare string_view would be stored as
// text.
struct Blob {
  std::string_view bytes;
};

Result<std::string> deflate_raw(std::string_view text) {
  z_stream z{};
  // The negative window size asks for raw deflate data, without zlib header or checksum, so a
  // reader must inflate with raw mode as well.
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
    return std::unexpected("compression impossible");
  // The bound is the largest size the result can have, so a single deflate call with Z_FINISH has
  // room to complete.
  std::string out(deflateBound(&z, text.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&z, Z_FINISH);
  // Cuts the buffer from the bound down to the bytes really produced.
  out.resize(z.total_out);
  deflateEnd(&z);
  if (rc != Z_STREAM_END) return std::unexpected("compression impossible");
  return out;
}

// One prepared statement run with fresh bindings each time.
class Statement {
 public:
  // A constructor cannot return a Result, so a failed prepare is kept here and reported by the
  // first run.
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) error_ = sqlite3_errmsg(db);
  }
  // The source is left with a null statement, which sqlite3_finalize ignores, so the statement is
  // finalised only once.
  Statement(Statement&& o) noexcept : db_(o.db_), stmt_(std::exchange(o.stmt_, nullptr)), error_(std::move(o.error_)) {}
  Statement& operator=(Statement&&) = delete;
  ~Statement() { sqlite3_finalize(stmt_); }

  template <typename... Args>
  Result<void> run(const Args&... args) {
    if (stmt_ == nullptr) return std::unexpected(fmt::format("erreur SQLite : {}", error_));
    // SQLite numbers parameters from 1, and the comma fold binds from left to right, so the
    // arguments must follow the order of the question marks.
    int index = 0;
    (bind(++index, args), ...);
    // The statements are plain inserts that return no rows, so one step must end in SQLITE_DONE.
    const int rc = sqlite3_step(stmt_);
    // The reset makes the statement ready for the next row, and clearing the bindings keeps old
    // values from leaking into it.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    if (rc != SQLITE_DONE) return std::unexpected(fmt::format("erreur SQLite : {}", sqlite3_errmsg(db_)));
    return {};
  }

 private:
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so temporaries such as the result of join may be
  // passed.
  void bind(int i, std::string_view v) {
    sqlite3_bind_text64(stmt_, i, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  void bind(int i, const std::string& v) { bind(i, std::string_view(v)); }
  // Without this overload a literal would convert equally well to string_view and to std::string,
  // and the call would be ambiguous.
  void bind(int i, const char* v) { bind(i, std::string_view(v)); }
  void bind(int i, std::int64_t v) { sqlite3_bind_int64(stmt_, i, v); }
  void bind(int i, Blob v) { sqlite3_bind_blob64(stmt_, i, v.bytes.data(), v.bytes.size(), SQLITE_TRANSIENT); }
  // An empty optional becomes SQL NULL, as for a missing pronunciation, chunk or frequency.
  template <typename T>
  void bind(int i, const std::optional<T>& v) {
    if (v)
      bind(i, *v);
    else
      sqlite3_bind_null(stmt_, i);
  }

  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  std::string error_;
};

Result<void> exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return {};
  // The text is copied before the message is released, since SQLite allocated it and only
  // sqlite3_free may free it.
  std::string text = fmt::format("erreur SQLite : {}", message ? message : sqlite3_errmsg(db));
  sqlite3_free(message);
  return std::unexpected(std::move(text));
}

}  // namespace

// All statements are prepared in the constructor, so the tables must already exist when it runs.
// It takes over the connection and closes it on destruction.
struct DatabaseWriter::Impl {
  explicit Impl(sqlite3* handle)
      : db(handle),
        meta(handle, "INSERT INTO meta(key, value) VALUES (?, ?)"),
        entry(handle,
              "INSERT INTO entries(id, word, word_key, pos_title, gram_tags, ipa, variants, ex_chunk, freq) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        sense(handle, "INSERT INTO senses(entry_id, number, gloss, labels, topics) VALUES (?, ?, ?, ?, ?)"),
        chunk(handle, "INSERT INTO example_chunks(id, data) VALUES (?, ?)"),
        relation(handle, "INSERT INTO relations(entry_id, kind, sense_label, word, labels) VALUES (?, ?, ?, ?, ?)"),
        thesaurus(handle, "INSERT INTO thesaurus(word, pos, synonyms) VALUES (?, ?, ?)"),
        form(handle, "INSERT OR IGNORE INTO forms(form, lemma, tag_id, source) VALUES (?, ?, ?, ?)"),
        tag(handle, "INSERT INTO form_tags(id, description) VALUES (?, ?)"),
        provenance(handle,
                   "INSERT INTO provenance(component, source, version, date, license, url, sha256) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?)") {}
  // The statements are finalised after this body; close_v2 lets the connection wait for them.
  ~Impl() { sqlite3_close_v2(db); }

  sqlite3* db;
  Statement meta, entry, sense, chunk, relation, thesaurus, form, tag, provenance;
  // Number of each description already stored in form_tags.
  std::unordered_map<std::string, std::int64_t> tags;
  // Example records not yet compressed; they will be stored under chunk_id.
  std::string chunk_text;
  std::int64_t chunk_id = 1;
  std::int64_t next_entry = 1;
  bool finished = false;
};

DatabaseWriter::DatabaseWriter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
DatabaseWriter::DatabaseWriter(DatabaseWriter&&) noexcept = default;
DatabaseWriter& DatabaseWriter::operator=(DatabaseWriter&&) noexcept = default;
// Defined here, where Impl is complete, because unique_ptr needs the full type to destroy it.
DatabaseWriter::~DatabaseWriter() = default;

Result<DatabaseWriter> DatabaseWriter::create(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    std::string text = fmt::format("erreur SQLite : {}", raw ? sqlite3_errmsg(raw) : "mémoire insuffisante");
    // SQLite usually hands out a handle even when opening fails, and it has to be closed all the
    // same.
    sqlite3_close_v2(raw);
    return std::unexpected(std::move(text));
  }
  // Until Impl takes the handle over, each error path must close it by hand.
  if (auto ok = exec(raw, kSchema); !ok) {
    sqlite3_close_v2(raw);
    return std::unexpected(std::move(ok.error()));
  }
  return DatabaseWriter(std::make_unique<Impl>(raw));
}

Result<std::int64_t> DatabaseWriter::tag_id(std::string_view description) {
  // Numbers run from 1 without gaps: the first description gets 1, the next new one 2, and a known
  // one keeps its number and adds no row.
  const auto [it, added] = impl_->tags.try_emplace(std::string(description), impl_->tags.size() + 1);
  if (added)
    if (auto ok = impl_->tag.run(it->second, description); !ok) return std::unexpected(std::move(ok.error()));
  return it->second;
}

Result<void> DatabaseWriter::add_form(std::string_view form, std::string_view lemma, std::string_view description,
                                      FormSource source) {
  auto id = tag_id(description);
  if (!id) return std::unexpected(std::move(id.error()));
  if (auto ok = impl_->form.run(form, lemma, *id, static_cast<std::int64_t>(source)); !ok) return ok;
  // Counts accepted calls: a repeated row is ignored by the insert, which still succeeds and is
  // counted.
  ++(source == FormSource::Lexicon ? counts_.lexicon_forms : counts_.wiki_forms);
  return {};
}

Result<void> DatabaseWriter::flush_chunk() {
  // Prevents a chunk without content, for instance when finish comes right after an entry that
  // closed one.
  if (impl_->chunk_text.empty()) return {};
  auto data = deflate_raw(impl_->chunk_text);
  if (!data) return std::unexpected(std::move(data.error()));
  if (auto ok = impl_->chunk.run(impl_->chunk_id, Blob{*data}); !ok) return ok;
  // The text is dropped and the number moves on only once the row is stored, so the ids already
  // written in entry rows stay right.
  impl_->chunk_text.clear();
  ++impl_->chunk_id;
  ++counts_.chunks;
  return {};
}

Result<void> DatabaseWriter::add_entry(const WikiEntry& e, std::optional<std::int64_t> freq) {
  Impl& w = *impl_;
  const std::int64_t id = w.next_entry++;
  std::optional<std::int64_t> ex_chunk;
  // Examples are gathered before the entry is inserted because its row needs the chunk number; an
  // entry without examples keeps it null.
  for (std::size_t s = 0; s < e.senses.size(); ++s)
    for (const auto& ex : e.senses[s].examples) {
      if (!w.chunk_text.empty()) w.chunk_text.push_back('\x1E');
      // For entry 7, the first example of the second sense is written as 7, 2, text and reference
      // with \x1F between them. \x1E separates whole records, so neither character may occur
      // inside a text.
      w.chunk_text += fmt::format("{}\x1F{}\x1F{}\x1F{}", id, s + 1, ex.text, ex.ref);
      ex_chunk = w.chunk_id;
      ++counts_.examples;
    }
  const std::string key = normalize::word_key(e.word);
  if (auto ok = w.entry.run(id, e.word, key, e.pos_title, join(e.gram_tags, "|"), e.ipa, join(e.variants, "|"),
                            ex_chunk, freq);
      !ok)
    return ok;
  ++counts_.entries;
  for (std::size_t s = 0; s < e.senses.size(); ++s) {
    const auto& sense = e.senses[s];
    if (auto ok = w.sense.run(id, static_cast<std::int64_t>(s + 1), sense.gloss, join(sense.labels, "|"),
                              join(sense.topics, "|"));
        !ok)
      return ok;
    ++counts_.senses;
  }
  // These codes are stored as the kind of each relation and are the ones queries ask for, such as
  // relations("chat", "syn").
  const std::pair<const char*, const std::vector<WikiLink>*> kinds[] = {{"syn", &e.synonyms}, {"ant", &e.antonyms}};
  for (const auto& [kind, links] : kinds)
    for (const auto& l : *links) {
      if (auto ok = w.relation.run(id, kind, l.sense, l.word, join(l.tags, "|")); !ok) return ok;
      ++counts_.relations;
    }
  const std::string pos = normalize::readable_pos(e.pos_title);
  // A lemma is also a form of itself, for example "chat" with "nom commun, masculin". Entries
  // titled "Forme de …" are left out, since they are not lemmas.
  if (!e.pos_title.starts_with("Forme")) {
    std::string self = pos;
    if (!e.gram_tags.empty()) self.append(self.empty() ? "" : ", ").append(join(e.gram_tags, " "));
    if (auto ok = add_form(e.word, e.word, self, FormSource::Wiktionnaire); !ok) return ok;
  }
  for (const auto& f : e.forms)
    if (auto ok = add_form(f.form, e.word, describe_wiki_form(pos, f.tags), FormSource::Wiktionnaire); !ok) return ok;
  // Testing only after the whole entry keeps its examples in one chunk, which may therefore exceed
  // the target: with 8,000 bytes pending the chunk stays open, and a further 3,000 from the next
  // entry close it at about 11,000.
  if (w.chunk_text.size() >= kChunkTarget) return flush_chunk();
  return {};
}

// The synonyms are stored exactly as received, so the caller has to join them beforehand.
Result<void> DatabaseWriter::add_thesaurus(std::string_view word, std::string_view pos, std::string_view synonyms) {
  if (auto ok = impl_->thesaurus.run(word, pos, synonyms); !ok) return ok;
  ++counts_.thesaurus;
  return {};
}

Result<void> DatabaseWriter::add_provenance(const elvarin::dictionary::Provenance& r) {
  return impl_->provenance.run(r.component, r.source, r.version, r.date, r.license, r.url, r.sha256);
}

Result<void> DatabaseWriter::finish() {
  // The last chunk is usually below the target size and would be lost without this call.
  if (auto ok = flush_chunk(); !ok) return ok;
  if (auto ok = impl_->meta.run("schema_version", elvarin::dictionary::kSchemaVersion); !ok) return ok;
  if (auto ok = impl_->meta.run("generator", "elvarin-dictionnaire"); !ok) return ok;
  if (auto ok = exec(impl_->db, kIndexes); !ok) return ok;
  // ANALYZE runs after the indexes exist, so the statistics it stores for the query planner cover
  // them.
  if (auto ok = exec(impl_->db, "COMMIT; ANALYZE;"); !ok) return ok;
  // Finalises the statements and closes the connection, so the file is complete on return; the
  // counts live outside Impl and remain.
  impl_.reset();
  return {};
}

}  // namespace elvarin::tools::dictionary
