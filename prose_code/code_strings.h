// Strings in straight double quotes that hold code rather than French: option values and
// format letters (« "r" », « "ul" »), digits and dates (« "0" », « "25-01-2001" »), formulas,
// expressions and identifiers (« "x+yi" », « "LHS = RHS" », « "Tableau1.A1:E4" », « "SheetY" »,
// « "&H" »), lower-case words after a word that announces a value or after « = », « | » or « { »
// (« la valeur "vrai" », « de type "contents" », « conversion = "double" ») with the strings
// listed after one of them (« "l", "i", "s" ou "d" »), the strings a formula example returns or
// holds (« =ASC("LibreOffice") renvoie la chaîne "LibreOffice" »), and every string of a
// paragraph that holds nothing else (a table cell: « "mn" ; "min" », « "Glass"(2) »), the words
// a search pattern matches (« correspond à la fois à "biais" et "bras" »), an argument after a
// method name (« CreateScriptService "Document" ») and the names of an SQL statement (« SELECT
// "Adresse" FROM "biblio" ») and a one-word test string of a search or a criterion (« les
// cellules de A2:A6 commençant par "crayon" », « le critère "Dupont" »). The typography rules would
// ask French quotation marks for them; a French label in quotes (« le style "Titre" ») stays
// theirs.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_CODE_STRINGS_H_
#define ELVARIN_PROSE_CODE_CODE_STRINGS_H_

#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// The code strings of a paragraph, quotes included, as Quoted spans sorted by start.
std::vector<CodeSpan> code_strings(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_CODE_STRINGS_H_
