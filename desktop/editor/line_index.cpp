/*
 * Keeps a sorted list of the offsets where lines start, finds lines in it by binary search, and
 * updates it after an edit without scanning the whole text again. The first entry is 0, so even an
 * empty text has one line.
 */
#include "desktop/editor/line_index.h"

#include <algorithm>
#include <cstring>

namespace elvarin::desktop::editor {

void LineIndex::reset(std::string_view text) {
  starts_.clear();
  starts_.reserve(text.size() / 40 + 1);
  starts_.push_back(0);
  const char* base = text.data();
  const char* end = base + text.size();
  // "ab\ncd\n" gives 0, 3 and 6: a final line feed opens an empty last line.
  for (const char* p = base; p < end;) {
    const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
    if (lf == nullptr) break;
    p = static_cast<const char*>(lf) + 1;
    starts_.push_back(static_cast<std::size_t>(p - base));
  }
}

std::size_t LineIndex::line_of(std::size_t offset) const {
  auto it = std::upper_bound(starts_.begin(), starts_.end(), offset);
  return static_cast<std::size_t>(it - starts_.begin()) - 1;
}

LineSpan LineIndex::replace(std::size_t start, std::size_t end, std::string_view inserted) {
  LineSpan span;
  span.first = line_of(start);
  // Entries in (start, end] followed line feeds that are removed.
  auto lo = std::upper_bound(starts_.begin(), starts_.end(), start);
  auto hi = std::upper_bound(lo, starts_.end(), end);
  span.old_count = 1 + static_cast<std::size_t>(hi - lo);
  std::vector<std::size_t> fresh;
  for (std::size_t i = inserted.find('\n'); i != std::string_view::npos; i = inserted.find('\n', i + 1))
    fresh.push_back(start + i + 1);
  span.new_count = 1 + fresh.size();
  const std::ptrdiff_t delta = static_cast<std::ptrdiff_t>(inserted.size()) - static_cast<std::ptrdiff_t>(end - start);
  // Done while `hi` is still valid; the erase and insert below invalidate it.
  for (auto it = hi; it != starts_.end(); ++it)
    *it = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(*it) + delta);
  const auto at = lo - starts_.begin();
  if (fresh.size() == static_cast<std::size_t>(hi - lo)) {
    std::copy(fresh.begin(), fresh.end(), lo);
  } else {
    starts_.erase(lo, hi);
    starts_.insert(starts_.begin() + at, fresh.begin(), fresh.end());
  }
  return span;
}

}  // namespace elvarin::desktop::editor
