// Byte tests for the ASCII letters and digits that code, options and markup are written with,
// ASCII case mapping, and a look-up in a short fixed word list. French letters outside ASCII are never matched
// but by word_byte(): callers use them to tell code from prose.
//
// Pure functions; safe to call from several threads at once.
#ifndef ELVARIN_COMMON_ASCII_H_
#define ELVARIN_COMMON_ASCII_H_

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

namespace elvarin::ascii {

constexpr bool digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool lower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool upper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool letter(char c) { return lower(c) || upper(c); }
constexpr bool alnum(char c) { return letter(c) || digit(c); }
// A byte of a name in code (« max_len », « x86 »): an ASCII letter, a digit or « _ ».
constexpr bool identifier(char c) { return alnum(c) || c == '_'; }
// An ASCII letter or any byte of a character beyond ASCII (« é »): a byte of a word, whatever
// its language.
constexpr bool word_byte(char c) { return letter(c) || static_cast<unsigned char>(c) >= 0x80; }

// "A"–"Z" in lower case; every other character (byte or code point) as it is.
template <std::integral Char>
constexpr Char to_lower(Char c) {
  return c >= Char{'A'} && c <= Char{'Z'} ? static_cast<Char>(c + ('a' - 'A')) : c;
}
// "a"–"z" in upper case; every other character (byte or code point) as it is.
template <std::integral Char>
constexpr Char to_upper(Char c) {
  return c >= Char{'a'} && c <= Char{'z'} ? static_cast<Char>(c - ('a' - 'A')) : c;
}
// A copy of `s` with "A"–"Z" in lower case; the other bytes (UTF-8 included) kept.
inline std::string to_lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = to_lower(c);
  return out;
}

// Whether `s` is one of the words of `list`.
template <std::size_t N>
constexpr bool one_of(const std::array<std::string_view, N>& list, std::string_view s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

}  // namespace elvarin::ascii

#endif  // ELVARIN_COMMON_ASCII_H_
