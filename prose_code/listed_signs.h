// Signs that a sentence names rather than uses: signs listed with commas (« les caractères |,
// &, ;, <, >, (, ), {, } »), a dot naming the current directory or a command beside another
// name (« les commandes internes . ou source », « tandis que . est un synonyme » with « .. » in
// the paragraph, « Le point . correspond à »), and a sign coordinated with a named one (« Un {
// ou un , peuvent être protégés »). The typography rules would read them as the sentence's own
// punctuation; a dot that ends a sentence before a capital stays theirs.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_LISTED_SIGNS_H_
#define ELVARIN_PROSE_CODE_LISTED_SIGNS_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The spans of such signs, as Key spans sorted by start.
std::vector<CodeSpan> listed_signs(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_LISTED_SIGNS_H_
