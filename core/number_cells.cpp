/*
 * Gives a span only to non-empty text, since all_of alone would accept an empty paragraph.
 */
#include "core/number_cells.h"

#include <algorithm>

#include "common/ascii.h"

namespace elvarin::core {

std::vector<CodeSpan> number_cell(std::string_view p) {
  if (p.empty() || !std::all_of(p.begin(), p.end(), ascii::digit)) return {};
  return {{0, p.size(), CodeKind::Pattern}};
}

}  // namespace elvarin::core
