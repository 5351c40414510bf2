// The markup of an office suite's formula editor, written in its help: a line of markup
// (« left lbrace ... right rbrace », « "Exemple supplémentaire." newline a+b newline ""c-d »,
// « nospace{e1 e2 ...} ») and markup quoted in prose (« voir "a csub y csup x" », « Comparez
// "( stack{a#b#c})" »). A command of the markup that no language writes as a word (« lbrace »,
// « csub », « newline »…) tells it; a line holding a French function word is prose that names
// a command, and only its quoted markup is code.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_FORMULA_MARKUP_H_
#define ELVARIN_PROSE_CODE_FORMULA_MARKUP_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The Pattern spans of such markup in `paragraph`, sorted by start, never overlapping.
std::vector<CodeSpan> formula_markup(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_FORMULA_MARKUP_H_
