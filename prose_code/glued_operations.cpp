#include "prose_code/glued_operations.h"

#include "common/ascii.h"

namespace elvarin::prose_code {

namespace {

constexpr std::string_view kOperators = "+*%";
// What the sentence may put after the operation.
constexpr std::string_view kAfter = ",.;:)";

bool name_char(char c) { return ascii::lower(c) || ascii::digit(c) || c == '_'; }

// The length of an operation at the start of `c`: names joined by operators, the first a name
// that opens with a letter; 0 when `c` is none. Its end is the chunk's, or a mark of the
// sentence.
std::size_t operation(std::string_view c) {
  if (c.empty() || !ascii::lower(c[0])) return 0;
  std::size_t i = 0;
  std::size_t operators = 0;
  while (true) {
    const std::size_t name = i;
    while (i < c.size() && name_char(c[i])) ++i;
    if (i == name) return 0;
    if (i == c.size() || kOperators.find(c[i]) == std::string_view::npos) break;
    ++operators;
    ++i;
  }
  if (operators == 0) return 0;
  for (std::size_t j = i; j < c.size(); ++j)
    if (kAfter.find(c[j]) == std::string_view::npos) return 0;
  return i;
}

}  // namespace

std::vector<CodeSpan> glued_operations(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  const std::span<const std::string_view> chunks = paragraph.words();
  std::vector<CodeSpan> out;
  for (std::string_view c : chunks) {
    const std::size_t n = operation(c);
    if (n == 0) continue;
    const auto start = static_cast<std::size_t>(c.data() - p.data());
    out.push_back({start, start + n, CodeKind::Identifier});
  }
  return out;
}

}  // namespace elvarin::prose_code
