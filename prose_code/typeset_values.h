// Values of code written between French marks without their spaces or between curly marks:
// digits (« “0000011” »), a letter in parentheses (« en continu («c») »), and the one-word
// strings listed with such a value (« «valeur», «v», «prix» ou «p» », « “theta” ou “t” »).
// The typography rules would ask for the spaces of French quotation marks, which a value
// cannot take. A word or a phrase in the marks stays the text's (« «sur optimistes» »).
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_TYPESET_VALUES_H_
#define ELVARIN_PROSE_CODE_TYPESET_VALUES_H_

#include <string_view>
#include <vector>

#include "common/mark_cursor.h"
#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The Quoted spans of such values in `paragraph`, marks included, sorted by start. The
// closing marks are found in one pass over the paragraph; `work`, when given, counts it.
std::vector<CodeSpan> typeset_values(const Paragraph& paragraph, SearchWork* work = nullptr);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_TYPESET_VALUES_H_
