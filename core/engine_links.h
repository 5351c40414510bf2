// The engine's calls into the spelling suggester and the grammar parser, each behind one
// function so that the rest of the engine depends on nothing else of them.
#ifndef ELVARIN_CORE_ENGINE_LINKS_H_
#define ELVARIN_CORE_ENGINE_LINKS_H_

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grammar/engine.h"
#include "grammar/lexicon.h"
#include "spell/spellchecker.h"
#include "spell/tokenizer.h"

namespace elvarin::core {

// The checker's suggestions for a word, its lists joined in order, at most `limit` per list.
std::vector<std::string> spelling_suggestions(const spell::SpellChecker& checker, std::string_view word,
                                              std::size_t limit);

// The grammar engine's view of the all-spellings checker.
std::shared_ptr<const grammar::lexicon::Lexicon> grammar_lexicon(std::shared_ptr<const spell::SpellChecker> checker);

// The rule engine's errors for one text (a paragraph or its corrected copy); `cut` is the
// paragraph with its tokens (the tokenizer's), where the sentences that it holds as they are
// take their tokens.
std::vector<grammar::GrammarError> grammar_errors(const grammar::GrammarChecker& checker, std::string_view text,
                                                  const grammar::Options& options, std::string_view country,
                                                  const grammar::CutText& cut);

// A paragraph and its tokens as the grammar checker reads them: views into both.
std::vector<grammar::TextToken> grammar_tokens(std::span<const spell::tokenizer::Token> tokens);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_ENGINE_LINKS_H_
