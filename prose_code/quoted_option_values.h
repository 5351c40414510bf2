// A command-line option whose value in straight quotes holds blanks (« --infilter="Text
// (encoded):UTF8,LF,Liberation Mono,en-US" »): the option and its whole value are code, so the
// punctuation rules would wrongly ask for spaces after the commas inside the value.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_QUOTED_OPTION_VALUES_H_
#define ELVARIN_PROSE_CODE_QUOTED_OPTION_VALUES_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The Option spans of such options in `paragraph`, from the dash to the closing quote, sorted
// by start.
std::vector<CodeSpan> quoted_option_values(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_QUOTED_OPTION_VALUES_H_
