/*
 * Finds each ellipsis, three dots or the single sign, that stands alone between two code spans,
 * one space from either, and returns it as a pattern span. The paragraph is searched once per
 * spelling, so the hits need sorting by start at the end.
 */
#include "core/syntax_ellipses.h"

#include <algorithm>
#include <array>

namespace elvarin::core {

namespace {

constexpr auto kEllipses = std::to_array<std::string_view>({"...", "\u2026"});

bool code_ends_at(std::span<const CodeSpan> code, std::size_t end) {
  return std::any_of(code.begin(), code.end(), [&](const CodeSpan& s) { return s.end == end; });
}

bool code_starts_at(std::span<const CodeSpan> code, std::size_t start) {
  return std::any_of(code.begin(), code.end(), [&](const CodeSpan& s) { return s.start == start; });
}

}  // namespace

std::vector<CodeSpan> syntax_ellipses(std::string_view p, std::span<const CodeSpan> code) {
  std::vector<CodeSpan> out;
  for (const std::string_view dots : kEllipses) {
    for (std::size_t at = p.find(dots); at != std::string_view::npos; at = p.find(dots, at + dots.size())) {
      const std::size_t end = at + dots.size();
      // Alone: one space on each side, no fourth dot.
      if (at < 2 || end + 1 >= p.size() || p[at - 1] != ' ' || p[end] != ' ' || p[at - 2] == ' ' || p[end + 1] == ' ')
        continue;
      // Span ends are exclusive: with code at 0 to 3 and dots at 4 to 7, at - 1 is 3 and the next
      // span must start at 8.
      if (code_ends_at(code, at - 1) && code_starts_at(code, end + 1)) out.push_back({at, end, CodeKind::Pattern});
    }
  }
  std::sort(out.begin(), out.end(), [](const CodeSpan& a, const CodeSpan& b) { return a.start < b.start; });
  return out;
}

}  // namespace elvarin::core
