/*
 * Asks ICU for the Alphabetic property of characters beyond ASCII.
 */
#include "quebec/chars.h"

#include <unicode/uchar.h>

namespace elvarin::quebec::chars {

bool is_alphabetic_slow(char32_t c) { return u_isUAlphabetic(static_cast<UChar32>(c)) != 0; }

}  // namespace elvarin::quebec::chars
