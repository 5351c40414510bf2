// Brackets that a sentence names rather than uses: a bracket coordinated with another sign
// (« aux métacaractères ( et ), { et } sont réservés », « entre { et }, »), a bracket pair
// framing a sign (« un deux-points ( : ) »), a bracket beside a sign that is no punctuation
// (« (y compris / ) »), and the brackets of
// the form whose definition opens a manual page paragraph (« ( EXPRESSION ) valeur de
// EXPRESSION », « (( expression )) »). The spacing rules of parentheses would read the spaces
// around them as typing slips; a parenthesis of the sentence spaced by mistake (« parti ( hier
// ) ») stays theirs, and so does what the extraction of a document leaves of names it lost
// (« deux programmes ( et ) », « (exemple : ) »).
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_NAMED_BRACKETS_H_
#define ELVARIN_PROSE_CODE_NAMED_BRACKETS_H_

#include <span>
#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The spans of such brackets (the brackets alone, without a comma glued after them), as Key
// spans sorted by start.
std::vector<CodeSpan> named_brackets(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_NAMED_BRACKETS_H_
