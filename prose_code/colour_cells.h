// The decimal code of a basic colour alone in a table cell, each of its red, green and blue
// bytes 0, 128, 192 or 255 (« 16711935 », magenta; « 32768 », green): a value of a table of
// colour codes, written as the program stores it, not a number of the prose to group by
// thousands. Other numbers alone in a cell (a size, a datum) stay the number rules'.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_COLOUR_CELLS_H_
#define ELVARIN_PROSE_CODE_COLOUR_CELLS_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// One Pattern span over the whole paragraph when it is such a code, else none.
std::vector<CodeSpan> colour_cell(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_COLOUR_CELLS_H_
