// Three dots glued inside a piece of code, standing for what the code goes on with: after a
// sign of assignment (« une partie « =... » »), after the second colon of a name in parts
// (« urn:ietf:... »), after a bracket glued to the code before it or before a letter glued
// after it (« la séquence (33[...m) »), and the bracket expression of a pattern named after
// another sign (« *, ? et [...] comme joker »). The typography rules would ask for the sign
// « … ». The dots of prose stay theirs: the cut of a quotation (« le texte cité [...] reprend »,
// « il a dit oui et [...] puis »), dots after a colon of the sentence (« Résultat :... rien »).
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_GLUED_DOTS_H_
#define ELVARIN_PROSE_CODE_GLUED_DOTS_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The Pattern spans of such dots in `paragraph`, sorted by start.
std::vector<CodeSpan> glued_dots(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_GLUED_DOTS_H_
