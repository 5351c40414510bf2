// The error values a spreadsheet shows in a cell, written in prose: « #NUM! », « #NOM? »,
// « #DIV/0! », « #N/A », « #VALEUR! ». Their « ! » and « ? » belong to the value, so the
// punctuation rules would wrongly read « #NUM!. » as a full stop after an exclamation mark.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_CORE_ERROR_VALUES_H_
#define ELVARIN_CORE_ERROR_VALUES_H_

#include <string_view>
#include <vector>

#include "core/code_spans.h"

namespace elvarin::core {

// The Pattern spans of such values in `paragraph`, sorted by start.
std::vector<CodeSpan> error_values(std::string_view paragraph);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_ERROR_VALUES_H_
