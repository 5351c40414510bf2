// The read-only connection to the lexical database elvarin-fr-2026.sqlite and its queries.
//
// One Dictionary is shared by every thread of the engine: each query takes the one mutex for
// its whole run, so queries never interleave. Opening checks that every table the reader
// uses is an ordinary table with the columns it reads, and that the look-ups every unknown
// word of a checked text makes have indexes (indexes.h); every statement runs under a time
// budget and makes no text or blob longer than 32 MiB. Queries never report an error: a failure
// (missing table, a value of the wrong storage class, ill-formed UTF-8…) gives the empty or
// negative answer. Only open() reports errors.
#ifndef ELVARIN_DICTIONARY_DICTIONARY_H_
#define ELVARIN_DICTIONARY_DICTIONARY_H_

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/types.h"

namespace elvarin::dictionary {

// The only schema version this reader accepts (table meta, key 'schema_version').
inline constexpr std::string_view kSchemaVersion = "3";

// Default base of the entry page links: the article pages of the French Wiktionary.
inline constexpr std::string_view kDefaultEntryLinkBase = "https://fr.wiktionary.org/wiki/";

// Why open() failed; message() is the French text shown to users.
struct Error {
  enum class Kind { Sqlite, NotFound, Incompatible };
  Kind kind;
  std::string detail;  // SQLite's failure, the path, or what is incompatible

  // "erreur SQLite : …", "base lexicale introuvable : …", "base lexicale incompatible : …"
  std::string message() const;
};

// Not copyable; a moved-from Dictionary may only be destroyed or assigned to.
class Dictionary {
 public:
  // Opens the database file read-only and checks its schema version and the indexes of the
  // checking path (Error::Incompatible "table « forms » sans index sur « form »"). `entry_link_base` is
  // put before the headword (spaces written "_") to make Entry::url.
  static std::expected<Dictionary, Error> open(const std::filesystem::path& path,
                                               std::string_view entry_link_base = kDefaultEntryLinkBase);

  Dictionary(Dictionary&&) noexcept;
  Dictionary& operator=(Dictionary&&) noexcept;
  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;
  ~Dictionary();

  // The path given to open(), unchanged.
  const std::filesystem::path& path() const;

  // Why the database stopped answering, once a call ran past the time budget (about a
  // second, so that a crafted file cannot hang its users): every later call then answers
  // empty at once. Null while it answers.
  std::optional<std::string> failure() const;

  // The entries of a word as typed: those of its first look-up spelling that has any, then
  // those of its lemmas (table forms), each with senses and examples.
  std::vector<Entry> lookup(std::string_view word) const;

  // Synonym ("syn") or antonym ("ant") groups of a word; for "syn" the thesaurus groups follow.
  std::vector<RelatedGroup> relations(std::string_view word, std::string_view kind) const;

  // The analyses of an inflected form, best first.
  std::vector<FormAnalysis> analyze_form(std::string_view word) const;

  // Whether an entry titled "Nom propre…", "Prénom…" or "Nom de famille…" has this spelling
  // (apostrophe variants tried).
  bool is_proper_noun(std::string_view word) const;

  // Whether the word, or one of its lemmas, has a sense that is no variant, error or proper noun.
  bool is_attested_word(std::string_view word) const;

  // The prefixes of the database without their trailing hyphens, longest first.
  std::vector<std::string> prefixes() const;

  // The provenance rows in ascending id.
  std::vector<Provenance> provenance() const;

  // At most `limit` distinct words whose key begins with the key of the trimmed prefix, most
  // frequent first, then by key, then by word (word completion).
  std::vector<std::string> search(std::string_view prefix, std::uint32_t limit) const;

  class Connection;  // the connection behind its mutex, with the statement cache

 private:
  Dictionary(std::filesystem::path path, std::unique_ptr<Connection> connection);

  std::filesystem::path path_;
  std::unique_ptr<Connection> connection_;
};

// The items of a stored list column: split at "|", empty items dropped, nothing trimmed.
std::vector<std::string> split_list(std::string_view stored);

// The link of a headword's page: the base followed by the headword with spaces written "_".
std::string wiktionnaire_url(std::string_view headword, std::string_view base = kDefaultEntryLinkBase);

}  // namespace elvarin::dictionary

#endif  // ELVARIN_DICTIONARY_DICTIONARY_H_
