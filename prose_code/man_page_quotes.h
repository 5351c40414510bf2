// The quote markup of manual pages left in their text by the extraction: « (C`--post-file(C' »
// (a name of code set between program quotes) and « (L"Licence(R" » or « (L "Licence(R" »
// (typographic quotes around a phrase). The typography rules would read the backquote, the
// apostrophe and the straight quotes as the sentence's own marks.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_MAN_PAGE_QUOTES_H_
#define ELVARIN_PROSE_CODE_MAN_PAGE_QUOTES_H_

#include <string_view>
#include <vector>

#include "common/mark_cursor.h"
#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The spans of such markup in a paragraph, sorted by start: each « (C`…(C' » whole, as code
// (Quoted); each « (L" », « (L " » and « (R" » mark alone (Markup), so that the phrase between them
// stays checked. A mark without its partner is left alone. The marks are found in one pass over
// the paragraph per kind; `work`, when given, counts it.
std::vector<CodeSpan> man_page_quotes(const Paragraph& paragraph, SearchWork* work = nullptr);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_MAN_PAGE_QUOTES_H_
