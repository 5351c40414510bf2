// The texts of the English ranges a reader finds in a case, for the tests of the readers of
// English: the case is tokenized as the engine does, and only the words given are French.
#ifndef ELVARIN_PROSE_CODE_TESTS_ENGLISH_RANGES_H_
#define ELVARIN_PROSE_CODE_TESTS_ENGLISH_RANGES_H_

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "prose_code/english_sentences.h"
#include "spell/tokenizer.h"

namespace elvarin::prose_code::testing {

using FrenchWords = std::set<std::string, std::less<>>;

// `find(tokens, known)` gives sorted TextRanges of `text`; their texts in order.
template <class Find>
std::vector<std::string> english_ranges(Find find, std::string_view text, const FrenchWords& french) {
  const spell::tokenizer::Tokenizer tokenizer("fr");
  const auto tokens = tokenizer.gen_tokens(text, false);
  const KnownWord known = [&french](std::string_view w) { return french.contains(w); };
  std::vector<std::string> out;
  for (const TextRange& r : find(tokens, known)) out.emplace_back(text.substr(r.start, r.end - r.start));
  return out;
}

}  // namespace elvarin::prose_code::testing

#endif  // ELVARIN_PROSE_CODE_TESTS_ENGLISH_RANGES_H_
