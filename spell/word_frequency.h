// How common a word of the French lexicon is: a small frequency class per form, read from
// the compiled-in table data/frequence-fr.tsv (built by tools/frequency/).
//
// A table is a text of "form TAB class" lines sorted by the bytes of the form, after
// comment lines beginning with "#". Look-ups are binary searches over that text in place,
// through an index of line starts built once by the constructor (one integer per line):
// candidate ranking looks up tens of thousands of forms per text. Immutable; any thread may
// read it.
#ifndef ELVARIN_SPELL_WORD_FREQUENCY_H_
#define ELVARIN_SPELL_WORD_FREQUENCY_H_

#include <cstdint>
#include <string_view>
#include <vector>

namespace elvarin::spell {

class WordFrequency {
 public:
  static constexpr std::uint8_t kMaxClass = 31;

  // Views `table` (which must outlive the object). Lines that do not fit the format are
  // read as class 0.
  explicit WordFrequency(std::string_view table);

  // The class of `form` as written (exact bytes): 0 for a form absent from the table, up
  // to kMaxClass for the most common words; each class is about twice as common as the one
  // below.
  std::uint8_t frequency_class(std::string_view form) const;

  // The class of a candidate of one or more words (separated by spaces or apostrophes):
  // that of its rarest word.
  std::uint8_t phrase_class(std::string_view text) const;

  // The compiled-in French table.
  static const WordFrequency& french();

 private:
  std::string_view line(std::size_t index) const;

  std::string_view rows_;                   // the table without its comment lines
  std::vector<std::uint32_t> line_starts_;  // byte offset in rows_ of each line
};

}  // namespace elvarin::spell

#endif  // ELVARIN_SPELL_WORD_FREQUENCY_H_
