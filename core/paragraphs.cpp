#include "core/paragraphs.h"

#include <tuple>
#include <utility>

namespace elvarin::core {

namespace {

// The paragraph separator, U+2029, in UTF-8. A line feed byte never occurs inside a
// multi-byte UTF-8 sequence, nor does this one's first byte start anything else.
constexpr std::string_view kParagraphSeparator = "\u2029";

// The next paragraph end at or after `from`: a line feed or a paragraph separator, with its
// length; npos when none. Two searches of the line (a set of two bytes would be looked for a
// byte at a time, and French text has a 0xE2 byte in every « ’ », « « » or « … »).
std::pair<std::size_t, std::size_t> next_end(std::string_view text, std::size_t from) {
  const std::size_t line_feed = text.find('\n', from);
  const std::string_view line =
      text.substr(from, line_feed == std::string_view::npos ? std::string_view::npos : line_feed - from);
  if (const std::size_t separator = line.find(kParagraphSeparator); separator != std::string_view::npos)
    return {from + separator, kParagraphSeparator.size()};
  if (line_feed != std::string_view::npos) return {line_feed, 1};
  return {std::string_view::npos, 0};
}

}  // namespace

NextParagraph paragraph_at(std::string_view text, std::size_t from) {
  const auto [at, length] = next_end(text, from);
  if (at == std::string_view::npos) return {{from, text.substr(from)}, text.size()};
  std::size_t end = at;
  if (length == 1 && end > from && text[end - 1] == '\r') --end;
  return {{from, text.substr(from, end - from)}, at + length};
}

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
