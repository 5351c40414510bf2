// The three dots that go on a list of letters standing for names or ranks: a series whose
// items grow by one letter (« a,... aa,... aaa,... », the names a program makes up), and a
// list of letters that is the whole paragraph, the rest of it after the label of a filter, or
// the whole of a string in straight quotes (the name of a numbering « A, B, C, ... », « i, ii,
// iii, ... », « "A, B, C..." », « contient a, b, c... »), and a list of single characters
// between parentheses with a sign among them (« self-insert (a, b, A, 1, !, ...) »). They
// belong to the name shown, so the typography rules would wrongly ask for the sign « … »; in a
// sentence, a list of letters keeps its dots (« les vitamines A, B, C... sont », « les
// colonnes (a, b, c, ...) », « (a < b < c ...) »). In a growing series the letters are names
// too (« sont a,... » is no « à »).
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_LETTER_ELLIPSES_H_
#define ELVARIN_PROSE_CODE_LETTER_ELLIPSES_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// Pattern spans of such dots and, in a growing series, Identifier spans of its letters;
// sorted by start (a growing series may also be a whole paragraph: spans may overlap).
std::vector<CodeSpan> letter_ellipses(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_LETTER_ELLIPSES_H_
