#include "spell/word_classes.h"

#include <unicode/uchar.h>

// word_class(), word_letters_class() and digit_class() are written at build time
// (tools/word_classes).

namespace elvarin::spell::word_classes {

bool is_space(char32_t c) {
  if (c <= 0x20) return (c >= 0x9 && c <= 0xD) || c >= 0x1C;
  return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
         c == 0x202F || c == 0x205F || c == 0x3000;
}

bool is_digit(char32_t c) {
  if (c < 0x80) return c >= '0' && c <= '9';
  return u_charType(static_cast<UChar32>(c)) == U_DECIMAL_DIGIT_NUMBER;
}

}  // namespace elvarin::spell::word_classes
