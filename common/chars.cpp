/*
 * Answers character questions from ASCII ranges first and ICU properties beyond them, and reads
 * characters out of UTF-8 text. The text functions use the decoder for valid input, so callers
 * must validate the bytes beforehand.
 */
#include "common/chars.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "common/utf8.h"

namespace elvarin {

bool is_upper(char32_t c) { return (c >= 'A' && c <= 'Z') || u_isUUppercase(static_cast<UChar32>(c)); }

bool is_lower(char32_t c) { return (c >= 'a' && c <= 'z') || u_isULowercase(static_cast<UChar32>(c)); }

bool is_alphabetic(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return u_isUAlphabetic(static_cast<UChar32>(c));
}

bool is_alphanumeric(char32_t c) {
  if (c < 0x80) return is_alphabetic(c) || (c >= '0' && c <= '9');
  // The mask covers every number category, so "²" passes here although is_digit(), limited to
  // decimal digits, refuses it.
  return is_alphabetic(c) || (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_N_MASK) != 0;
}

bool is_digit(char32_t c) { return (c >= '0' && c <= '9') || (c >= 0x80 && u_isdigit(static_cast<UChar32>(c))); }

bool is_latin(char32_t c) {
  if (c < 0x80) return is_alphabetic(c);
  UErrorCode error = U_ZERO_ERROR;
  // The error is tested after the call, since && evaluates its left side first.
  return uscript_getScript(static_cast<UChar32>(c), &error) == USCRIPT_LATIN && U_SUCCESS(error);
}

bool is_format(char32_t c) { return c >= 0x80 && u_charType(static_cast<UChar32>(c)) == U_FORMAT_CHAR; }

std::optional<char32_t> first_char(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return utf8::decode_valid(text, 0).cp;
}

std::optional<char32_t> last_char(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // Steps back from the end to the last character's first byte, as it may span several bytes.
  return utf8::decode_valid(text, utf8::previous_start(text, text.size())).cp;
}

bool is_one_of(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

bool starts_upper(std::string_view text) {
  const auto c = first_char(text);
  return c && is_upper(*c);
}

std::u32string code_points(std::string_view text) {
  std::u32string out;
  // The byte count is an upper bound: "été" has five bytes for three characters, so the string
  // never regrows.
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const auto d = utf8::decode_valid(text, pos);
    out.push_back(d.cp);
    pos += d.len;
  }
  return out;
}

}  // namespace elvarin
