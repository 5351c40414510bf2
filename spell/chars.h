// Conversions between UTF-8 text and character sequences, for the code that works on
// characters (the suggestion search and its distances).
#ifndef ELVARIN_SPELL_CHARS_H_
#define ELVARIN_SPELL_CHARS_H_

#include <string>
#include <string_view>

#include "common/utf8.h"

namespace elvarin::spell {

// The characters of valid UTF-8 text, into `out` (its storage reused).
inline void to_chars(std::string_view text, std::u32string& out) {
  out.clear();
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto [c, len] = utf8::decode_valid(text, i);
    out.push_back(c);
    i += len;
  }
}

inline std::u32string to_chars(std::string_view text) {
  std::u32string out;
  to_chars(text, out);
  return out;
}

// Appends the UTF-8 form of `chars` to `out`.
inline void append_chars(std::string& out, std::u32string_view chars) {
  for (char32_t c : chars) utf8::append(out, c);
}

inline std::string from_chars(std::u32string_view chars) {
  std::string out;
  out.reserve(chars.size());
  append_chars(out, chars);
  return out;
}

}  // namespace elvarin::spell

#endif  // ELVARIN_SPELL_CHARS_H_
