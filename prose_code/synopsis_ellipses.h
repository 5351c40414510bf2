// The ellipsis of a command's synopsis line: « tarcat fichiers ... », « nom numéro alias ... »
// or « xfrob get_state chemin ... Afficher l'état », where it says that the operand before it
// repeats. The typography rules would ask for the sign « … ». Such a line opens with the
// command's name in lower-case ASCII and holds only operands up to the ellipsis: no function
// word, no mark of a sentence; the ellipsis ends the paragraph or stands before the capital of
// the description. Prose stays the rules' (« et ainsi de suite ... », « Il attend, puis ...
// rien. »).
//
// Pattern spans sorted by start, over the paragraph given. Pure function; safe to call from
// several threads at once.
#ifndef ELVARIN_PROSE_CODE_SYNOPSIS_ELLIPSES_H_
#define ELVARIN_PROSE_CODE_SYNOPSIS_ELLIPSES_H_

#include <span>
#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

std::vector<CodeSpan> synopsis_ellipses(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_SYNOPSIS_ELLIPSES_H_
