// The straight double quote written for inches after a number: « Fichiers de périphérique
// 5.25" double densité », « les disquettes 8" plus anciennes ». The typography rules would ask
// for a French closing quotation mark. Only a quote that has no partner in the paragraph is
// taken, glued to the number and followed by a word: « la valeur "3" » stays quoted text.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_INCH_MARKS_H_
#define ELVARIN_PROSE_CODE_INCH_MARKS_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The Pattern span of the number and its mark, or nothing.
std::vector<CodeSpan> inch_marks(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_INCH_MARKS_H_
