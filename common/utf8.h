// UTF-8 validation, decoding and lossy repair.
#ifndef ELVARIN_COMMON_UTF8_H_
#define ELVARIN_COMMON_UTF8_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

// One decoded character and the number of bytes it took.
struct Decoded {
  char32_t cp;
  std::size_t len;  // 1..4
};

// Decodes the character at `pos`. Invalid or truncated input gives nullopt.
std::optional<Decoded> decode(std::string_view text, std::size_t pos);

// Decodes the character at `pos` of text already known to be valid UTF-8.
inline Decoded decode_valid(std::string_view text, std::size_t pos) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data()) + pos;
  unsigned char c = s[0];
  if (c < 0x80) return {c, 1};
  if (c < 0xE0) return {static_cast<char32_t>(((c & 0x1F) << 6) | (s[1] & 0x3F)), 2};
  if (c < 0xF0) return {static_cast<char32_t>(((c & 0x0F) << 12) | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F)), 3};
  return {static_cast<char32_t>(((c & 0x07) << 18) | ((s[1] & 0x3F) << 12) | ((s[2] & 0x3F) << 6) | (s[3] & 0x3F)), 4};
}

// Length in bytes of the sequence that a valid lead byte starts.
inline std::size_t sequence_length(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// Byte offset of the start of the character that ends at `pos` (valid text, pos > 0).
inline std::size_t previous_start(std::string_view text, std::size_t pos) {
  do {
    --pos;
  } while (pos > 0 && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80);
  return pos;
}

// Appends the UTF-8 encoding of `cp` (a Unicode scalar value).
void append(std::string& out, char32_t cp);
std::string encode(char32_t cp);

// Whether `text` is well-formed UTF-8 (no surrogates, no overlong forms, at most U+10FFFF).
bool is_valid(std::string_view text);

// Offset of the first ill-formed byte, or nullopt when the text is valid.
std::optional<std::size_t> first_invalid(std::string_view text);

// Replaces each maximal ill-formed subpart with U+FFFD (the Unicode recommended practice).
std::string decode_lossy(std::string_view bytes);

// Number of characters of valid UTF-8 text.
std::size_t count_chars(std::string_view text);

// The first `max_chars` characters of valid UTF-8 text (all of it when it is shorter);
// views `text`. Reads no further than the characters it keeps.
std::string_view first_chars(std::string_view text, std::size_t max_chars);

// Character offsets of byte offsets in one text, each found in bounded time: the count at
// every kStep-th byte is kept, so a look-up counts at most kStep bytes. Views the text,
// which must outlive it.
class CharIndex {
 public:
  static constexpr std::size_t kStep = 4096;

  explicit CharIndex(std::string_view text);
  std::string_view text() const { return text_; }
  // count_chars(text.substr(0, byte)), `byte` clamped to the text.
  std::size_t chars_before(std::size_t byte) const;

 private:
  std::string_view text_;
  std::vector<std::size_t> at_step_;  // at_step_[k]: characters before byte (k + 1) * kStep
};

// Whether every byte is ASCII.
bool is_ascii(std::string_view text);

}  // namespace elvarin::utf8

#endif  // ELVARIN_COMMON_UTF8_H_
