/*
 * Validates, decodes, repairs and counts UTF-8. check_sequence alone decides what is well formed;
 * decode, first_invalid and decode_lossy build on it and differ in what they do with a bad
 * sequence. The counting and cutting functions trust their text to be valid and look only at lead
 * or continuation bits. CharIndex stores running counts so that a look-up need not count from the
 * start.
 */
#include "common/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace elvarin::utf8 {
namespace {

// Length of the well-formed prefix of a sequence at `pos`: returns the full length when the
// sequence is complete, or 0 with `bad` set to the maximal subpart to replace.
std::size_t check_sequence(std::string_view text, std::size_t pos, std::size_t& bad) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  const unsigned char c = s[pos];
  // Grows with each byte accepted: E2 82 followed by "A" ends with 2, while F0 80 stays at 1
  // because 80 is below the bound that F0 sets.
  bad = 1;
  if (c < 0x80) return 1;
  std::size_t len;
  unsigned char lo = 0x80, hi = 0xBF;  // bounds of the second byte
  // C0 and C1 are left out: they could only encode values below 0x80, which take one byte.
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    // A smaller second byte would be an overlong form of a value below U+0800; the bound for F0
    // does the same below U+10000.
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    if (c == 0xF0) lo = 0x90;
    // F4 90 would already be U+110000, past the last code point.
    if (c == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  for (std::size_t i = 1; i < len; ++i) {
    if (pos + i >= n) return 0;
    const unsigned char b = s[pos + i];
    const bool ok = i == 1 ? (b >= lo && b <= hi) : (b >= 0x80 && b <= 0xBF);
    if (!ok) return 0;
    bad = i + 1;
  }
  return len;
}

// Index of the first byte at or after `pos` that is not ASCII, eight bytes at a time
// (most text checked here is mostly ASCII).
std::size_t skip_ascii(std::string_view text, std::size_t pos) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  for (std::uint64_t word; pos + sizeof word <= text.size(); pos += sizeof word) {
    std::memcpy(&word, text.data() + pos, sizeof word);
    // The byte loop below then finds the exact place within this word.
    if ((word & kHighBits) != 0) break;
  }
  while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) ++pos;
  return pos;
}

}  // namespace

std::optional<Decoded> decode(std::string_view text, std::size_t pos) {
  // Has to come first, as check_sequence reads the byte at pos without a bounds test.
  if (pos >= text.size()) return std::nullopt;
  std::size_t bad;
  if (check_sequence(text, pos, bad) == 0) return std::nullopt;
  return decode_valid(text, pos);
}

// Six bits go in each continuation byte and the rest in the lead byte: U+00E9 gives C0 | 3 = C3,
// then 80 | 29 = A9.
void append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string encode(char32_t cp) {
  std::string s;
  append(s, cp);
  return s;
}

std::optional<std::size_t> first_invalid(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      pos = skip_ascii(text, pos);
      continue;
    }
    std::size_t bad;
    const std::size_t len = check_sequence(text, pos, bad);
    // The start of the sequence is reported, not the byte that breaks it: "ab" followed by E2 82
    // gives 2.
    if (len == 0) return pos;
    pos += len;
  }
  return std::nullopt;
}

bool is_valid(std::string_view text) { return !first_invalid(text).has_value(); }

std::string decode_lossy(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t bad;
    const std::size_t len = check_sequence(bytes, pos, bad);
    if (len == 0) {
      append(out, kReplacement);
      // At least 1, so the loop always moves on.
      pos += bad;
    } else {
      out.append(bytes.substr(pos, len));
      pos += len;
    }
  }
  return out;
}

std::string_view first_chars(std::string_view text, std::size_t max_chars) {
  std::size_t end = 0;
  // Steps from lead byte to lead byte; the clamp in the body keeps a cut-off last character from
  // pushing end past the text.
  for (std::size_t n = 0; n < max_chars && end < text.size(); ++n)
    end = std::min(text.size(), end + sequence_length(static_cast<unsigned char>(text[end])));
  return text.substr(0, end);
}

std::size_t count_chars(std::string_view text) {
  // Characters = bytes that are not continuation bytes (10xxxxxx); eight bytes at a time.
  constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  std::size_t continuation = 0, i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, text.data() + i, 8);
    // One bit per continuation byte, summed by a multiplication (no popcount instruction
    // in the baseline instruction set).
    const std::uint64_t ones = (w & ~(w << 1) & kHigh) >> 7;
    // Shifting w left by one brings bit 6 under bit 7, so a byte is marked when bit 7 is set and
    // bit 6 clear. The product adds the eight marks in the top byte, at most 8, so nothing
    // overflows.
    continuation += static_cast<std::size_t>((ones * 0x0101010101010101ULL) >> 56);
  }
  for (; i < text.size(); ++i) continuation += (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
  return text.size() - continuation;
}

CharIndex::CharIndex(std::string_view text) : text_(text) {
  std::size_t chars = 0;
  // One entry per full step, the end of the text included when it falls on one. A character cut by
  // a step is counted where its lead byte lies, so the sums stay exact.
  for (std::size_t at = kStep; at <= text.size(); at += kStep) {
    chars += count_chars(text.substr(at - kStep, kStep));
    at_step_.push_back(chars);
  }
}

std::size_t CharIndex::chars_before(std::size_t byte) const {
  byte = std::min(byte, text_.size());
  const std::size_t k = byte / kStep;
  // For byte 9000, k is 2: the count kept for 8192 is taken and the 808 bytes after it are
  // counted.
  const std::size_t base = k == 0 ? 0 : at_step_[k - 1];
  return base + count_chars(text_.substr(k * kStep, byte - k * kStep));
}

bool is_ascii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace elvarin::utf8
