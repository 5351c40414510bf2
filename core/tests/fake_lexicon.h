// A small hand-written lexicon for the tests of the engine's own checks: each word as
// written maps to its morphology strings, as the spelling checker would give them.
#ifndef ELVARIN_CORE_TESTS_FAKE_LEXICON_H_
#define ELVARIN_CORE_TESTS_FAKE_LEXICON_H_

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/morph_lookup.h"
#include "spell/tokenizer.h"

namespace elvarin::core::testing {

class FakeLexicon {
 public:
  FakeLexicon(std::initializer_list<std::pair<std::string, std::vector<std::string>>> entries);

  // Unknown words give null.
  MorphLookup lookup() const;

 private:
  std::map<std::string, MorphList, std::less<>> words_;
};

// Tokens of a paragraph by the French tokenizer, without markers.
std::vector<spell::tokenizer::Token> tokens_of(std::string_view paragraph);

}  // namespace elvarin::core::testing

#endif  // ELVARIN_CORE_TESTS_FAKE_LEXICON_H_
