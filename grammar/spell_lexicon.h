// The Lexicon of the grammar engine over a spell checker (the all-spellings one).
#ifndef ELVARIN_GRAMMAR_SPELL_LEXICON_H_
#define ELVARIN_GRAMMAR_SPELL_LEXICON_H_

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "grammar/engine.h"
#include "grammar/lexicon.h"

namespace elvarin::spell {
class SpellChecker;
namespace tokenizer {
enum class TokenKind : std::uint8_t;
struct Token;
}  // namespace tokenizer
}  // namespace elvarin::spell

namespace elvarin::grammar::spell_lexicon {

// Morphologies and lemmas from the checker's cache, validity from its word graphs (main,
// community, personal) and then its user words, tokens from its tokenizer. Shares the
// checker; callable from several threads at once.
std::shared_ptr<const lexicon::Lexicon> make(std::shared_ptr<const spell::SpellChecker> checker);

// The grammar engine's name of a token kind ("WORD", "PUNC", "INFO", …).
std::string_view type_name(spell::tokenizer::TokenKind kind);

// The tokens of a paragraph that the spell checker's tokenizer cut (without markers), as the
// grammar checker reads them (CutText): views into `tokens`, which must outlive them.
std::vector<TextToken> text_tokens(std::span<const spell::tokenizer::Token> tokens);

}  // namespace elvarin::grammar::spell_lexicon

#endif  // ELVARIN_GRAMMAR_SPELL_LEXICON_H_
