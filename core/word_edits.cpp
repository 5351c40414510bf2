#include "core/word_edits.h"

#include <algorithm>

#include "common/case_map.h"
#include "core/chars.h"
#include "common/pystr.h"

namespace elvarin::core {

std::string match_initial_case(std::string_view model, std::string_view candidate) {
  const auto first = first_char(model);
  if (!first || !is_upper(*first) || candidate.empty()) return std::string(candidate);
  return case_map::upper_first(candidate);
}

bool edit_distance_is_one(std::string_view a, std::string_view b) {
  std::u32string x = code_points(a), y = code_points(b);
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
  return std::equal(y.begin() + static_cast<std::ptrdiff_t>(i), y.end(),
                    x.begin() + static_cast<std::ptrdiff_t>(i) + 1);
}

}  // namespace elvarin::core
