// A table cell that holds a number alone, digits only (« 16711935 », a colour code; « 191970 »,
// the digits of a hexadecimal colour; « 1234567890 », a format example): a value of the table,
// written as the program stores or shows it, not a number of the prose to group by thousands.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_CORE_NUMBER_CELLS_H_
#define ELVARIN_CORE_NUMBER_CELLS_H_

#include <string_view>
#include <vector>

#include "core/code_spans.h"

namespace elvarin::core {

// One Pattern span over the whole paragraph when it is such a cell, else none.
std::vector<CodeSpan> number_cell(std::string_view paragraph);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_NUMBER_CELLS_H_
