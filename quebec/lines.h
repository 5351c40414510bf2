// Line and field cutting of the two tab-separated data files (internal).
#ifndef ELVARIN_QUEBEC_LINES_H_
#define ELVARIN_QUEBEC_LINES_H_

#include <string_view>
#include <vector>

namespace elvarin::quebec::lines {

// Calls `fn(line)` for every line of `text`, cut at each line feed, with a carriage return
// before the line feed dropped; a last line without line feed counts, an empty tail does not.
template <typename Fn>
void for_each(std::string_view text, Fn fn) {
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    std::string_view line = text.substr(0, lf);
    if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    fn(line);
    if (lf == std::string_view::npos) return;
    text.remove_prefix(lf + 1);
  }
}

// The fields of a line, cut at every tab, not trimmed.
std::vector<std::string_view> fields(std::string_view line);

// Whether a data line is to be skipped: empty, white space only, a "#" comment, or not
// well-formed UTF-8.
bool skipped(std::string_view line);

}  // namespace elvarin::quebec::lines

#endif  // ELVARIN_QUEBEC_LINES_H_
