// The readers of code written as words of their own: options, paths, file names, settings,
// variables, identifiers, calls, links, patterns, key letters (code_words); text in backquotes;
// a quoted string sent to a file or a pipe; signs named as keys or characters; strings in
// quotes that hold code; lower-case words the dictionary does not know.
//
// Each takes the paragraph and returns the spans it marks, in the order met; the spans found
// before it are read from `Paragraph::found`. Pure functions; safe to call from several
// threads at once.
#ifndef ELVARIN_PROSE_CODE_CODE_WORDS_H_
#define ELVARIN_PROSE_CODE_CODE_WORDS_H_

#include <vector>

#include "prose_code/code_span.h"

namespace elvarin::prose_code {

// Words that are code by their form, after the quoting of a call or a formula is taken in;
// words inside spans found before are skipped.
std::vector<CodeSpan> code_words(const Paragraph& paragraph);

// Text in backquotes on one line; the backquotes of spans found before (the quote markup of a
// manual page) are theirs.
std::vector<CodeSpan> backquoted_code(const Paragraph& paragraph);

// echo "texte" >fichier: the string before a redirection found before.
std::vector<CodeSpan> redirected_strings(const Paragraph& paragraph);

// A sign alone named as a key or a character (« la touche + », « l’option -- »), or coordinated
// with a key letter found before (« tapez q ou . », and the letter after « tapez . ou »); the
// first of two signs glued to a modifier key (« Ctrl;. »).
std::vector<CodeSpan> named_signs(const Paragraph& paragraph);

// The code strings of `code_strings` that no span found before blocks: "$HOME" stays a
// variable.
std::vector<CodeSpan> free_code_strings(const Paragraph& paragraph);

// Lower-case word tokens that the paragraph's known-word function rejects, outside the spans
// found before.
std::vector<CodeSpan> unknown_words(const Paragraph& paragraph);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_CODE_WORDS_H_
