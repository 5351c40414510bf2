/*
 * Cuts a text in two passes: counting the separators sizes the result once, then a shrinking view
 * yields the pieces in order.
 */
#include "common/split.h"

#include <algorithm>

namespace elvarin {

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  pieces.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1);
  for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
    pieces.push_back(text.substr(0, at));
  // What follows the last separator, possibly empty.
  pieces.push_back(text);
  return pieces;
}

}  // namespace elvarin
