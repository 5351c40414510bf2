// Look-ups in a list of byte spans sorted by start and never overlapping (so sorted by end
// too): the code spans of a paragraph, for instance. Each look-up is a binary search, so a
// paragraph with many spans and many tokens stays linear-logarithmic.
//
// `Span` is any type with `start` and `end` members (end excluded). Pure functions, and a
// look-up over spans in any order.
#ifndef ELVARIN_COMMON_SORTED_SPANS_H_
#define ELVARIN_COMMON_SORTED_SPANS_H_

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace elvarin::sorted_spans {

// The spans that overlap [start, end), as a sub-range of `spans`.
template <class Span>
std::span<const Span> overlapping(std::span<const Span> spans, std::size_t start, std::size_t end) {
  const auto first = std::partition_point(spans.begin(), spans.end(), [&](const Span& s) { return s.end <= start; });
  const auto last = std::partition_point(first, spans.end(), [&](const Span& s) { return s.start < end; });
  return {first, last};
}

// Whether one of the spans overlaps [start, end).
template <class Span>
bool overlaps(std::span<const Span> spans, std::size_t start, std::size_t end) {
  return !overlapping(spans, start, end).empty();
}

// Spans given in any order, maybe overlapping, sorted once by start with the largest end up to
// each: whether one overlaps a range or covers a position is then a binary search. Owns its
// copy of the spans' bounds; safe to read from several threads once built.
class AnyOrder {
 public:
  template <class Span>
  explicit AnyOrder(std::span<const Span> spans) {
    std::vector<std::pair<std::size_t, std::size_t>> bounds;
    bounds.reserve(spans.size());
    for (const Span& s : spans) bounds.emplace_back(s.start, s.end);
    std::sort(bounds.begin(), bounds.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t end = 0;
    for (const auto& [start, span_end] : bounds) {
      end = std::max(end, span_end);
      starts_.push_back(start);
      ends_.push_back(end);
    }
  }

  // Whether a span holds a byte of [start, end).
  bool overlaps(std::size_t start, std::size_t end) const {
    const auto before_end = std::lower_bound(starts_.begin(), starts_.end(), end) - starts_.begin();
    return before_end > 0 && ends_[static_cast<std::size_t>(before_end) - 1] > start;
  }
  // Whether a span holds the byte at `pos`.
  bool covers(std::size_t pos) const {
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), pos) - starts_.begin();
    return after > 0 && ends_[static_cast<std::size_t>(after) - 1] > pos;
  }

 private:
  std::vector<std::size_t> starts_;
  std::vector<std::size_t> ends_;  // the largest end of the spans up to each start
};

}  // namespace elvarin::sorted_spans

#endif  // ELVARIN_COMMON_SORTED_SPANS_H_
