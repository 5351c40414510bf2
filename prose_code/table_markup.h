// The table markup a manual page's extraction leaves at the start of a paragraph: the
// options and the column formats (« tab(:); c s s lb2 l2 l. », « l c c l ____ lB c c l. »), the
// column separator that `tab(X)` names (« rta_type:Type de valeur:Description »), the marks of
// text blocks (« T{ », « T} ») and the lone « - » of an empty cell (« SIGCLD - Ign »). The
// typography rules would read the cells as one sentence: a dash between them, a colon without
// its space. A paragraph that does not open with such a format is left alone.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_TABLE_MARKUP_H_
#define ELVARIN_PROSE_CODE_TABLE_MARKUP_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The Markup spans (the format, separators, block marks) and Key spans (empty cells), sorted
// by start; empty when the paragraph opens with no table format.
std::vector<CodeSpan> table_markup(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_TABLE_MARKUP_H_
