// Ranges of spreadsheet cells written in prose (« de A1:A50 », « $B$2:$C$10 »). They are
// code, so the elision rule would wrongly ask for « d'A1 » and the spacing rules would read
// their colon as the sentence's.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_CORE_CELL_RANGES_H_
#define ELVARIN_CORE_CELL_RANGES_H_

#include <string_view>
#include <vector>

#include "core/code_spans.h"

namespace elvarin::core {

// The Pattern spans of such ranges in `paragraph`, sorted by start.
std::vector<CodeSpan> cell_ranges(std::string_view paragraph);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_CELL_RANGES_H_
