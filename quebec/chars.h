// Character stepping over UTF-8 that may be ill-formed (internal to the regional lexicon).
#ifndef ELVARIN_QUEBEC_CHARS_H_
#define ELVARIN_QUEBEC_CHARS_H_

#include <cstddef>
#include <string_view>

#include "common/utf8.h"
#include "common/white_space.h"

namespace elvarin::quebec::chars {

// The character at `pos`; an ill-formed byte reads as U+FFFD of length 1.
inline utf8::Decoded at(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return {lead, 1};
  if (auto d = utf8::decode(text, pos)) return *d;
  return {utf8::kReplacement, 1};
}

bool is_alphabetic_slow(char32_t c);

// White_Space property.
inline bool is_space(char32_t c) { return is_white_space(c); }

// Alphabetic property.
inline bool is_alphabetic(char32_t c) {
  if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
  return is_alphabetic_slow(c);
}

}  // namespace elvarin::quebec::chars

#endif  // ELVARIN_QUEBEC_CHARS_H_
