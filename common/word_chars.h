// What a word is made of, for the checker, the editor and the findings kept through an edit,
// so that they agree on where a word starts and ends.
//
// Pure functions on Unicode code points; safe to call from several threads at once.
#ifndef ELVARIN_COMMON_WORD_CHARS_H_
#define ELVARIN_COMMON_WORD_CHARS_H_

namespace elvarin {

// A letter or a number by general category (L, N), or "_": what names, links and addresses
// are made of, as "\w" of the checker's patterns reads it.
bool is_word_char(char32_t c);

// A letter, a number or a combining accent U+0300–U+036F (the accent of a decomposed « é »),
// never "_": what a word of prose is made of.
bool is_word_letter(char32_t c);

// A character that lengthens a word when typed against it: a word letter, or the "'", "’"
// and "-" that join the parts of « aujourd’hui » and « peut-être ».
bool grows_word(char32_t c);

}  // namespace elvarin

#endif  // ELVARIN_COMMON_WORD_CHARS_H_
