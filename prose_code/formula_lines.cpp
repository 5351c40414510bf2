#include "prose_code/formula_lines.h"

#include "common/ascii.h"

namespace elvarin::prose_code {

namespace {

// A longer string is a message, whose French is still to be read.
constexpr std::size_t kMaxArgumentBytes = 24;

// Every parenthesis outside the strings closed: a call left open runs into the prose after it
// (« =NOMPROPRE("the document" renvoie The Document. »).
bool balanced(std::string_view p) {
  bool quoted = false;
  std::size_t depth = 0;
  for (const char c : p) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == ')' && depth == 0) return false;
    if (c == '(') ++depth;
    if (c == ')') --depth;
  }
  return depth == 0;
}

// Every string closed, none longer than an argument.
bool short_strings(std::string_view p) {
  for (std::size_t open = p.find('"'); open != std::string_view::npos; open = p.find('"', open + 1)) {
    const std::size_t close = p.find('"', open + 1);
    if (close == std::string_view::npos || close - open - 1 > kMaxArgumentBytes) return false;
    open = close;
  }
  return true;
}

}  // namespace

std::size_t formula_end(std::string_view p, std::size_t at) {
  bool quoted = false;
  std::size_t depth = 0;
  for (std::size_t i = at; i < p.size(); ++i) {
    const char c = p[i];
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    if (c == ' ' && depth == 0) return i;
  }
  return p.size();
}

std::vector<CodeSpan> formula_line(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  if (p.size() < 2 || p.front() != '=') return {};
  const char first = p[1];
  if (!(ascii::upper(first) || ascii::digit(first) || first == '"' || first == '(')) return {};
  if (formula_end(p, 0) != p.size() || !balanced(p) || !short_strings(p)) return {};
  return {{0, p.size(), CodeKind::Pattern}};
}

}  // namespace elvarin::prose_code
