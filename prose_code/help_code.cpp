/*
 * Runs eleven readers over the same paragraph and joins their spans into one vector; none sees
 * what another found, so two may mark the same bytes.
 */
#include "prose_code/help_code.h"

#include "prose_code/button_dots.h"
#include "prose_code/cell_ranges.h"
#include "prose_code/colour_cells.h"
#include "prose_code/exponent_codes.h"
#include "prose_code/formula_lines.h"
#include "prose_code/interface_names.h"
#include "prose_code/menu_dots.h"
#include "prose_code/paired_names.h"
#include "prose_code/quoted_option_values.h"
#include "prose_code/statement_ellipses.h"
#include "prose_code/typeset_values.h"

namespace elvarin::prose_code {

std::vector<CodeSpan> help_code(const Paragraph& paragraph) {
  std::vector<CodeSpan> out = button_dots(paragraph);
  // The braced list calls all ten readers, left to right, before the first insert, and its array
  // lives until the loop ends.
  for (std::vector<CodeSpan> more :
       {statement_ellipses(paragraph), exponent_codes(paragraph), typeset_values(paragraph),
        quoted_option_values(paragraph), cell_ranges(paragraph), menu_dots(paragraph), interface_names(paragraph),
        formula_line(paragraph), colour_cell(paragraph), paired_names(paragraph)})
    out.insert(out.end(), more.begin(), more.end());
  // Spans stay grouped by reader, with those of button_dots first.
  return out;
}

}  // namespace elvarin::prose_code
