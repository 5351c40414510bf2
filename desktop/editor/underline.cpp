/*
 * Ties the editor's underlines to the model's rule for moving ranges: shift_all sends each entry
 * through shift_range, which only converts types around desktop::shift_range. A change to that
 * rule therefore reaches the underlines too.
 */
#include "desktop/editor/underline.h"

#include "desktop/model/shift_range.h"

#include <algorithm>

namespace elvarin::desktop::editor::underline {

std::optional<Range> shift_range(std::size_t a, std::size_t b, std::size_t e, std::size_t f, std::string_view t) {
  const auto moved = desktop::shift_range({a, b}, {e, f, t});
  if (!moved) return std::nullopt;
  return Range{static_cast<std::size_t>(moved->start), static_cast<std::size_t>(moved->end)};
}

void shift_all(std::vector<Underline>& list, std::size_t e, std::size_t f, std::string_view t) {
  // The predicate also writes: an entry that survives gets its new offsets during the erase pass
  // itself.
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
  // Stroke and key take no part in the comparison, so entries with equal ranges keep their
  // incoming order.
  std::stable_sort(list.begin(), list.end(), [](const Underline& x, const Underline& y) {
    return std::pair(x.start, x.end) < std::pair(y.start, y.end);
  });
  return list;
}

}  // namespace elvarin::desktop::editor::underline
