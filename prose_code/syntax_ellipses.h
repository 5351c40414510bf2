// The ellipsis of a syntax written in prose: « ... » or « … » standing alone between two
// pieces of code, for what the program lets the writer put there (« une structure while ...
// end », « if ... then »). The typography rules would ask for the sign « … » or read it as the
// sentence's own; between French words it stays theirs (« la commande ls ... puis »).
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_SYNTAX_ELLIPSES_H_
#define ELVARIN_PROSE_CODE_SYNTAX_ELLIPSES_H_

#include <span>
#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The Pattern spans of such ellipses in `paragraph`, given its code spans so far (sorted or
// not); sorted by start, never overlapping `code`.
std::vector<CodeSpan> syntax_ellipses(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_SYNTAX_ELLIPSES_H_
