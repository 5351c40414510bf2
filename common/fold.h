// Accent and case folding: the form of a word that ignores its accents, its case, the
// ligatures œ and æ and the form of its apostrophe, on the Unicode data of ICU. Two words
// that differ only in those fold to the same text (« Élève », « eleve », « e\u0301le\u0300ve »).
//
// Each character is folded alone: canonical decomposition, combining marks dropped, ’ ‘ ′ ʼ
// written ', œ Œ æ Æ written oe and ae, every other character replaced by its own full
// lower-case mapping (no context rule). Ill-formed UTF-8 bytes read as U+FFFD.
// Pure functions; safe to call from several threads at once.
#ifndef ELVARIN_COMMON_FOLD_H_
#define ELVARIN_COMMON_FOLD_H_

#include <string>
#include <string_view>

namespace elvarin::fold {

// The folded form of `text`, as UTF-8.
std::string folded(std::string_view text);

// Appends the folded form of the one character `c` (none for a combining mark, two for œ).
// ASCII and the Latin letters up to U+024F are read from a table made once from ICU.
void append_folded(char32_t c, std::u32string& out);

}  // namespace elvarin::fold

#endif  // ELVARIN_COMMON_FOLD_H_
