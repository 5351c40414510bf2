#include "prose_code/inch_marks.h"

#include "common/ascii.h"

namespace elvarin::prose_code {

std::vector<CodeSpan> inch_marks(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  const std::size_t quote = p.find('"');
  if (quote == std::string_view::npos || p.find('"', quote + 1) != std::string_view::npos) return {};
  if (quote == 0 || !ascii::digit(p[quote - 1])) return {};
  // A word after it: a space, then a letter (a quote closing a sentence ends it instead).
  if (quote + 2 >= p.size() || p[quote + 1] != ' ' || !ascii::word_byte(p[quote + 2])) return {};
  std::size_t start = quote;
  while (start > 0 && (ascii::digit(p[start - 1]) || p[start - 1] == '.' || p[start - 1] == ',')) --start;
  // The number stands alone: a space or the paragraph's start before it.
  if (start > 0 && p[start - 1] != ' ') return {};
  return {{start, quote + 1, CodeKind::Pattern}};
}

}  // namespace elvarin::prose_code
