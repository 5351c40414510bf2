// Signs between brackets that a text names rather than uses: a set of two signs or more
// (« brackets [,;] », « les signes [.!?] ») and the size of a matrix whose other dimension a
// dot leaves free (« matrice de taille (2,.) », « (.,3) », « (n,.) »). The typography rules
// would read them as the sentence's own punctuation. Punctuation typed inside the brackets of
// prose stays theirs (« (hier,.) », « (oui,.) »), and so do the dots of a cut (« (...) »,
// « [...] ») and the holes an extraction leaves (« (, ;) »).
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_BRACKETED_SIGNS_H_
#define ELVARIN_PROSE_CODE_BRACKETED_SIGNS_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The Pattern spans of such brackets with what they hold, in `paragraph`, sorted by start.
std::vector<CodeSpan> bracketed_signs(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_BRACKETED_SIGNS_H_
