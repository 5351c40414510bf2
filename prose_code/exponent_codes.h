// The exponent codes of a number format listed in prose: « E- E+ e- e+ », « E+, e+ et E- ».
// Two or more of them are code, so the dash rules would wrongly ask for spaces around the
// minus sign of « E- E+ ». One alone stays prose (« la vitamine E- et »).
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_EXPONENT_CODES_H_
#define ELVARIN_PROSE_CODE_EXPONENT_CODES_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The Pattern spans of the codes of such lists in `paragraph`, sorted by start.
std::vector<CodeSpan> exponent_codes(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_EXPONENT_CODES_H_
