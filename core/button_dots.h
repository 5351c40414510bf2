// The dots that are the label of a button of the interface, standing alone right after
// « bouton » or « boutons » (« cliquez sur le bouton ... situé à droite du champ », « l'un des
// boutons .... »). The typography rules would ask for the sign « … », which the label does not
// show; a fourth dot is the sentence's full stop. Dots glued to a word or after a label with a
// name stay the text's (« le bouton Parcourir... »).
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_CORE_BUTTON_DOTS_H_
#define ELVARIN_CORE_BUTTON_DOTS_H_

#include <string_view>
#include <vector>

#include "core/code_spans.h"

namespace elvarin::core {

// The Key spans of such labels in `paragraph`, sorted by start.
std::vector<CodeSpan> button_dots(std::string_view paragraph);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_BUTTON_DOTS_H_
