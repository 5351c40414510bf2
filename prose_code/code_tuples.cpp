#include "prose_code/code_tuples.h"

#include <algorithm>

#include "common/ascii.h"

namespace elvarin::prose_code {

namespace {

constexpr std::size_t kMinNames = 3;
// A tuple of code is short; a longer stretch is something else.
constexpr std::size_t kMaxTupleBytes = 120;

// Whether `s` is such a tuple: names of ASCII letters, digits and underscores, each starting
// with a letter, joined by single commas.
bool tuple(std::string_view s, const KnownWord& known) {
  if (s.empty() || s.size() > kMaxTupleBytes) return false;
  std::size_t names = 0;
  bool unknown = false;
  std::size_t from = 0;
  while (true) {
    const std::size_t comma = std::min(s.find(',', from), s.size());
    const std::string_view name = s.substr(from, comma - from);
    if (name.empty() || !ascii::letter(name.front()) || !std::all_of(name.begin(), name.end(), ascii::identifier))
      return false;
    ++names;
    unknown = unknown || !known(name);
    if (comma == s.size()) break;
    from = comma + 1;
  }
  return names >= kMinNames && unknown;
}

std::size_t trim_start(std::string_view p) {
  std::size_t i = 0;
  while (i < p.size() && (p[i] == ' ' || p[i] == '\t')) ++i;
  return i;
}

std::size_t trim_end(std::string_view p) {
  std::size_t i = p.size();
  while (i > 0 && (p[i - 1] == ' ' || p[i - 1] == '\t')) --i;
  return i;
}

}  // namespace

std::vector<CodeSpan> code_tuples(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  const KnownWord& known = paragraph.known();
  std::vector<CodeSpan> out;
  if (p.find(',') == std::string_view::npos) return out;
  const std::size_t start = trim_start(p);
  const std::size_t end = trim_end(p);
  if (start < end && tuple(p.substr(start, end - start), known)) {
    out.push_back({start, end, CodeKind::Identifier});
    return out;
  }
  for (std::size_t open = p.find('('); open != std::string_view::npos; open = p.find('(', open + 1)) {
    // A tuple is short: look for its closing parenthesis no further, so that a paragraph of
    // parentheses stays linear.
    const std::size_t close = p.substr(0, std::min(p.size(), open + 2 + kMaxTupleBytes)).find(')', open + 1);
    if (close == std::string_view::npos) continue;
    if (tuple(p.substr(open + 1, close - open - 1), known)) out.push_back({open + 1, close, CodeKind::Identifier});
  }
  return out;
}

}  // namespace elvarin::prose_code
