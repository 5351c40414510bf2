// Full Unicode case mappings of UTF-8 text (root locale, final sigma included), with an
// ASCII fast path. Callable from any thread.
#ifndef ELVARIN_COMMON_CASE_MAP_H_
#define ELVARIN_COMMON_CASE_MAP_H_

#include <string>
#include <string_view>

namespace elvarin::case_map {

std::string lower(std::string_view text);
// Whether lower() leaves the character `c` as it is, wherever it stands: its simple
// lower-case mapping is itself, and no full mapping differs from that one in the root locale.
bool lower_keeps(char32_t c);
std::string upper(std::string_view text);
// The full title-case mapping of one character given as text (ß → "Ss", ǆ → ǅ).
std::string title(std::string_view one_char);

// Only the first character lower-cased, or upper-cased; the rest as it is. An ill-formed
// first byte counts as one character and is kept.
std::string lower_first(std::string_view text);
std::string upper_first(std::string_view text);

// The first character in its title-case form, the rest lower-cased with the whole text as
// context (final sigma): "éCOLE" → "École", "ǆUNGLA" → "ǅungla", "ßEN" → "Ssen".
std::string title_first_lower_rest(std::string_view text);
// The first character upper-cased with the full mapping, the rest lower-cased as above:
// "éCOLE" → "École", "ßEN" → "SSen".
std::string upper_first_lower_rest(std::string_view text);

}  // namespace elvarin::case_map

#endif  // ELVARIN_COMMON_CASE_MAP_H_
