// The Unicode White_Space property, with an ASCII fast path.
#ifndef ELVARIN_COMMON_WHITE_SPACE_H_
#define ELVARIN_COMMON_WHITE_SPACE_H_

namespace elvarin {

bool is_white_space_slow(char32_t c);

inline bool is_white_space(char32_t c) {
  if (c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r');
  return is_white_space_slow(c);
}

}  // namespace elvarin

#endif  // ELVARIN_COMMON_WHITE_SPACE_H_
