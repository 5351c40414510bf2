// How common a word of the French lexicon is: a small frequency class per form, read from
// the compiled-in table data/frequence-fr.tsv (built by tools/frequency/).
//
// A table is a text of "form TAB class" lines sorted by the bytes of the form, after
// comment lines beginning with "#". Look-ups are binary searches over that text in place,
// through an index of line starts (one integer per line): candidate ranking looks up tens of
// thousands of forms per text. The compiled-in table's index is laid out at build time
// (elvarin-frequency-index) and read in place; another table gets its index from the
// constructor. Immutable; any thread may read it.
//
// Index layout, little-endian 32-bit words: the signature "ELFREQIX" (8 bytes), the version,
// the table's size in bytes, where its lines start after the comment lines, the line count,
// then each line's start counted from there.
#ifndef ELVARIN_SPELL_WORD_FREQUENCY_H_
#define ELVARIN_SPELL_WORD_FREQUENCY_H_

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::spell {

class WordFrequency {
 public:
  static constexpr std::uint8_t kMaxClass = 31;

  static constexpr std::uint32_t kIndexVersion = 1;

  // Views `table` (which must outlive the object) and indexes it. Lines that do not fit the
  // format are read as class 0.
  explicit WordFrequency(std::string_view table);
  // Views `table` and `index`, which must outlive it: the index that write_index() laid out
  // for that table, or the French reason it is not one (truncated, another version or table,
  // a line start out of order or not after a line end).
  static std::expected<WordFrequency, std::string> open(std::string_view table, std::span<const unsigned char> index);
  // The index of `table`.
  static std::vector<unsigned char> write_index(std::string_view table);

  // Moved only: the index may be its own.
  WordFrequency(WordFrequency&&) = default;
  WordFrequency(const WordFrequency&) = delete;
  WordFrequency& operator=(const WordFrequency&) = delete;

  // The class of `form` as written (exact bytes): 0 for a form absent from the table, up
  // to kMaxClass for the most common words; each class is about twice as common as the one
  // below.
  std::uint8_t frequency_class(std::string_view form) const;

  // The class of a candidate of one or more words (separated by spaces or apostrophes):
  // that of its rarest word.
  std::uint8_t phrase_class(std::string_view text) const;

  // The compiled-in French table; a broken index stops the process with
  // "index des fréquences invalide : …".
  static const WordFrequency& french();

 private:
  WordFrequency() = default;
  // Views `table` through an index of it (checked, or written here).
  void view(std::string_view table, std::span<const unsigned char> index);
  std::uint32_t line_start(std::size_t i) const;
  std::string_view line(std::size_t index) const;

  std::string_view rows_;                       // the table without its comment lines
  std::vector<unsigned char> own_index_;        // the constructor's index (a move keeps its bytes in place)
  const unsigned char* line_starts_ = nullptr;  // byte offset in rows_ of each line
  std::size_t lines_ = 0;
};

}  // namespace elvarin::spell

#endif  // ELVARIN_SPELL_WORD_FREQUENCY_H_
