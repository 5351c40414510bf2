/*
 * Rewrites or splits a text at its line ends, taking a CR LF pair as one.
 */
#include "common/line_ends.h"

#include <algorithm>

namespace elvarin {

LineEndCounts fold_line_ends(std::string& text) {
  LineEndCounts counts;
  // Bytes before the first CR stay put and are only counted; without a CR the loop below never
  // runs.
  const std::size_t first = std::min(text.find('\r'), text.size());
  counts.lf =
      static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(first), '\n'));
  std::size_t w = first;
  for (std::size_t r = first; r < text.size(); ++r) {
    char c = text[r];
    if (c == '\r') {
      if (r + 1 < text.size() && text[r + 1] == '\n') {
        ++counts.crlf;
        ++r;
      } else {
        ++counts.cr;
      }
      c = '\n';
    } else if (c == '\n') {
      ++counts.lf;
    }
    // `w` never passes `r`, so no unread byte is overwritten: "a\r\nb" becomes "a\nb", cut to 3
    // bytes.
    text[w++] = c;
  }
  text.resize(w);
  return counts;
}

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    lines.push_back(text.substr(0, end));
    std::size_t next = end + 1;
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++next;
    // Without a line end `next` is size + 1, which remove_prefix must not be given.
    text.remove_prefix(std::min(next, text.size()));
  }
  return lines;
}

}  // namespace elvarin
