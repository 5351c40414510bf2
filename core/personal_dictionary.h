// The personal dictionary file as the engine reads and writes it: UTF-8 text, one word per
// line; lines are trimmed, and empty lines and lines starting with "#" are skipped.
#ifndef ELVARIN_CORE_PERSONAL_DICTIONARY_H_
#define ELVARIN_CORE_PERSONAL_DICTIONARY_H_

#include <expected>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/engine_error.h"

namespace elvarin::core {

// Personal words, in ascending byte order.
using WordSet = std::set<std::string, std::less<>>;

// The first line of the engine's writer.
inline constexpr std::string_view kPersonalDictionaryHeader = "# Dictionnaire personnel d'Elvarin (un mot par ligne)";

// The words of a file's text (valid UTF-8): cut at line feeds, one carriage return before
// each dropped, Unicode white space trimmed, empty and "#" lines skipped, duplicates collapsed.
WordSet parse_personal_words(std::string_view text);

// The words of the file. A file whose metadata cannot be read (missing, or a folder on its
// path missing or forbidden) has no words and is no error; a file that exists but cannot be
// read (a folder, no permission) or is not valid UTF-8 is an error.
std::expected<WordSet, EngineError> read_personal_dictionary(const std::filesystem::path& path);

// The header line, then every word in byte order, each line ended by a line feed.
std::string personal_dictionary_text(const WordSet& words);

// Writes the words to `path` (nothing without a path): missing parent folders are created,
// the text goes to the path with its extension replaced by "tmp", not flushed, then renamed
// over the path.
std::expected<void, EngineError> save_user_words(const WordSet& words, const std::optional<std::filesystem::path>& path);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_PERSONAL_DICTIONARY_H_
