/*
 * Turns a hand-written word table into the morphology lookup and the tokens that the engine's
 * checks take.
 */
#include "core/tests/fake_lexicon.h"

#include <memory>

namespace elvarin::core::testing {

FakeLexicon::FakeLexicon(std::initializer_list<std::pair<std::string, std::vector<std::string>>> entries) {
  for (const auto& [word, morphs] : entries) words_[word] = std::make_shared<const std::vector<std::string>>(morphs);
}

MorphLookup FakeLexicon::lookup() const {
  // The lookup reads words_ through this, so the FakeLexicon must outlive it.
  return [this](std::string_view word) -> MorphList {
    const auto it = words_.find(word);
    return it == words_.end() ? nullptr : it->second;
  };
}

std::vector<spell::tokenizer::Token> tokens_of(std::string_view paragraph) {
  // Built at the first call, then shared by later ones.
  static const spell::tokenizer::Tokenizer tokenizer("fr");
  return tokenizer.gen_tokens(paragraph, false);
}

}  // namespace elvarin::core::testing
