// Character-class texts shared by the tokenizer and the French lexicographer.
//
// Each text is the inside of a bracket expression: code points written "\x{HEX}" (upper-case
// hexadecimal, no leading zeros), alone or as a range "\x{A}-\x{B}", in ascending order. The
// word and digit classes come from the Unicode data of the ICU library the build links (ICU 72:
// Unicode 15.0), so they agree with pystr::char_isword: tools/word_classes writes them at build
// time (spell/word_classes_from_icu.h), and the functions return views of constants of the
// program, safe on any thread.
#ifndef ELVARIN_SPELL_WORD_CLASSES_H_
#define ELVARIN_SPELL_WORD_CLASSES_H_

#include <string_view>

namespace elvarin::spell::word_classes {

// Letters (Lu, Ll, Lt, Lm, Lo), numbers (Nd, Nl, No) and "_".
std::string_view word_class();

// The letters of words: the word class without "_", plus the combining diacritical marks
// U+0300-U+036F (the word class and those marks, intersected with "not _", written out).
std::string_view word_letters_class();

// Decimal digits (Nd).
std::string_view digit_class();

// The 29 space characters that separate tokens, no-break spaces included.
inline constexpr std::string_view kSpaceClass =
    "\\x{9}-\\x{D}\\x{1C}-\\x{20}\\x{85}\\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}-\\x{2029}"
    "\\x{202F}\\x{205F}\\x{3000}";

// Membership tests that agree with the texts above.
bool is_space(char32_t c);
bool is_digit(char32_t c);

}  // namespace elvarin::spell::word_classes

#endif  // ELVARIN_SPELL_WORD_CLASSES_H_
