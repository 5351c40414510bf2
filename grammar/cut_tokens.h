// A sentence's tokens taken from the caller's cut of its paragraph instead of cutting the
// sentence again.
//
// The tokenizer reads a text left to right, and what it makes of a stretch depends on the
// bytes of the stretch and on the one character after a token (the word end of ordinals and
// hours). So the paragraph's tokens inside a sentence are the sentence's own when the sentence
// is byte for byte that stretch of the paragraph, no token of the paragraph crosses either end
// of it, and its last token ends before its end or right before a space (or the paragraph's
// end). Pure function of its arguments; thread-safe.
#ifndef ELVARIN_GRAMMAR_CUT_TOKENS_H_
#define ELVARIN_GRAMMAR_CUT_TOKENS_H_

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "grammar/engine.h"
#include "grammar/token.h"

namespace elvarin::grammar {

// The tokens of `sentence`, framed by "<start>" and "<end>", numbered and placed as
// Parser::tokenize gives them, taken from the tokens of the cut text from byte `at` on; nothing
// when that stretch is not the sentence or the conditions above do not hold.
std::optional<std::vector<engine::TokenRef>> tokens_from_cut(const CutText& cut, std::size_t at,
                                                             std::string_view sentence);

}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_CUT_TOKENS_H_
