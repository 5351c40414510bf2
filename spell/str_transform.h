// Text transforms of the word-graph look-up: spelling normalisation and the decoding of
// stemming codes (word form + code → lemma). Arguments are valid UTF-8; pure functions.
#ifndef ELVARIN_SPELL_STR_TRANSFORM_H_
#define ELVARIN_SPELL_STR_TRANSFORM_H_

#include <string>
#include <string_view>

namespace elvarin::spell::str_transform {

// Latin ligatures expanded ("ﬁ" → "fi", "ﬅ" → "ft"), "'" → "’", "ſ" → "s", then NFC.
// Plain ASCII without an apostrophe comes back unchanged without any work.
std::string spelling_normalization(std::string_view text);

// Suffix code: first character = number of characters to cut (its code point − 48), the
// rest is appended. "0" keeps the word; ("chantâmes", "5er") → "chanter".
std::string change_word_with_suffix_code(std::string_view word, std::string_view code);

// Affix code "P/S": P cuts at the start and prepends, S cuts at the end and appends, each
// in the suffix-code manner. A code without "/" is the lemma itself.
std::string change_word_with_affix_code(std::string_view word, std::string_view code);

}  // namespace elvarin::spell::str_transform

#endif  // ELVARIN_SPELL_STR_TRANSFORM_H_
