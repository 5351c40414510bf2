// Byte tests for the ASCII letters and digits that code, options and markup are written with,
// and a look-up in a short fixed word list. French letters outside ASCII are never matched
// but by word_byte(): callers use them to tell code from prose.
//
// Pure functions; safe to call from several threads at once.
#ifndef ELVARIN_COMMON_ASCII_H_
#define ELVARIN_COMMON_ASCII_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace elvarin::ascii {

constexpr bool digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool lower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool upper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool letter(char c) { return lower(c) || upper(c); }
constexpr bool alnum(char c) { return letter(c) || digit(c); }
// An ASCII letter or any byte of a character beyond ASCII (« é »): a byte of a word, whatever
// its language.
constexpr bool word_byte(char c) { return letter(c) || static_cast<unsigned char>(c) >= 0x80; }

// Whether `s` is one of the words of `list`.
template <std::size_t N>
constexpr bool one_of(const std::array<std::string_view, N>& list, std::string_view s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

}  // namespace elvarin::ascii

#endif  // ELVARIN_COMMON_ASCII_H_
