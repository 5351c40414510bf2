// Character-indexed string helpers with the semantics of Python strings.
//
// Positions and lengths count characters (Unicode scalar values), negative indexes count
// from the end, and case follows the Unicode full case mappings without language rules.
// Arguments are valid UTF-8. Pure functions, callable from any thread.
#ifndef ELVARIN_COMMON_PYSTR_H_
#define ELVARIN_COMMON_PYSTR_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/lifetimebound.h"

namespace elvarin::pystr {

// Character classes.
bool char_isword(char32_t c);   // letters (L), numbers (N) and "_"
bool char_isalpha(char32_t c);  // letters (L)
bool char_isdigit(char32_t c);  // Numeric_Type Decimal or Digit
bool char_isupper(char32_t c);  // Uppercase property
bool char_islower(char32_t c);  // Lowercase property
bool char_istitle(char32_t c);  // general category Lt

// Appends the full title-case form of `c`.
void char_title(char32_t c, std::string& out);

bool first_isdigit(std::string_view text);
bool first_isupper(std::string_view text);
bool istitle(std::string_view text);
bool isupper(std::string_view text);

// Byte offset of the character with index `index`; the byte length past the end.
std::uint64_t byte_offset(std::string_view text, std::uint64_t index);

// Character index of the first occurrence of `needle`, -1 when absent, 0 for an empty needle.
std::int64_t find(std::string_view text, std::string_view needle);

// The characters from `start` (included) to `end` (excluded); negative values count from the end.
std::string_view slice(std::string_view text ELVARIN_LIFETIMEBOUND, std::optional<std::int64_t> start,
                       std::optional<std::int64_t> end = std::nullopt);

}  // namespace elvarin::pystr

#endif  // ELVARIN_COMMON_PYSTR_H_
