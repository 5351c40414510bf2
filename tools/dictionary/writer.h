// Writes a lexical database file: schema, rows, example chunks, provenance.
#ifndef ELVARIN_TOOLS_DICTIONARY_WRITER_H_
#define ELVARIN_TOOLS_DICTIONARY_WRITER_H_

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/types.h"
#include "tools/dictionary/extract.h"

namespace elvarin::tools::dictionary {

template <typename T>
using Result = std::expected<T, std::string>;

// Origins of the rows of table forms; smaller ones rank first.
enum class FormSource : std::int64_t { Lexicon = 1, Wiktionnaire = 2 };

struct WriteCounts {
  std::int64_t entries = 0, senses = 0, examples = 0, chunks = 0, relations = 0, thesaurus = 0;
  std::int64_t wiki_forms = 0, lexicon_forms = 0;
};

class DatabaseWriter {
 public:
  // Creates the file (which must not exist) with the empty schema, in one open transaction.
  static Result<DatabaseWriter> create(const std::filesystem::path& file);
  DatabaseWriter(DatabaseWriter&&) noexcept;
  DatabaseWriter& operator=(DatabaseWriter&&) noexcept;
  ~DatabaseWriter();

  // One entry with its senses, examples, relations and forms (and the form of the headword
  // itself, unless the entry is an inflected form's own page).
  Result<void> add_entry(const WikiEntry& entry, std::optional<std::int64_t> freq);
  // One row of table forms with its readable description.
  Result<void> add_form(std::string_view form, std::string_view lemma, std::string_view description, FormSource source);
  Result<void> add_thesaurus(std::string_view word, std::string_view pos, std::string_view synonyms);
  Result<void> add_provenance(const elvarin::dictionary::Provenance& row);
  // Writes the last chunk, the indexes and the schema version, commits and closes the file.
  Result<void> finish();

  const WriteCounts& counts() const { return counts_; }

 private:
  struct Impl;
  explicit DatabaseWriter(std::unique_ptr<Impl> impl);
  Result<std::int64_t> tag_id(std::string_view description);
  Result<void> flush_chunk();

  std::unique_ptr<Impl> impl_;
  WriteCounts counts_;
};

}  // namespace elvarin::tools::dictionary

#endif  // ELVARIN_TOOLS_DICTIONARY_WRITER_H_
