// Fixed tables of French spellings that may stand for one another, for the suggestion
// search, and the character-pair weights of its scoring distance.
//
// Every table is a match over its key built into the code: no file, no allocation, no
// initialisation. Keys are exact (code points, bytes; case matters); a key that is not in
// a table gives no answer. The order inside each list is the order the search tries them.
#ifndef ELVARIN_SPELL_CHAR_PLAYER_H_
#define ELVARIN_SPELL_CHAR_PLAYER_H_

#include <optional>
#include <span>
#include <string_view>

namespace elvarin::spell {

// Spellings as character sequences, in the order they are tried.
using Replacements = std::span<const std::u32string_view>;

namespace char_player_data {

// Characters read in place of `c` at no cost (the answer holds `c` itself).
std::optional<std::u32string_view> d1to1(char32_t c);

// Substitution weight (below 1) of `b` written for `a`, when the pair has one.
std::optional<double> d_distance_between_chars(char32_t a, char32_t b);

// Other spellings of a two-character spelling ("ph" → "f").
Replacements d2tox(std::u32string_view two);

// Longer endings for a two-character word ending ("ai" → "aient", "ais", "et").
Replacements d_final2(std::u32string_view two);

// Longer endings for the last character of a word ("e" → "et", "er", …).
Replacements d_final1(char32_t c);

}  // namespace char_player_data

namespace char_player {

// 0 for equal characters, the table's weight for a listed pair, else 1. Directional.
double distance_between_chars(char32_t a, char32_t b);

// Spellings of two or three characters for `cur` ("t" → "tt", "th"), none for a consonant
// that already has a consonant beside it. An absent neighbour is no consonant.
Replacements get_1tox_replacement(std::optional<char32_t> prev, char32_t cur, std::optional<char32_t> next);

}  // namespace char_player

}  // namespace elvarin::spell

#endif  // ELVARIN_SPELL_CHAR_PLAYER_H_
