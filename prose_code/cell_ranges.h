// Ranges of spreadsheet cells written in prose (« de A1:A50 », « $B$2:$C$10 »). They are
// code, so the elision rule would wrongly ask for « d'A1 » and the spacing rules would read
// their colon as the sentence's.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_CELL_RANGES_H_
#define ELVARIN_PROSE_CODE_CELL_RANGES_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The Pattern spans of such ranges in `paragraph`, sorted by start.
std::vector<CodeSpan> cell_ranges(const Paragraph& paragraph);
// The same in any text (a quoted string, a part of the paragraph).
std::vector<CodeSpan> cell_ranges_in(std::string_view text);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_CELL_RANGES_H_
