// A spreadsheet formula written alone on its line (« =A2+STYLE(SI(B1>10;"Rouge";"Par défaut")) »):
// its strings are arguments, its signs are code, so neither the typography rules nor the
// spelling read it. A formula holding a message in French (a string over 24 bytes) stays read.
//
// Pure functions; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_FORMULA_LINES_H_
#define ELVARIN_PROSE_CODE_FORMULA_LINES_H_

#include <cstddef>
#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The end of the formula that starts at `at` (« =CONCAT("Hello ", A1:C3) »): the first blank
// outside its strings and parentheses, or the end of `p`.
std::size_t formula_end(std::string_view p, std::size_t at);

// One Pattern span over the whole paragraph when it is such a formula, else none.
std::vector<CodeSpan> formula_line(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_FORMULA_LINES_H_
