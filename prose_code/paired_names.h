// Two names of the interface a program's help joins by « et » or « ou » when both start with
// the same capitalised word in the middle of a sentence: « les cases Automatiquement vertical
// et Automatiquement horizontal », « les valeurs possibles sont Imprimer toutes les pages et
// Imprimer les pages sélectionnées ». The repeated capital marks labels the program shows, not
// French to agree with the prose (« vertical » is not an adjective of « cases »). The second
// name is read with as many words as the first; names of one word, names at the start of a
// sentence and names with different first words (« les boutons Vider la corbeille ou
// Supprimer ») are left to the rules.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_PAIRED_NAMES_H_
#define ELVARIN_PROSE_CODE_PAIRED_NAMES_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The Label spans (still spell-checked) of such pairs in `paragraph`, each from the start of
// the first name to the end of the second, sorted by start.
std::vector<CodeSpan> paired_names(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_PAIRED_NAMES_H_
