// The Lexicon of the grammar engine over a spell checker (the all-spellings one).
#ifndef ELVARIN_GRAMMAR_SPELL_LEXICON_H_
#define ELVARIN_GRAMMAR_SPELL_LEXICON_H_

#include <cstdint>
#include <memory>
#include <string_view>

#include "grammar/lexicon.h"

namespace elvarin::spell {
class SpellChecker;
namespace tokenizer {
enum class TokenKind : std::uint8_t;
}  // namespace tokenizer
}  // namespace elvarin::spell

namespace elvarin::grammar::spell_lexicon {

// Morphologies and lemmas from the checker's cache, validity from its word graphs (main,
// community, personal) and then its user words, tokens from its tokenizer. Shares the
// checker; callable from several threads at once.
std::shared_ptr<const lexicon::Lexicon> make(std::shared_ptr<const spell::SpellChecker> checker);

// The grammar engine's name of a token kind ("WORD", "PUNC", "INFO", …).
std::string_view type_name(spell::tokenizer::TokenKind kind);

}  // namespace elvarin::grammar::spell_lexicon

#endif  // ELVARIN_GRAMMAR_SPELL_LEXICON_H_
