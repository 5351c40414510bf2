// Character stepping over UTF-8 that may be ill-formed (internal to the regional lexicon).
#ifndef ELVARIN_QUEBEC_CHARS_H_
#define ELVARIN_QUEBEC_CHARS_H_

#include <cstddef>
#include <string_view>

#include "common/utf8.h"

namespace elvarin::quebec::chars {

// The character at `pos`; an ill-formed byte reads as U+FFFD of length 1.
inline utf8::Decoded at(std::string_view text, std::size_t pos) {
  if (auto d = utf8::decode(text, pos)) return *d;
  return {utf8::kReplacement, 1};
}

bool is_space(char32_t c);       // White_Space property
bool is_alphabetic(char32_t c);  // Alphabetic property

}  // namespace elvarin::quebec::chars

#endif  // ELVARIN_QUEBEC_CHARS_H_
