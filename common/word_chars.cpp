/*
 * Three tests of word membership, each built on the one before, so a change to is_word_char
 * reaches all three.
 */
#include "common/word_chars.h"

#include "common/pystr.h"

namespace elvarin {

bool is_word_char(char32_t c) { return pystr::char_isword(c); }

bool is_word_letter(char32_t c) { return (c != U'_' && is_word_char(c)) || (c >= 0x300 && c <= 0x36F); }

bool grows_word(char32_t c) { return c == U'\'' || c == U'’' || c == U'-' || is_word_letter(c); }

}  // namespace elvarin
