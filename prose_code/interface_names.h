// Names of the interface a program's help writes after the word that names them, with their
// capital, before a relative: « la boîte de dialogue Ajouter des tables qui s'ouvre ». The name
// is the label the program shows, not French to agree with the prose: « tables » is not the
// subject of « s'ouvre ». A name is taken only when « qui » ends it within a few words, so that
// the verb of the sentence is never read into it (« la boîte de dialogue Options est ouverte »
// keeps its agreement checked); names coordinated with another (« les boutons Vider la
// corbeille ou Supprimer ») are left to the rules, which then still see a fault inside them.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_INTERFACE_NAMES_H_
#define ELVARIN_PROSE_CODE_INTERFACE_NAMES_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The Label spans of such names (still spell-checked) in `paragraph`, sorted by start.
std::vector<CodeSpan> interface_names(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_INTERFACE_NAMES_H_
