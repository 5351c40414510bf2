// The straight quotes of a program's message written with its conversions (« file-ignored
// "%s: type de fichier inconnu, fichier ignoré" », « "%d octets lus" »): the string is the
// program's, and its quotes are code, not missing French quotation marks. Only the quotes are
// taken: what lies between them is left to the other readers. A conversion is « % », optional
// flags, width, precision and length, and one conversion letter that no other letter follows
// (« %s: », « %-10lu »); « 50 % » or « "%Mmax" » are none.
//
// Quoted spans over each quote alone, sorted by start. Pure function; safe to call from
// several threads at once.
#ifndef ELVARIN_PROSE_CODE_FORMAT_STRING_QUOTES_H_
#define ELVARIN_PROSE_CODE_FORMAT_STRING_QUOTES_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

std::vector<CodeSpan> format_string_quotes(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_FORMAT_STRING_QUOTES_H_
