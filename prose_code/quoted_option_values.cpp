#include "prose_code/quoted_option_values.h"

#include "common/ascii.h"

namespace elvarin::prose_code {

namespace {

// Where the name of an option that opens a word at `at` ends (at its « = »), or `at` when none
// does: one or two dashes, then a letter, then letters, digits and dashes.
std::size_t name_end(std::string_view p, std::size_t at) {
  if (at > 0 && p[at - 1] != ' ' && p[at - 1] != '(') return at;
  std::size_t i = at;
  while (i < p.size() && i < at + 2 && p[i] == '-') ++i;
  if (i == at || i >= p.size() || !ascii::letter(p[i])) return at;
  while (i < p.size() && (ascii::letter(p[i]) || ascii::digit(p[i]) || p[i] == '-')) ++i;
  return i + 1 < p.size() && p[i] == '=' && p[i + 1] == '"' ? i : at;
}

}  // namespace

std::vector<CodeSpan> quoted_option_values(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  std::vector<CodeSpan> out;
  for (std::size_t at = p.find('-'); at != std::string_view::npos; at = p.find('-', at + 1)) {
    const std::size_t eq = name_end(p, at);
    if (eq == at) continue;
    const std::size_t close = p.find('"', eq + 2);
    if (close == std::string_view::npos || close - eq > kMaxQuotedBytes) continue;
    out.push_back({at, close + 1, CodeKind::Option});
    at = close;
  }
  return out;
}

}  // namespace elvarin::prose_code
