// Look-ups in a list of byte spans sorted by start and never overlapping (so sorted by end
// too): the code spans of a paragraph, for instance. Each look-up is a binary search, so a
// paragraph with many spans and many tokens stays linear-logarithmic.
//
// `Span` is any type with `start` and `end` members (end excluded). Pure functions.
#ifndef ELVARIN_COMMON_SORTED_SPANS_H_
#define ELVARIN_COMMON_SORTED_SPANS_H_

#include <algorithm>
#include <cstddef>
#include <span>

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

}  // namespace elvarin::sorted_spans

#endif  // ELVARIN_COMMON_SORTED_SPANS_H_
