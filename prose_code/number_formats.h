// A format code of a spreadsheet's numbers written on a line of its own: digit placeholders,
// separators, scaling commas, colours and conditions in brackets, and literal text between
// straight quotes (« 0.0,, "million" », « #,, "Million" », « [BLUE][<0]#.0 "°C";[RED][>30]#.0
// "°C" »). It is code, so its doubled commas and its quotes are not the text's punctuation.
// A line of prose naming such codes (« les substituants # et 0 ») stays prose.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_NUMBER_FORMATS_H_
#define ELVARIN_PROSE_CODE_NUMBER_FORMATS_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// One Pattern span over the whole paragraph when it is such a code, else none.
std::vector<CodeSpan> number_format_code(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_NUMBER_FORMATS_H_
