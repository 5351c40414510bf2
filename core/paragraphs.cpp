#include "core/paragraphs.h"

#include <tuple>
#include <utility>

namespace elvarin::core {

namespace {

// The paragraph separator, U+2029, in UTF-8. A line feed byte never occurs inside a
// multi-byte UTF-8 sequence, nor does this one's first byte start anything else.
constexpr std::string_view kParagraphSeparator = "\u2029";

// The next paragraph end at or after `from`: a line feed or a paragraph separator, with its
// length; npos when none.
std::pair<std::size_t, std::size_t> next_end(std::string_view text, std::size_t from) {
  for (std::size_t at = text.find_first_of("\n\xE2", from); at != std::string_view::npos;
       at = text.find_first_of("\n\xE2", at + 1)) {
    if (text[at] == '\n') return {at, 1};
    if (text.substr(at, kParagraphSeparator.size()) == kParagraphSeparator) return {at, kParagraphSeparator.size()};
  }
  return {std::string_view::npos, 0};
}

}  // namespace

std::vector<Paragraph> split_paragraphs(std::string_view text) {
  std::vector<Paragraph> out;
  std::size_t start = 0;
  for (auto [at, length] = next_end(text, 0); at != std::string_view::npos;
       std::tie(at, length) = next_end(text, start)) {
    std::size_t end = at;
    if (length == 1 && end > start && text[end - 1] == '\r') --end;
    out.push_back({start, text.substr(start, end - start)});
    start = at + length;
  }
  out.push_back({start, text.substr(start)});
  return out;
}

}  // namespace elvarin::core
