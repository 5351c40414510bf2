// The error values a spreadsheet shows in a cell, named in prose: « la fonction renvoie
// l'erreur #NUM!. », « Calc renvoie une erreur #NOM?. », « #DIV/0! », « #N/A ». Their « ! » or
// « ? » is part of the name, so the sentence's full stop or comma after it is no punctuation
// doubled by mistake, and the name is no French to check.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_ERROR_VALUES_H_
#define ELVARIN_PROSE_CODE_ERROR_VALUES_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The spans (Identifier) of such names, sorted by start: a « # » that opens a word, two
// capitals or more with maybe « / » and digits (« DIV/0 », « N/A »), then « ! » or « ? »,
// except « N/A », which goes without. A name followed by a letter is no such value.
std::vector<CodeSpan> error_values(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_ERROR_VALUES_H_
