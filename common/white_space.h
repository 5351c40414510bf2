// The Unicode White_Space property, with an ASCII fast path, and the text helpers built on it.
// The helpers take any bytes: a byte that is not UTF-8 counts as a character that is not white
// space. Results view the text given; nothing is allocated but the split list.
#ifndef ELVARIN_COMMON_WHITE_SPACE_H_
#define ELVARIN_COMMON_WHITE_SPACE_H_

#include <string_view>
#include <vector>

#include "common/lifetimebound.h"

namespace elvarin {

bool is_white_space_slow(char32_t c);

inline bool is_white_space(char32_t c) {
  if (c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r');
  return is_white_space_slow(c);
}

// `text` without the white space at both ends.
std::string_view trim_white_space(std::string_view text ELVARIN_LIFETIMEBOUND);
// `text` without the white space at its end.
std::string_view trim_white_space_end(std::string_view text ELVARIN_LIFETIMEBOUND);
// Only white space, or empty.
bool is_blank(std::string_view text);
// The maximal runs of characters that are not white space, in order.
std::vector<std::string_view> split_white_space(std::string_view text ELVARIN_LIFETIMEBOUND);

}  // namespace elvarin

#endif  // ELVARIN_COMMON_WHITE_SPACE_H_
