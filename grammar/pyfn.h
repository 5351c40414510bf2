// Character-indexed string helpers of the grammar rules.
//
// Slices never fail: an absent start is 0, an absent end the length, a negative index
// counts from the end, and both are clamped. Case follows the Unicode properties (upper:
// Uppercase, lower: Lowercase, title: category Lt). Arguments are valid UTF-8; every
// function is pure and callable from any thread.
#ifndef ELVARIN_GRAMMAR_PYFN_H_
#define ELVARIN_GRAMMAR_PYFN_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/lifetimebound.h"

namespace elvarin::grammar::pyfn {

using Index = std::optional<std::int64_t>;

// Slice between two character positions.
std::string_view char_slice(std::string_view text ELVARIN_LIFETIMEBOUND, Index start, Index end = std::nullopt);
// Slice between two byte positions; a position inside a character moves to the next one.
std::string_view byte_slice(std::string_view text ELVARIN_LIFETIMEBOUND, Index start, Index end = std::nullopt);

bool py_isupper(std::string_view text);  // an upper-case letter, no lower or title case
bool py_islower(std::string_view text);  // a lower-case letter, no upper or title case
bool py_istitle(std::string_view text);  // "Le Chat", "L'Été"
bool py_isdigit(std::string_view text);  // digits only ("12³"), fractions and numerals excluded

// Every non-overlapping `old` replaced, left to right; an empty `old` inserts `repl`
// before every character and at the end.
std::string py_replace(std::string_view text, std::string_view old, std::string_view repl);
// Without the trailing characters that occur in `chars`.
std::string_view py_rstrip_chars(std::string_view text ELVARIN_LIFETIMEBOUND, std::string_view chars);

// A word and its byte offset in the text searched.
struct WordAt {
  std::size_t start = 0;
  std::string word;
  bool operator==(const WordAt&) const = default;
};

// The word after one or more spaces right at byte position `pos`.
std::optional<WordAt> nextword1(std::string_view text, std::int64_t pos);
// The word right before one or more spaces that end at byte position `pos`.
std::optional<WordAt> prevword1(std::string_view text, std::int64_t pos);

}  // namespace elvarin::grammar::pyfn

#endif  // ELVARIN_GRAMMAR_PYFN_H_
