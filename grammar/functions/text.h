// Small text transformations of the rules: pattern substitution, ligatures, inclusive
// writing. Pure functions.
#ifndef ELVARIN_GRAMMAR_FUNCTIONS_TEXT_H_
#define ELVARIN_GRAMMAR_FUNCTIONS_TEXT_H_

#include <string>
#include <string_view>

#include "grammar/pattern.h"

namespace elvarin::grammar::functions {

// `text` with every successive non-overlapping match of `pattern` replaced by `tmpl`
// filled with that match's groups (Caps::expand). No match: the text unchanged.
std::string re_sub(const Pat& pattern, std::string_view tmpl, std::string_view text);

// The letters of one typographic ligature (U+FB00 to U+FB06: "ff" "fi" "fl" "ffi" "ffl"
// "ft" "st"); any other text gives "_".
std::string undo_ligature(std::string_view text);

// Full Unicode lower and upper case (no language rules; final sigma in context).
std::string lower(std::string_view text);
std::string upper(std::string_view text);

// "(", ")", ".", "/", U+2013, U+2014 and U+2022 written as the middle dot U+00B7, then
// "èr·" as "er·" and "ÈR·" as "ER·".
std::string normalize_inclusive_writing(std::string_view text);

// Whether `word` is one of the words of `list`, written as the rules write word lists:
// "|de|du|des|" (a bar before and after every word). Exact match, case included.
bool in_bar_list(std::string_view list, std::string_view word);

}  // namespace elvarin::grammar::functions

#endif  // ELVARIN_GRAMMAR_FUNCTIONS_TEXT_H_
