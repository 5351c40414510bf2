// Signs that belong to a command line or a synopsis written in French prose: the ellipsis of
// a repeated argument (« cp [OPTION]... SOURCE... », « grep -e MOTIF ... »), a lone « - » or
// « -- » standing as an argument between two pieces of code (« cat FICHIER1 - FICHIER2 »,
// « su --pty - nom_utilisateur -c »), the options « -? » and « -! » before another option,
// and a string in straight quotes given as an option's value (« -X "caractères" »). The
// typography rules would read them as the sentence's own dashes, dots and quotes.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_COMMAND_LINE_SIGNS_H_
#define ELVARIN_PROSE_CODE_COMMAND_LINE_SIGNS_H_

#include <span>
#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The spans of such signs in a paragraph, given the code spans found in it so far (sorted
// or not); the result does not overlap them and is sorted by start.
std::vector<CodeSpan> command_line_signs(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_COMMAND_LINE_SIGNS_H_
