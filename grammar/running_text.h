// Whether a stretch of text between two sentence ends reads as a sentence or as the row after
// row of a table laid out on one line.
#ifndef ELVARIN_GRAMMAR_RUNNING_TEXT_H_
#define ELVARIN_GRAMMAR_RUNNING_TEXT_H_

#include <string_view>

namespace elvarin::grammar::text {

// The words of a span are its pieces between white space that hold a letter or a digit; a
// word of running text is one in lower case once the quotes, parentheses and punctuation
// around it are set aside, with « ’ », « ' » or « - » inside (« l’état », « peut-être »,
// « (octet, »). Written French is
// mostly such words; a character table (« 241 161 A1 ¡ POINT D'EXCLAMATION RENVERSÉ »), a
// list of function names (« fclose(3), fopen(3) ») or an option synopsis is not. A span
// reads as running text when at least half of its words are words of running text, or
// when it has no word (nothing then tells it from a sentence). Format characters (U+200B,
// U+2060, the soft hyphen…) are left out of the words. Valid UTF-8.
bool reads_as_running_text(std::string_view span);

}  // namespace elvarin::grammar::text

#endif  // ELVARIN_GRAMMAR_RUNNING_TEXT_H_
