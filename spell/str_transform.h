// Text transforms of the word-graph look-up: spelling normalisation and the decoding of
// stemming codes (word form + code → lemma); and those of the suggestion search: word
// folding and edit distances over characters. Arguments are valid UTF-8; pure functions.
#ifndef ELVARIN_SPELL_STR_TRANSFORM_H_
#define ELVARIN_SPELL_STR_TRANSFORM_H_

#include <cstdint>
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

// --- Suggestion search ---

// Runs of three or more equal characters shortened to two ("beauuuu" → "beauu"); runs of
// line feeds stay whole.
std::string clean_word(std::string_view word);

// Rough accent-free, sound-alike form: lower case, accents and apostrophes folded,
// repetitions shrunk (only "ee" survives), then "eau"/"au" → "o", "ei" → "e", "ai" → "ei",
// "ph" → "f" ("Maison" → "meison", "Neige" → "nege").
std::string simplify_word(std::string_view word);
// The same as characters.
std::u32string simplify_word_chars(std::string_view word);
// The same into `out`, whose storage is reused: one search simplifies each of its candidates.
void simplify_word_chars(std::string_view word, std::u32string& out);

// sift4 approximate edit distance; a mismatch looks up to `max_offset` characters ahead.
std::uint64_t distance_sift4_chars(std::u32string_view s1, std::u32string_view s2, std::int64_t max_offset);

// Restricted Damerau-Levenshtein distance whose substitution and transposition costs are
// the directional character weights of the suggestion tables ("à" for "a" costs 0.1);
// unit weights when either sequence is longer than 40. `s1` is the word as typed.
double distance_damerau_levenshtein_x_chars(std::u32string_view s1, std::u32string_view s2);

// The same distance with unit weights whatever the characters: a swap of two letters
// costs 1, a look-alike letter as much as any other.
std::uint64_t distance_damerau_levenshtein_chars(std::u32string_view s1, std::u32string_view s2);

// ASCII digits as superscripts ("m2" → "m²"); other digits unchanged.
std::string numbers_to_exponent(std::string_view text);

}  // namespace elvarin::spell::str_transform

#endif  // ELVARIN_SPELL_STR_TRANSFORM_H_
