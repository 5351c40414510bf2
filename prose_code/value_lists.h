// Lists of short codes in straight quotes that a sentence gives as the values an argument
// takes: « texte1 doit prendre l'une des valeurs suivantes : "ATS", "BEF", "CYP" et "DEM" ».
// Acronyms alone name things (« les licences "GPL", "BSD" et "MIT" », French quotation marks
// are then due); announced as values or codes, the list is code the program reads as written.
//
// Pure functions; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_VALUE_LISTS_H_
#define ELVARIN_PROSE_CODE_VALUE_LISTS_H_

#include <cstddef>
#include <string_view>

namespace elvarin::prose_code {

// A list of values names at least this many: two acronyms are too few to tell.
inline constexpr std::size_t kMinValueListItems = 3;

// Whether the sentence that ends `before` (the text of the paragraph before the list's first
// quote) announces values or codes: « les valeurs possibles sont », « l'un des codes : ».
bool announces_values(std::string_view before);

// Two codes are values when the plural value word stands right before them.
inline constexpr std::size_t kMinNamedValues = 2;

// Whether a plural value word ends `before`, maybe followed by « par défaut »: the strings
// listed after it are the values it names (« les valeurs par défaut "VRAI" ou "FAUX" »).
bool names_values(std::string_view before);

// A code in capitals: two to eight ASCII capital letters (« ASC », « VRAI »).
bool capital_code(std::string_view inner);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_VALUE_LISTS_H_
