#include "core/paragraphs.h"

namespace elvarin::core {

std::vector<Paragraph> split_paragraphs(std::string_view text) {
  std::vector<Paragraph> out;
  std::size_t start = 0;
  // A line feed byte never occurs inside a multi-byte UTF-8 sequence, so bytes will do.
  for (std::size_t nl = text.find('\n'); nl != std::string_view::npos; nl = text.find('\n', start)) {
    std::size_t end = nl;
    if (end > start && text[end - 1] == '\r') --end;
    out.push_back({start, text.substr(start, end - start)});
    start = nl + 1;
  }
  out.push_back({start, text.substr(start)});
  return out;
}

}  // namespace elvarin::core
