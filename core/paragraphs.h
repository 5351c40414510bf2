// Cutting a text into the paragraphs the engine analyses: one paragraph per line.
#ifndef ELVARIN_CORE_PARAGRAPHS_H_
#define ELVARIN_CORE_PARAGRAPHS_H_

#include <cstddef>
#include <string_view>
#include <vector>

namespace elvarin::core {

struct Paragraph {
  std::size_t offset = 0;  // byte offset of its first byte in the text
  std::string_view text;   // without its line end

  bool operator==(const Paragraph&) const = default;
};

// One paragraph per line feed or paragraph separator (U+2029) plus the last one, even empty:
// n of them give n + 1 paragraphs. A carriage return before a line feed is dropped; one that
// ends the text is kept in the last paragraph.
std::vector<Paragraph> split_paragraphs(std::string_view text);

// The paragraph of split_paragraphs that starts at `from` (0 or where the one before it
// ended), and where the next one starts (the text's size after the last).
struct NextParagraph {
  Paragraph paragraph;
  std::size_t next = 0;
};
NextParagraph paragraph_at(std::string_view text, std::size_t from);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_PARAGRAPHS_H_
