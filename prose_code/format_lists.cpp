/*
 * Two independent, stateless tests: one on the gap between two quoted strings, the other on one
 * string's content.
 */
#include "prose_code/format_lists.h"

#include <algorithm>

#include "common/ascii.h"

namespace elvarin::prose_code {

bool comma_gap(std::string_view between) {
  return std::count(between.begin(), between.end(), ',') == 1 &&
         std::all_of(between.begin(), between.end(), [](char c) { return c == ',' || c == ' '; });
}

bool format_shaped(std::string_view inner) {
  for (std::size_t pos = 0; pos < inner.size();) {
    const std::size_t end = std::min(inner.find(' ', pos), inner.size());
    const std::string_view piece = inner.substr(pos, end - pos);
    // Both must fall in one piece: « 24h short » passes through « 24h », while « 24 short » fails.
    if (std::any_of(piece.begin(), piece.end(), ascii::digit) && std::any_of(piece.begin(), piece.end(), ascii::letter))
      return true;
    pos = end + 1;
  }
  return false;
}

}  // namespace elvarin::prose_code
