#include "prose_code/cell_ranges.h"

#include "common/ascii.h"

namespace elvarin::prose_code {

namespace {

// A column is named with at most three letters, a row with at most seven digits.
constexpr std::size_t kMaxColumnLetters = 3;
constexpr std::size_t kMaxRowDigits = 7;

// The end of the cell reference that starts at `at` (« A1 », « $B$2 »), or `at` when none does.
std::size_t cell_end(std::string_view p, std::size_t at) {
  std::size_t i = at;
  if (i < p.size() && p[i] == '$') ++i;
  const std::size_t letters = i;
  while (i < p.size() && ascii::upper(p[i]) && i - letters < kMaxColumnLetters + 1) ++i;
  if (i == letters || i - letters > kMaxColumnLetters) return at;
  if (i < p.size() && p[i] == '$') ++i;
  const std::size_t digits = i;
  while (i < p.size() && ascii::digit(p[i]) && i - digits < kMaxRowDigits + 1) ++i;
  if (i == digits || i - digits > kMaxRowDigits) return at;
  return i;
}

}  // namespace

std::vector<CodeSpan> cell_ranges(const Paragraph& paragraph) { return cell_ranges_in(paragraph.text()); }

std::vector<CodeSpan> cell_ranges_in(std::string_view p) {
  std::vector<CodeSpan> out;
  for (std::size_t colon = p.find(':'); colon != std::string_view::npos; colon = p.find(':', colon + 1)) {
    // The first cell ends at the colon: look back for its start.
    std::size_t start = colon;
    while (start > 0 && (ascii::identifier(p[start - 1]) || p[start - 1] == '$')) --start;
    if (cell_end(p, start) != colon) continue;
    const std::size_t end = cell_end(p, colon + 1);
    if (end == colon + 1 || (end < p.size() && ascii::identifier(p[end]))) continue;
    out.push_back({start, end, CodeKind::Pattern});
    colon = end - 1;
  }
  return out;
}

}  // namespace elvarin::prose_code
