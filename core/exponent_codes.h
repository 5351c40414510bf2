// The exponent codes of a number format listed in prose: « E- E+ e- e+ », « E+, e+ et E- ».
// Two or more of them are code, so the dash rules would wrongly ask for spaces around the
// minus sign of « E- E+ ». One alone stays prose (« la vitamine E- et »).
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_CORE_EXPONENT_CODES_H_
#define ELVARIN_CORE_EXPONENT_CODES_H_

#include <string_view>
#include <vector>

#include "core/code_spans.h"

namespace elvarin::core {

// The Pattern spans of the codes of such lists in `paragraph`, sorted by start.
std::vector<CodeSpan> exponent_codes(std::string_view paragraph);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_EXPONENT_CODES_H_
