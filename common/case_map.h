// Full Unicode case mappings of UTF-8 text (root locale, final sigma included), with an
// ASCII fast path. Callable from any thread.
#ifndef ELVARIN_COMMON_CASE_MAP_H_
#define ELVARIN_COMMON_CASE_MAP_H_

#include <string>
#include <string_view>

namespace elvarin::case_map {

std::string lower(std::string_view text);
std::string upper(std::string_view text);
// The full title-case mapping of one character given as text (ß → "Ss", ǆ → ǅ).
std::string title(std::string_view one_char);

}  // namespace elvarin::case_map

#endif  // ELVARIN_COMMON_CASE_MAP_H_
