/*
 * Compares words by code point, so an accented letter stored as one code point counts as one edit
 * whatever its length in bytes. The yes-or-no test makes a single pass over the words, while the
 * full distance fills a table row by row.
 */
#include "core/word_edits.h"

#include <algorithm>
#include <vector>

#include "common/case_map.h"
#include "common/chars.h"
#include "common/pystr.h"

namespace elvarin::core {

std::string match_initial_case(std::string_view model, std::string_view candidate) {
  const auto first = first_char(model);
  if (!first || !is_upper(*first) || candidate.empty()) return std::string(candidate);
  return case_map::upper_first(candidate);
}

bool edit_distance_is_one(std::string_view a, std::string_view b) {
  std::u32string x = code_points(a), y = code_points(b);
  // With the longer word in x, an insertion in one direction becomes a deletion from x, the one
  // case left to test.
  if (x.size() < y.size()) std::swap(x, y);
  if (x.size() == y.size()) {
    std::size_t differences = 0;
    for (std::size_t i = 0; i < x.size(); ++i) differences += x[i] != y[i];
    return differences == 1;
  }
  if (x.size() != y.size() + 1) return false;
  // The first difference is the deleted character; the rest must then match shifted by one.
  std::size_t i = 0;
  while (i < y.size() && x[i] == y[i]) ++i;
  // For "chat" and "cat", i stops at 1 and "at" is compared with the "at" after the h.
  return std::equal(y.begin() + static_cast<std::ptrdiff_t>(i), y.end(),
                    x.begin() + static_cast<std::ptrdiff_t>(i) + 1);
}

std::size_t edit_distance(std::string_view a, std::string_view b) {
  const std::u32string x = code_points(a), y = code_points(b);
  // Three rows of the table: two rows back (for swaps), the previous one and the current one.
  std::vector<std::size_t> before(y.size() + 1), previous(y.size() + 1), current(y.size() + 1);
  for (std::size_t j = 0; j <= y.size(); ++j) previous[j] = j;
  for (std::size_t i = 1; i <= x.size(); ++i) {
    current[0] = i;
    for (std::size_t j = 1; j <= y.size(); ++j) {
      const std::size_t cost = x[i - 1] == y[j - 1] ? 0 : 1;
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
      // For "ab" and "ba", the swap costs before[0] + 1 = 1, where two substitutions would cost 2.
      if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1])
        current[j] = std::min(current[j], before[j - 2] + 1);
    }
    // The finished row becomes previous, the old previous becomes before, and the oldest row is
    // reused as current.
    std::swap(before, previous);
    std::swap(previous, current);
  }
  // The last rotation left the final row here; with x empty it is still the first row, giving y's
  // length.
  return previous[y.size()];
}

}  // namespace elvarin::core
