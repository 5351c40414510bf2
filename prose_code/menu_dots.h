// Dots that end the label of a menu entry or a button in a program's help (« Choisissez
// Insertion - Diagramme... », « Options...- LibreOffice », « le bouton Détails... de la
// section », « Cliquez sur Exporter... », « l'entrée "Autres formats..." », a paragraph that is
// only a command: « Rechercher... »). The label is written as the interface shows it, so the
// rule of the ellipsis sign would wrongly ask for « … ».
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_MENU_DOTS_H_
#define ELVARIN_PROSE_CODE_MENU_DOTS_H_

#include <string_view>
#include <vector>

#include "common/mark_cursor.h"
#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The Key spans of those dots in `paragraph`, sorted by start.
// The label's opener is looked for a short way back from each ellipsis; `work`, when given,
// counts the bytes read.
std::vector<CodeSpan> menu_dots(const Paragraph& paragraph, SearchWork* work = nullptr);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_MENU_DOTS_H_
