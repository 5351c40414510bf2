// Code names and signs that a naming noun announces, read as French words otherwise: the C
// type of « les entiers long C » or « le type long double » (not « longs »), the exception of
// « L'exception inexact » (not « inexacte »), the built-in of « la commande interne local », the
// capability set of « l'ensemble effective », the system file of « le fichier issue », the
// names of signs given in parentheses (« les symboles inférieur (<) et supérieur (>) »), the
// signs of an escape sequence (« ESC $ ( C »), a sign named after « l'opérateur », « les
// préfixes », « les développements » or « le premier argument est » (« l'opérateur ,
// convertit », « les préfixes + et - », « les développements ^^ et ,, », « le premier argument
// est !, »), and a command named by a sign with its other name after it (« la commande .
// (source) »).
//
// Each noun takes only the names of its own kind, so a true agreement error after it stays
// (« les entiers long sont rares », « les options suivante », « une exception levé »); a C type
// after a noun other than « type » needs another C type or « C » after it. A sign that is
// sentence punctuation is taken only when it is a comma or a full stop and the sentence goes
// on after it, or in a list after another named sign (« $ et . »); after a plural noun only a
// list counts (« sept caractères - des zéros… » is an aside). After « la commande » a sign
// without its other name is left: it is mostly what the extraction of a document left of a
// lost name (« la commande , qui liste »).
//
// Identifier spans sorted by start, over the paragraph given. Pure function; safe to call from
// several threads at once.
#ifndef ELVARIN_PROSE_CODE_NAMED_CODE_WORDS_H_
#define ELVARIN_PROSE_CODE_NAMED_CODE_WORDS_H_

#include <span>
#include <string_view>
#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

std::vector<CodeSpan> named_code_words(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_NAMED_CODE_WORDS_H_
