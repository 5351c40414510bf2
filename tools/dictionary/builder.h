// Builds elvarin-fr-2026.sqlite from a Wiktionnaire extract and our own lexicon.
#ifndef ELVARIN_TOOLS_DICTIONARY_BUILDER_H_
#define ELVARIN_TOOLS_DICTIONARY_BUILDER_H_

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include "tools/dictionary/writer.h"

namespace elvarin::tools::dictionary {

inline constexpr std::string_view kDatabaseName = "elvarin-fr-2026.sqlite";

struct BuildOptions {
  std::filesystem::path extract;                     // Wiktionnaire extract, JSON Lines
  std::optional<std::filesystem::path> lexicon;      // data/lexique-fr.tsv: form, lemma, tags, code
  std::optional<std::filesystem::path> thesaurus;    // word, part of speech, synonyms separated by "|"
  std::optional<std::filesystem::path> frequencies;  // word, count
  std::filesystem::path output;                      // the database file to write (replaced)
  std::string extract_version;                       // empty: "non précisée"
  std::string extract_date;                          // empty: the file's modification date
};

struct BuildReport {
  WriteCounts counts;
  std::int64_t lines = 0;
  std::int64_t not_json = 0;  // not valid JSON, or not an object
  std::int64_t other_language = 0;
  std::int64_t redirects = 0;
  std::int64_t without_word = 0;
  std::int64_t bad_lexicon_lines = 0;
  std::int64_t bad_thesaurus_lines = 0;
  std::int64_t bad_frequency_lines = 0;
};

// Writes the database beside `output` and renames it over `output` once complete, so that a
// failed build leaves any previous database in place. Errors are French texts.
std::expected<BuildReport, std::string> build(const BuildOptions& options);

// The default installation path: "elvarin" in the XDG data home.
std::expected<std::filesystem::path, std::string> default_output();

}  // namespace elvarin::tools::dictionary

#endif  // ELVARIN_TOOLS_DICTIONARY_BUILDER_H_
