// The dots that are the label of a button of the interface, standing alone right after
// « bouton » or « boutons » (« cliquez sur le bouton ... situé à droite du champ », « l'un des
// boutons .... »). The typography rules would ask for the sign « … », which the label does not
// show; a fourth dot is the sentence's full stop. Dots glued to a word stay the text's here; those
// that end a label with a name (« le bouton Parcourir... ») are read by `menu_dots.h`.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_BUTTON_DOTS_H_
#define ELVARIN_PROSE_CODE_BUTTON_DOTS_H_

#include <cstddef>
#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The Key spans of such labels in `paragraph`, sorted by start.
std::vector<CodeSpan> button_dots(const Paragraph& paragraph);

// Whether what stands at `end`, right after the dots of a label, lets them be the label's: the
// end, a space, a comma, a semicolon, a closing parenthesis, the hyphen of a menu path's next
// step, or one dot ending the sentence.
bool label_dots_end(std::string_view paragraph, std::size_t end);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_BUTTON_DOTS_H_
