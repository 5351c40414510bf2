// Single words of the regional list that a paragraph uses in English, in code or as a name
// rather than in French: « Cell Array », « Fonction Fix » (names), « round trip time », « It
// allows multiple input ports. » (English), « la procédure dispatch », « le champ bin », « la
// procédure de distribution dispatch », « les systèmes de fichiers fuse » (names of code),
// « les valeurs de timer », « les valeurs on et off », « -w deadline », « none, off Ne
// jamais… » (values), « 010 8 08 BS » (a row of a table of codes), « ;"Weekend") » (a string of a formula),
// « ld-linux.so » (a file), « arrière-plan (background) » (a gloss). An anglicism or a familiar
// word is only one inside French (« le bouton est off », « le service de dispatch »).
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_QUEBEC_FOREIGN_USE_H_
#define ELVARIN_QUEBEC_FOREIGN_USE_H_

#include <cstddef>
#include <span>
#include <string_view>

#include "quebec/annotation.h"

namespace elvarin::quebec {

// Whether tokens[i] stands in English text, in code or as a name. `code` are the paragraph's
// code spans, sorted and never overlapping.
bool foreign_use(std::string_view paragraph, std::span<const WordToken> tokens, std::size_t i,
                 std::span<const ByteSpan> code);

}  // namespace elvarin::quebec

#endif  // ELVARIN_QUEBEC_FOREIGN_USE_H_
