// Lone letters that name the arguments of a function the paragraph documents: in « isascii()
// vérifie si c est un unsigned char » or « strspn() renvoie le nombre d'octets du segment
// initial de s constitué… », « c » and « s » are names, not « c’ » and « s’ » with their
// apostrophe lost. A paragraph is such a description when it holds a call written with its
// parentheses and no section number (« toupper() », « f(x, y) », not « dup(2) »). Only the
// letters French elides (c, d, j, l, m, n, s, t) are taken: the others are left to the rules
// that already read lone letters as names, and « a » and « y » are French words.
//
// Pure function; safe to call from several threads at once.
#ifndef ELVARIN_CORE_ARGUMENT_LETTERS_H_
#define ELVARIN_CORE_ARGUMENT_LETTERS_H_

#include <span>
#include <string_view>
#include <vector>

#include "core/code_spans.h"

namespace elvarin::core {

// The letters, as Identifier spans sorted by start, given the code spans found so far (the
// calls among them); empty when the paragraph holds no such call.
std::vector<CodeSpan> argument_letters(std::string_view paragraph, std::span<const CodeSpan> found);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_ARGUMENT_LETTERS_H_
