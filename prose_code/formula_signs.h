// Minus signs of a formula written in prose or on a line of its own: a lone « - » between
// two terms that read as mathematics, a term holding a digit, a bracket, a dot, a power or a
// Greek letter, or of one or two letters (« hn = tn - tn-1 », « (A - SR-1C)X », « -π/2 - B.i »,
// « yn(m) - yn(0) »), or a bracketed operation beside a number, a letter or another operation
// (« (n + 1) - 2 », « 2 - (n * 3) »). The typography rules would ask for a dash. A range of plain numbers
// (« 1990 - 2000 ») and a dash between words (« Outils - Options », « Step 3 - Execution ») stay
// theirs.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_FORMULA_SIGNS_H_
#define ELVARIN_PROSE_CODE_FORMULA_SIGNS_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The Pattern spans of such signs in `paragraph`, sorted by start.
std::vector<CodeSpan> formula_signs(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_FORMULA_SIGNS_H_
