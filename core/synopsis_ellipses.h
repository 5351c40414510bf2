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
#ifndef ELVARIN_CORE_SYNOPSIS_ELLIPSES_H_
#define ELVARIN_CORE_SYNOPSIS_ELLIPSES_H_

#include <span>
#include <string_view>
#include <vector>

#include "core/code_spans.h"

namespace elvarin::core {

// `chunks` are the paragraph's chunks between white space (views into `paragraph`).
std::vector<CodeSpan> synopsis_ellipses(std::string_view paragraph, std::span<const std::string_view> chunks);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_SYNOPSIS_ELLIPSES_H_
