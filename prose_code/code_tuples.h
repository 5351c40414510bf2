// A tuple of names written as code: three names or more joined by bare commas, that make the
// whole paragraph (the heading of an argument entry « fmin,fmax,rate,points ») or the whole of
// a pair of parentheses (« une date (annee,mois,jour) »), in ASCII, with at least one name the
// lexicon does not know. The typography rules would ask for a space after each comma. A list
// of French words keeps its findings (« (pommes,poires,prunes) », « (année,mois,jour) »,
// « rouge,vert »), and so does a list inside a sentence (« des pommes,poires,prunes et »).
//
// Pure function; safe to call from several threads at once; the known-word function is called on this thread.
#ifndef ELVARIN_PROSE_CODE_CODE_TUPLES_H_
#define ELVARIN_PROSE_CODE_CODE_TUPLES_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// Identifier spans of such tuples, from the first name to the last, sorted by start.
std::vector<CodeSpan> code_tuples(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_CODE_TUPLES_H_
