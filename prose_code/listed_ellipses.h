// The three dots that go on a list of code items, for the items the reader can guess
// (« i1,i2,... », « x1 ,x2, ..., xn », « property_name, property_value,... », « clé1=valeur1,
// clé2=valeur2,... », « val{1, 2 ...} », « (M1+M2+...+Mn) », with two dots too: « xp1, xp2,
// .., xpn »), and a paragraph made only of them (the cell of a table that goes on the rows
// above). They belong to the syntax, so the typography rules would wrongly ask for the sign
// « … ». After words of prose they stay the
// sentence's own (« (courbes, titres,...) », « Génération de code, ...) »).
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_LISTED_ELLIPSES_H_
#define ELVARIN_PROSE_CODE_LISTED_ELLIPSES_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The Pattern spans of such dots in `paragraph`, sorted by start.
std::vector<CodeSpan> listed_ellipses(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_LISTED_ELLIPSES_H_
