/*
 * Builds and searches a sorted word list held in one string with a table of offsets. The builder
 * sorts, removes repeats and writes each word with its terminator; the binary search depends on
 * that order and layout. The proper-noun test runs the search on the apostrophe spellings until
 * one matches.
 */
#include "dictionary/lexicon.h"

#include <algorithm>

#include "dictionary/normalize.h"

namespace elvarin::dictionary::lexicon {

SortedWords SortedWords::from_words(std::vector<std::string> words) {
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  SortedWords out;
  for (const auto& w : words) {
    out.offsets.push_back(static_cast<std::uint32_t>(out.text.size()));
    out.text += w;
    out.text.push_back('\0');
  }
  out.offsets.push_back(static_cast<std::uint32_t>(out.text.size()));
  return out;
}

bool SortedWords::contains(std::string_view word) const {
  // A default-constructed list has no offsets at all, and size() - 1 would wrap around.
  if (offsets.size() < 2) return false;
  std::size_t lo = 0;
  std::size_t hi = offsets.size() - 1;
  const std::string_view all(text);
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    // The - 1 leaves out the terminator: "a" and "bc" give offsets 0, 2, 5, so the second word is
    // the two bytes from 2.
    const std::string_view w = all.substr(offsets[mid], offsets[mid + 1] - 1 - offsets[mid]);
    const int c = w.compare(word);
    if (c == 0) return true;
    if (c < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  return false;
}

bool Lexicon::is_proper_noun(std::string_view word) const {
  const auto spellings = normalize::apostrophe_variants(word);
  return std::any_of(spellings.begin(), spellings.end(),
                     [&](const std::string& s) { return proper_nouns.contains(s); });
}

}  // namespace elvarin::dictionary::lexicon
