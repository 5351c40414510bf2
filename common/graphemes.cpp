/*
 * Finds where text can be cut between grapheme clusters, and tells which characters extend a
 * cluster. The search runs an ICU break iterator over a bounded window around the position, so its
 * cost does not grow with the text. If ICU fails, or the window shows no usable boundary, it falls
 * back to a character start.
 */
#include "common/graphemes.h"

#include <cstdint>
#include <memory>

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

namespace elvarin::graphemes {

namespace {

constexpr std::size_t kReach = 4096;

// UTF-8 continuation bytes have the form 10xxxxxx; every other byte, and both ends of the text,
// count as a start.
bool is_char_start(std::string_view text, std::size_t pos) {
  return pos == 0 || pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80;
}

struct CloseBreak {
  void operator()(UBreakIterator* b) const { ubrk_close(b); }
};
struct CloseText {
  void operator()(UText* t) const { utext_close(t); }
};

}  // namespace

bool extends(char32_t c) {
  switch (u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_GRAPHEME_CLUSTER_BREAK)) {
    case U_GCB_EXTEND:
    case U_GCB_ZWJ:
    case U_GCB_SPACING_MARK: return true;
    default: return false;
  }
}

std::size_t floor_boundary(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  std::size_t from = pos > kReach ? pos - kReach : 0;
  while (!is_char_start(text, from)) ++from;
  std::size_t floor = pos;
  while (floor > from && !is_char_start(text, floor)) --floor;
  // The cluster boundaries of a window that reaches one character past `pos`.
  std::size_t to = pos + 1;
  while (to < text.size() && !is_char_start(text, to)) ++to;
  // Offsets given to ICU are relative to `from`, which is added back at the end.
  const std::string_view window = text.substr(from, to - from);
  UErrorCode error = U_ZERO_ERROR;
  const std::unique_ptr<UText, CloseText> utext(
      utext_openUTF8(nullptr, window.data(), static_cast<std::int64_t>(window.size()), &error));
  const std::unique_ptr<UBreakIterator, CloseBreak> breaks(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &error));
  if (U_FAILURE(error)) return floor;
  ubrk_setUText(breaks.get(), utext.get(), &error);
  if (U_FAILURE(error)) return floor;
  const auto at = static_cast<std::int32_t>(floor - from);
  if (ubrk_isBoundary(breaks.get(), at)) return floor;
  const std::int32_t before = ubrk_preceding(breaks.get(), at);
  // Offset 0 is a true boundary only if the window starts the text; elsewhere it is just where the
  // window was cut, so the character start is returned. With "e" followed by U+0301 and pos 1,
  // offset 1 is no boundary, the one before is 0, and the result is 0.
  return before == UBRK_DONE || before <= 0 ? (from == 0 ? 0 : floor) : from + static_cast<std::size_t>(before);
}

}  // namespace elvarin::graphemes
