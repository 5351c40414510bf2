// Sorted in-memory word lists that can stand in for the database's word tests.
#ifndef ELVARIN_DICTIONARY_LEXICON_H_
#define ELVARIN_DICTIONARY_LEXICON_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::dictionary::lexicon {

// Words in ascending byte order in one text, each followed by one terminator byte; offsets
// hold the start of each word and, last, the end of the last terminator (n words, n + 1
// offsets). The builder guarantees the order and the layout.
struct SortedWords {
  std::string text;
  std::vector<std::uint32_t> offsets;

  // Builds the layout from any words (sorted and de-duplicated here).
  static SortedWords from_words(std::vector<std::string> words);

  // Binary search, byte for byte.
  bool contains(std::string_view word) const;
};

struct Lexicon {
  SortedWords proper_nouns;
  SortedWords words;
  std::vector<std::string> prefixes;  // as Dictionary::prefixes gives them

  // Whether one of the apostrophe spellings of the word is among the proper nouns.
  bool is_proper_noun(std::string_view word) const;
};

}  // namespace elvarin::dictionary::lexicon

#endif  // ELVARIN_DICTIONARY_LEXICON_H_
