// Numbers, standard references and units as the rules read and write them. Pure
// functions; spaces inserted are the no-break space U+00A0.
#ifndef ELVARIN_GRAMMAR_FUNCTIONS_NUMBERS_H_
#define ELVARIN_GRAMMAR_FUNCTIONS_NUMBERS_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace elvarin::grammar::functions {

// A non-negative decimal integer: white space around it, one leading "+" and "_" between
// digits allowed; anything else (a "-" included) or a value above 2^63 - 1 gives none.
std::optional<std::int64_t> py_int(std::string_view text);

// The text cut into groups of n characters from the right, joined by U+00A0.
std::string format_groups(std::string_view text, std::size_t n);

// "|"-joined spellings of a number as written in the sentence: grouped by three first
// (the decimals after a "," kept as they are); unless simple_only, then the binary
// grouping by four and the telephone-style groupings of nine- and ten-digit numbers.
std::string format_number(std::string_view text, bool simple_only);

// The standard reference at the start of the text ("NF EN ISO 9001") in normalised
// typography ("NF", U+00A0, "EN", U+00A0, "ISO", U+00A0, "9001"; "/" and "-" of the
// number as U+2011); the empty text when there is none.
std::string format_nf(std::string_view text);

// Whether the word may be the symbol of a unit ("kW", "m2", "µg"; not "km", "k").
bool mb_unit(std::string_view word);

}  // namespace elvarin::grammar::functions

#endif  // ELVARIN_GRAMMAR_FUNCTIONS_NUMBERS_H_
