/*
 * Gathers the code spans of one paragraph from a row of independent finders, each of which reads
 * the whole text and knows nothing of the others' results.
 */
#include "core/help_code.h"

#include "core/button_dots.h"
#include "core/cell_ranges.h"
#include "core/colour_cells.h"
#include "core/exponent_codes.h"
#include "core/formula_lines.h"
#include "core/interface_names.h"
#include "core/menu_dots.h"
#include "core/paired_names.h"
#include "core/quoted_option_values.h"
#include "core/statement_ellipses.h"
#include "core/typeset_values.h"

namespace elvarin::core {

std::vector<CodeSpan> help_code(std::string_view paragraph) {
  std::vector<CodeSpan> out = button_dots(paragraph);
  // The lists are joined in the order written here, neither sorted nor merged, so starts may go
  // backwards and spans from two finders may overlap.
  for (std::vector<CodeSpan> more :
       {statement_ellipses(paragraph), exponent_codes(paragraph), typeset_values(paragraph),
        quoted_option_values(paragraph), cell_ranges(paragraph), menu_dots(paragraph), interface_names(paragraph),
        formula_line(paragraph), colour_cell(paragraph), paired_names(paragraph)})
    out.insert(out.end(), more.begin(), more.end());
  return out;
}

}  // namespace elvarin::core
