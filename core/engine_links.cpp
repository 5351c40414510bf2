/*
 * Passes each request straight on to the function that answers it, keeping no state and changing
 * no result.
 */
#include "core/engine_links.h"

#include "grammar/spell_lexicon.h"

namespace elvarin::core {

std::vector<std::string> spelling_suggestions(const spell::SpellChecker& checker, std::string_view word,
                                              std::size_t limit) {
  return checker.suggest_flat(word, limit);
}

// The shared pointer is moved on, so handing the checker over costs no extra reference count.
std::shared_ptr<const grammar::lexicon::Lexicon> grammar_lexicon(std::shared_ptr<const spell::SpellChecker> checker) {
  return grammar::spell_lexicon::make(std::move(checker));
}

std::vector<grammar::GrammarError> grammar_errors(const grammar::GrammarChecker& checker, std::string_view text,
                                                  const grammar::Options& options, std::string_view country,
                                                  const grammar::CutText& cut) {
  return checker.parse(text, options, country, cut);
}

// The result views the tokens' data, so use it only while the tokens and their paragraph are
// alive.
std::vector<grammar::TextToken> grammar_tokens(std::span<const spell::tokenizer::Token> tokens) {
  return grammar::spell_lexicon::text_tokens(tokens);
}

}  // namespace elvarin::core
