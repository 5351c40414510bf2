// Character tests the checks share (Unicode properties through ICU).
#ifndef ELVARIN_COMMON_CHARS_H_
#define ELVARIN_COMMON_CHARS_H_

#include <optional>
#include <string>
#include <string_view>

namespace elvarin {

bool is_upper(char32_t c);         // A to Z, or the Unicode Uppercase property
bool is_lower(char32_t c);         // a to z, or the Unicode Lowercase property
bool is_alphabetic(char32_t c);    // ASCII letters, or the Unicode Alphabetic property
bool is_alphanumeric(char32_t c);  // alphabetic, ASCII digits, or a Unicode number (N*)
bool is_digit(char32_t c);         // a decimal digit (general category Nd)
bool is_latin(char32_t c);         // a character of the Latin script
bool is_format(char32_t c);        // general category Cf: U+200B, U+2060, the soft hyphen, U+FEFF…

// First and last characters of valid UTF-8 text; nullopt for the empty text.
std::optional<char32_t> first_char(std::string_view text);
std::optional<char32_t> last_char(std::string_view text);

bool is_one_of(char32_t c, std::u32string_view set);

// The first character of the text is upper case (false for the empty text).
bool starts_upper(std::string_view text);

// The characters of valid UTF-8 text.
std::u32string code_points(std::string_view text);

}  // namespace elvarin

#endif  // ELVARIN_COMMON_CHARS_H_
