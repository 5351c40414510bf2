#include "desktop/editor/underline.h"

#include "common/utf8.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace elvarin::desktop::editor::underline {

bool is_word_char(char32_t c) {
  if (c == U'\'' || c == U'-' || c == U'\u2019') return true;
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC) ||
         (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_N_MASK) != 0;
}

namespace {

bool starts_with_word_char(std::string_view t) { return !t.empty() && is_word_char(utf8::decode_valid(t, 0).cp); }

bool ends_with_word_char(std::string_view t) {
  return !t.empty() && is_word_char(utf8::decode_valid(t, utf8::previous_start(t, t.size())).cp);
}

}  // namespace

std::optional<Range> shift_range(std::size_t a, std::size_t b, std::size_t e, std::size_t f, std::string_view t) {
  if (b < e) return Range{a, b};
  if (a < b && b == e) {
    if (f != e || starts_with_word_char(t)) return std::nullopt;
    return Range{a, b};
  }
  if (f > a || (f == a && a == b)) return std::nullopt;
  if (f == a && (e != f || ends_with_word_char(t))) return std::nullopt;
  // The change lies wholly before the range: it moves by the change's growth.
  const std::size_t removed = f - e;
  return Range{a - removed + t.size(), b - removed + t.size()};
}

void shift_all(std::vector<Underline>& list, std::size_t e, std::size_t f, std::string_view t) {
  std::erase_if(list, [&](Underline& u) {
    const auto moved = shift_range(u.start, u.end, e, f, t);
    if (!moved) return true;
    u.start = moved->start;
    u.end = moved->end;
    return false;
  });
}

std::vector<Underline> normalized(std::vector<Underline> list, std::size_t text_size) {
  std::erase_if(list, [&](const Underline& u) { return u.start >= u.end || u.end > text_size; });
  std::stable_sort(list.begin(), list.end(), [](const Underline& x, const Underline& y) {
    return std::pair(x.start, x.end) < std::pair(y.start, y.end);
  });
  return list;
}

}  // namespace elvarin::desktop::editor::underline
