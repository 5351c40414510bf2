// The ellipsis that stands for the body of a statement of a macro language between two of its
// keywords (« le bloc For ... Next », « On Error GoTo ... Resume », « Do...Loop », « If … Then »,
// « une structure while ... end »). It belongs to the syntax, so the typography rules would
// wrongly ask for the sign « … » or read it as the sentence's own. Between French words it
// stays the sentence's (« Il hésita ... Puis »).
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_STATEMENT_ELLIPSES_H_
#define ELVARIN_PROSE_CODE_STATEMENT_ELLIPSES_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The Pattern spans of such ellipses in `paragraph`, sorted by start.
std::vector<CodeSpan> statement_ellipses(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_STATEMENT_ELLIPSES_H_
