#include "quebec/lines.h"

#include "common/utf8.h"
#include "common/white_space.h"
#include "quebec/text.h"

namespace elvarin::quebec::lines {

std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> out;
  for (;;) {
    const std::size_t tab = line.find('\t');
    out.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return out;
    line.remove_prefix(tab + 1);
  }
}

bool skipped(std::string_view line) {
  return line.starts_with('#') || !utf8::is_valid(line) || is_blank(line);
}

}  // namespace elvarin::quebec::lines
