// Small word comparisons and rewrites of the spelling findings.
#ifndef ELVARIN_CORE_WORD_EDITS_H_
#define ELVARIN_CORE_WORD_EDITS_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace elvarin::core {

// The candidate with its first character in upper case (full mapping, possibly several
// characters) when the model's first character is upper case; else an unchanged copy.
std::string match_initial_case(std::string_view model, std::string_view candidate);

// Compared character by character: one deletion, or one substitution, turns one word into
// the other (a swap of neighbours is two differences; equal words are not one edit apart).
bool edit_distance_is_one(std::string_view a, std::string_view b);

// The number of insertions, deletions, substitutions and swaps of neighbours that turn one
// word into the other, character by character (optimal string alignment).
std::size_t edit_distance(std::string_view a, std::string_view b);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_WORD_EDITS_H_
