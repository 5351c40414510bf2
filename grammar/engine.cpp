#include "grammar/engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace elvarin::grammar {

Parser::Parser(const GrammarChecker& checker_, std::string_view text_, const Options& options_,
               std::string_view country_)
    : text(text_),
      text0(text_),
      checker(checker_),
      options(options_),
      country(country_),
      sentence(engine::make_shared_str("")),
      sentence0(sentence) {}

std::size_t Parser::token_index(std::int64_t k) const {
  const auto n = static_cast<std::int64_t>(tokens.size());
  if (n == 0) {
    // The list always holds "<start>" and "<end>" while rule functions run.
    std::fputs("elvarin-grammar : liste de jetons vide\n", stderr);
    std::abort();
  }
  if (k < 0) k += n;
  return static_cast<std::size_t>(std::clamp<std::int64_t>(k, 0, n - 1));
}

lexicon::Morphs Parser::token_morph(const engine::Token& t) const {
  if (t.morph) return t.morph;
  return lexicon().get_morph(*t.value);
}

}  // namespace elvarin::grammar
