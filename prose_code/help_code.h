// The small pieces of code a program's help writes in its prose and that the other readers
// leave: dots naming a button (« le bouton ... »), the ellipsis of a statement (« For ...
// Next »), exponent codes (« E- E+ »), values in typeset quotation marks (« «v» ou «p» »),
// quoted option values (« --opt="a b" »), ranges of cells (« A1:A50 »), the dots of a menu
// entry's label (« Insertion - Diagramme... »), names of the interface before their relative
// (« la boîte de dialogue Ajouter des tables qui »), formulas alone on their line and the
// decimal codes of colours alone in a table cell. One entry for the code spans, so that each
// reader stays in its own file.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_HELP_CODE_H_
#define ELVARIN_PROSE_CODE_HELP_CODE_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The spans of those readers in `paragraph`, in no particular order; they may overlap.
std::vector<CodeSpan> help_code(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_HELP_CODE_H_
