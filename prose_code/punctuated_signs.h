// Signs that a sentence names, with the sentence's own comma or full stop glued to them:
// « séparés par l’un des opérateurs ;, &, && ou || », « le caractère d’historique, généralement
// !, doit être protégé », « inversée par !. », « au lieu de ;;, », « les jokers * et ?, ou »;
// the special parameters of the shell (« $?, $!, $# »); a scheme or a prompt named with its
// colon (« en faveur de celui news:. », « l’invite boot:, »); the colon that ends an interface
// label, written with the French space before it (« les boutons À :, Cc : », « le champ
// Où :. »: a capitalised word that does not open the sentence); a run of question or exclamation
// marks standing alone between French quotation marks (« renseigné avec « ??? » »). The
// typography rules would read the sign and the punctuation as punctuation doubled by mistake;
// after a word that does not name a sign (« des choses non portables !. ») the doubled
// punctuation stays theirs.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_PUNCTUATED_SIGNS_H_
#define ELVARIN_PROSE_CODE_PUNCTUATED_SIGNS_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The spans of such signs (Key), parameters (Variable) and names (Identifier), sorted by
// start; the comma or full stop after them is left out of the span.
std::vector<CodeSpan> punctuated_signs(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_PUNCTUATED_SIGNS_H_
