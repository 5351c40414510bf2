// The personal dictionary file as the engine reads and writes it: UTF-8 text, one word per
// line; lines are trimmed, and empty lines and lines starting with "#" are skipped.
#ifndef ELVARIN_CORE_PERSONAL_DICTIONARY_H_
#define ELVARIN_CORE_PERSONAL_DICTIONARY_H_

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "core/engine_error.h"

namespace elvarin::core {

// Personal words, in ascending byte order.
using WordSet = std::set<std::string, std::less<>>;

// The first line of the engine's writer.
inline constexpr std::string_view kPersonalDictionaryHeader = "# Dictionnaire personnel d'Elvarin (un mot par ligne)";

// The most bytes a personal dictionary may hold: far more than any word list, and a bound
// on what a wrong file (a link to a device, a huge file) can cost.
inline constexpr std::uint64_t kMaxPersonalDictionaryBytes = std::uint64_t{16} << 20;

// One change to the personal words.
struct WordChange {
  enum class Op { Add, Remove };
  Op op = Op::Add;
  std::string word;  // trimmed
};

// The words of a file's text (valid UTF-8): a byte-order mark first skipped, cut at line
// feeds, one carriage return before each dropped, Unicode white space trimmed, empty and
// "#" lines skipped, duplicates collapsed.
WordSet parse_personal_words(std::string_view text);

// The words of the file. A file whose metadata cannot be read (missing, or a folder on its
// path missing or forbidden) has no words and is no error; a file that exists but cannot be
// read (a folder, a pipe, a device, no permission, more than kMaxPersonalDictionaryBytes) or
// is not valid UTF-8 is an error. Opening never blocks (a pipe without a writer is refused).
std::expected<WordSet, EngineError> read_personal_dictionary(const std::filesystem::path& path);

// The header line, then every word in byte order, each line ended by a line feed.
std::string personal_dictionary_text(const WordSet& words);

// The file's text with the changes made line by line: every other line (the user's "#"
// comments, blank lines, the words' own spacing) stays as it is. A removed word loses each
// line that holds it; an added word not yet there gets a line of its own before the first
// word that sorts after it, else after the last word (a sorted list stays sorted). A text
// without any line but blank ones is a new list: personal_dictionary_text of its words.
// Every line ends with a line feed, after a carriage return when the text used CR LF.
std::string edit_personal_dictionary(std::string_view text, std::span<const WordChange> changes);

// Null when `word` (trimmed) can be kept, else the French message of the refusal: a word
// that starts with "#" or holds a line feed would read back changed or not at all.
std::optional<EngineError> refuse_word(std::string_view word);

// The lock file that serialises the writers of `path`: beside the file a link at `path`
// leads to (so writers through a link and through the real path share it), its extension
// replaced by "lock".
std::filesystem::path personal_dictionary_lock(const std::filesystem::path& path);

// Applies the changes in order to a word set.
void apply_word_changes(std::span<const WordChange> changes, WordSet& words);

// Applies `change` to the personal dictionary at `path` and returns the words it then holds.
// A symbolic link at `path` is followed: the file it leads to is the list, and the link
// stays. Missing parent folders are created; then, under an exclusive advisory lock on the
// lock file (so that writers in other processes wait), the file is read again (its words
// are the truth: another process may have added or removed some), the change applied to its
// text (edit_personal_dictionary), the text written to a unique temporary file beside it,
// flushed, renamed over the file, and the folder flushed. A list without any write
// permission bit, or that this process may not write, is refused (Kind::ReadOnly) and left
// alone. On any failure the file stays as it was and the error is returned.
// Safe to call from several threads and processes at once.
std::expected<WordSet, EngineError> save_word_change(const WordChange& change, const std::filesystem::path& path);
// The same for several changes, applied in order, with one write.
std::expected<WordSet, EngineError> save_word_changes(std::span<const WordChange> changes,
                                                      const std::filesystem::path& path);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_PERSONAL_DICTIONARY_H_
