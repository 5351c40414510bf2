/*
 * Provides string helpers with Python's conventions on UTF-8 text: slices with negative or absent
 * indices, case and digit tests, replacing, stripping, and the word next to a position. Byte
 * indices are first resolved against the length, then moved forward to a character boundary. Word
 * look-ups cut the text at that position and run an anchored pattern on the piece.
 */
#include "grammar/pyfn.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "common/case_map.h"
#include "common/utf8.h"
#include "grammar/pattern.h"
#include "common/pystr.h"

namespace elvarin::grammar::pyfn {
namespace {

// The anchors refer to the cut piece, so callers must slice at the position first. At least one
// space is required, and hyphens stay inside the word.
constinit const StaticPat NEXT_WORD("^ +(\\w[\\w-]*)");
constinit const StaticPat PREV_WORD("(\\w[\\w-]*) +$");

// The index rule: absent → `absent`, negative → + length, then clamped into [0, length].
std::size_t resolve(Index i, std::size_t length, std::size_t absent) {
  if (!i) return absent;
  const auto n = static_cast<std::int64_t>(length);
  // With length 5, -2 gives 3, -9 gives 0 and 12 gives 5.
  return static_cast<std::size_t>(std::clamp<std::int64_t>(*i < 0 ? *i + n : *i, 0, n));
}

// Moves a byte position forward to a character boundary.
std::size_t to_boundary(std::string_view text, std::size_t pos) {
  while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
  return pos;
}

std::size_t byte_pos(std::string_view text, std::int64_t pos) {
  return to_boundary(text, resolve(pos, text.size(), 0));
}

// Characters that Unicode counts as numbers but that are no digits here: fractions, Roman
// numerals and ideographic numbers.
bool excluded_number(char32_t c) {
  return (c >= 0xBC && c <= 0xBE) || (c >= 0x16EE && c <= 0x16F0) || (c >= 0x2150 && c <= 0x218B) || c == 0x3007 ||
         (c >= 0x3021 && c <= 0x3029) || (c >= 0x3038 && c <= 0x303A);
}

bool is_digit(char32_t c) {
  if (c < 0x80) return c >= '0' && c <= '9';
  const auto mask = U_GET_GC_MASK(static_cast<UChar32>(c));
  // Takes all three Unicode number categories less the exclusions, so a superscript two counts as
  // a digit while one half does not.
  return (mask & (U_GC_ND_MASK | U_GC_NL_MASK | U_GC_NO_MASK)) != 0 && !excluded_number(c);
}

}  // namespace

std::string_view char_slice(std::string_view text, Index start, Index end) { return pystr::slice(text, start, end); }

// Both ends move forward: a start inside a character drops it, an end inside one keeps it. On
// "été" (5 bytes), 1 to 3 becomes 2 to 3 and gives "t".
std::string_view byte_slice(std::string_view text, Index start, Index end) {
  const std::size_t s = to_boundary(text, resolve(start, text.size(), 0));
  const std::size_t e = to_boundary(text, resolve(end, text.size(), text.size()));
  if (s >= e) return text.substr(0, 0);
  return text.substr(s, e - s);
}

bool py_isupper(std::string_view text) { return pystr::isupper(text); }

// Characters without case are ignored, but one lower-case letter is needed: "a1" is true, "1" and
// the empty text are false.
bool py_islower(std::string_view text) {
  bool seen_lower = false;
  for (std::size_t i = 0; i < text.size();) {
    const auto [c, len] = utf8::decode_valid(text, i);
    i += len;
    if (pystr::char_isupper(c) || pystr::char_istitle(c)) return false;
    if (pystr::char_islower(c)) seen_lower = true;
  }
  return seen_lower;
}

bool py_istitle(std::string_view text) { return pystr::istitle(text); }

bool py_isdigit(std::string_view text) {
  if (text.empty()) return false;
  for (std::size_t i = 0; i < text.size();) {
    const auto [c, len] = utf8::decode_valid(text, i);
    if (!is_digit(c)) return false;
    i += len;
  }
  return true;
}

std::string py_replace(std::string_view text, std::string_view old, std::string_view repl) {
  std::string out;
  // An empty `old` matches before each character and at the end: "ab" with "-" gives "-a-b-".
  if (old.empty()) {
    for (std::size_t i = 0; i < text.size();) {
      const std::size_t len = utf8::sequence_length(static_cast<unsigned char>(text[i]));
      out.append(repl).append(text.substr(i, len));
      i += len;
    }
    return out.append(repl);
  }
  std::size_t from = 0;
  for (std::size_t at = text.find(old); at != std::string_view::npos; at = text.find(old, from)) {
    out.append(text.substr(from, at - from)).append(repl);
    // Resumes after the match, so matches do not overlap and inserted text is not searched again:
    // "aaa" with "aa" replaced by "b" gives "ba".
    from = at + old.size();
  }
  return out.append(text.substr(from));
}

// `chars` is a set, not a suffix: "fin.,." stripped of ",." gives "fin". The result views `text`.
std::string_view py_rstrip_chars(std::string_view text, std::string_view chars) {
  while (!text.empty()) {
    const std::size_t last = utf8::previous_start(text, text.size());
    // A whole character of valid UTF-8 can only be found on character boundaries.
    if (chars.find(text.substr(last)) == std::string_view::npos) break;
    text = text.substr(0, last);
  }
  return text;
}

std::optional<WordAt> nextword1(std::string_view text, std::int64_t pos) {
  const std::size_t at = byte_pos(text, pos);
  const auto m = NEXT_WORD.find_at(text.substr(at), 0);
  if (!m || !m->took_part(1)) return std::nullopt;
  // The match counts from the cut, so `at` is added back: for "un  mot" from 2, group 1 starts at
  // 2 in the piece and at 4 in the text.
  return WordAt{at + m->start(1), std::string(m->group(1))};
}

std::optional<WordAt> prevword1(std::string_view text, std::int64_t pos) {
  // The piece starts where the text does, so its offsets need no shift: "le mot" at 3 gives "le"
  // at 0.
  const auto m = PREV_WORD.find_at(text.substr(0, byte_pos(text, pos)), 0);
  if (!m || !m->took_part(1)) return std::nullopt;
  return WordAt{m->start(1), std::string(m->group(1))};
}

}  // namespace elvarin::grammar::pyfn
