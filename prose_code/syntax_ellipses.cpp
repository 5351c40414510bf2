#include "prose_code/syntax_ellipses.h"

#include <algorithm>
#include <array>

namespace elvarin::prose_code {

namespace {

constexpr auto kEllipses = std::to_array<std::string_view>({"...", "\u2026"});

// The starts or the ends of the code spans, sorted once: each ellipsis looks its neighbours up
// in them, as a paragraph may hold thousands of both.
std::vector<std::size_t> sorted_bounds(std::span<const CodeSpan> code, std::size_t CodeSpan::*bound) {
  std::vector<std::size_t> out;
  out.reserve(code.size());
  for (const CodeSpan& s : code) out.push_back(s.*bound);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

std::vector<CodeSpan> syntax_ellipses(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  const std::span<const CodeSpan> code = paragraph.found();
  std::vector<CodeSpan> out;
  const std::vector<std::size_t> starts = sorted_bounds(code, &CodeSpan::start);
  const std::vector<std::size_t> ends = sorted_bounds(code, &CodeSpan::end);
  for (const std::string_view dots : kEllipses) {
    for (std::size_t at = p.find(dots); at != std::string_view::npos; at = p.find(dots, at + dots.size())) {
      const std::size_t end = at + dots.size();
      // Alone: one space on each side, no fourth dot.
      if (at < 2 || end + 1 >= p.size() || p[at - 1] != ' ' || p[end] != ' ' || p[at - 2] == ' ' || p[end + 1] == ' ')
        continue;
      if (std::binary_search(ends.begin(), ends.end(), at - 1) &&
          std::binary_search(starts.begin(), starts.end(), end + 1))
        out.push_back({at, end, CodeKind::Pattern});
    }
  }
  std::sort(out.begin(), out.end(), [](const CodeSpan& a, const CodeSpan& b) { return a.start < b.start; });
  return out;
}

}  // namespace elvarin::prose_code
