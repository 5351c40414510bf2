// Short code tokens whose signs are read as punctuation otherwise: key chords written with a
// modifier and a hyphen (« M-- crée un argument négatif », « C-x », « Contrôle-Y », not the
// imperative « contrôle-y ») and drive letters before a comma (« le premier disque dur C:, le
// deuxième D: »). Only one key or one letter after the modifier or before the colon: « M-x »
// is a chord, « C-3PO » and « Meta-données » are not.
//
// Spans (Key for chords, Path for drives) sorted by start, over the paragraph given. Pure
// function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_SHORT_CODE_TOKENS_H_
#define ELVARIN_PROSE_CODE_SHORT_CODE_TOKENS_H_

#include <span>
#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

std::vector<CodeSpan> short_code_tokens(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_SHORT_CODE_TOKENS_H_
