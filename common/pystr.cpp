/*
 * Answers questions about characters on text stored as UTF-8 bytes. The class tests settle ASCII
 * by ranges and ask ICU about the rest; the text predicates decode one character at a time and
 * apply them. The position functions turn character indexes into byte offsets by stepping over
 * whole sequences, so a slice never cuts a character. All of it relies on valid UTF-8.
 */
#include "common/pystr.h"

#include <unicode/uchar.h>

#include "common/ascii.h"
#include "common/case_map.h"
#include "common/utf8.h"

namespace elvarin::pystr {
namespace {

bool is_ascii_upper(char32_t c) { return c >= 'A' && c <= 'Z'; }
bool is_ascii_lower(char32_t c) { return c >= 'a' && c <= 'z'; }

// First character of a non-empty text and its byte length.
utf8::Decoded first_char(std::string_view text) { return utf8::decode_valid(text, 0); }

}  // namespace

bool char_isword(char32_t c) {
  if (c < 0x80) return is_ascii_upper(c) || is_ascii_lower(c) || (c >= '0' && c <= '9') || c == '_';
  // The mask has one bit per general category, so a single AND tests whole groups of them.
  const auto mask = U_GET_GC_MASK(static_cast<UChar32>(c));
  return (mask & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

bool char_isalpha(char32_t c) {
  if (c < 0x80) return is_ascii_upper(c) || is_ascii_lower(c);
  return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_L_MASK) != 0;
}

bool char_isdigit(char32_t c) {
  if (c < 0x80) return c >= '0' && c <= '9';
  // Numeric_Type is wider than category Nd: "²" counts as a digit, while "½", of type Numeric,
  // does not.
  const auto type = u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_NUMERIC_TYPE);
  return type == U_NT_DECIMAL || type == U_NT_DIGIT;
}

bool char_isupper(char32_t c) {
  if (c < 0x80) return is_ascii_upper(c);
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_UPPERCASE);
}

bool char_islower(char32_t c) {
  if (c < 0x80) return is_ascii_lower(c);
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_LOWERCASE);
}

bool char_istitle(char32_t c) { return c >= 0x80 && u_charType(static_cast<UChar32>(c)) == U_TITLECASE_LETTER; }

void char_title(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(ascii::to_upper(c)));
    return;
  }
  // The full form may hold several characters ("Ss" for "ß"), hence text and not one code point.
  out += case_map::title(utf8::encode(c));
}

bool first_isdigit(std::string_view text) { return !text.empty() && char_isdigit(first_char(text).cp); }

bool first_isupper(std::string_view text) { return !text.empty() && char_isupper(first_char(text).cp); }

// An uppercase or title-case letter must follow an uncased character or the start, and a lowercase
// one must follow a cased letter. "L'Eau" passes, "L'eau" fails at "e", and "12" fails for want of
// a cased letter.
bool istitle(std::string_view text) {
  bool previous_cased = false, seen_cased = false;
  for (std::size_t i = 0; i < text.size();) {
    const auto [c, len] = utf8::decode_valid(text, i);
    i += len;
    if (char_isupper(c) || char_istitle(c)) {
      if (previous_cased) return false;
      previous_cased = seen_cased = true;
    } else if (char_islower(c)) {
      if (!previous_cased) return false;
      previous_cased = seen_cased = true;
    } else {
      previous_cased = false;
    }
  }
  return seen_cased;
}

// Uncased characters are passed over: "A1" is upper, "12" is not.
bool isupper(std::string_view text) {
  bool seen_upper = false;
  for (std::size_t i = 0; i < text.size();) {
    const auto [c, len] = utf8::decode_valid(text, i);
    i += len;
    if (char_islower(c) || char_istitle(c)) return false;
    if (char_isupper(c)) seen_upper = true;
  }
  return seen_upper;
}

std::uint64_t byte_offset(std::string_view text, std::uint64_t index) {
  // In ASCII text the character index is the byte offset, so no walk is needed.
  if (utf8::is_ascii(text)) return std::min<std::uint64_t>(index, text.size());
  std::size_t pos = 0;
  for (std::uint64_t i = 0; i < index && pos < text.size(); ++i)
    pos += utf8::sequence_length(static_cast<unsigned char>(text[pos]));
  return std::min(pos, text.size());
}

std::int64_t find(std::string_view text, std::string_view needle) {
  const std::size_t at = text.find(needle);
  if (at == std::string_view::npos) return -1;
  // The byte search is enough because valid UTF-8 never matches in the middle of a character; only
  // the offset needs converting. "a" in "éa" is at byte 2, character 1.
  return static_cast<std::int64_t>(utf8::count_chars(text.substr(0, at)));
}

namespace {

// The byte offset of character `index` counted from `from` (a character boundary), or
// text.size() past the end.
std::size_t advance_chars(std::string_view text, std::size_t from, std::int64_t index) {
  std::size_t pos = from;
  for (std::int64_t i = 0; i < index && pos < text.size(); ++i)
    pos += utf8::sequence_length(static_cast<unsigned char>(text[pos]));
  return std::min(pos, text.size());
}

}  // namespace

std::string_view slice(std::string_view text, std::optional<std::int64_t> start, std::optional<std::int64_t> end) {
  // Indices from the front need no character count: walk to them (the common text[:2]).
  if (start.value_or(0) >= 0 && end.value_or(0) >= 0) {
    const std::int64_t s = start.value_or(0);
    if (end && *end <= s) return text.substr(0, 0);
    const std::size_t b = advance_chars(text, 0, s);
    // Walks on from `b` instead of from the front: for "été" from 1 to 2, `b` is 2 and `f` is 3,
    // giving "t".
    const std::size_t f = end ? advance_chars(text, b, *end - s) : text.size();
    return text.substr(b, f - b);
  }
  // A negative index can only be resolved once the total number of characters is known.
  const auto count = static_cast<std::int64_t>(utf8::is_ascii(text) ? text.size() : utf8::count_chars(text));
  auto resolve = [count](std::optional<std::int64_t> v, std::int64_t absent) {
    if (!v) return absent;
    // A value before the start is clamped to 0, as in Python: with 3 characters, -2 gives 1 and -5
    // gives 0.
    if (*v < 0) return std::max<std::int64_t>(*v + count, 0);
    return std::min(*v, count);
  };
  const std::int64_t s = resolve(start, 0);
  const std::int64_t e = resolve(end, count);
  // Must come before the subtraction below: with `f` under `b` the unsigned length would wrap and
  // the slice would run to the end of the text.
  if (s >= e) return text.substr(0, 0);
  const auto b = byte_offset(text, static_cast<std::uint64_t>(s));
  const auto f = byte_offset(text, static_cast<std::uint64_t>(e));
  return text.substr(b, f - b);
}

}  // namespace elvarin::pystr
