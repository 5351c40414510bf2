#include "core/error_values.h"

#include "common/ascii.h"

namespace elvarin::core {

namespace {

// An error value is a short name in capitals.
constexpr std::size_t kMaxNameBytes = 12;

bool word_byte(char c) { return ascii::letter(c) || ascii::digit(c); }

// The end of the value whose « # » is at `at`, or `at` when none starts there. Its name is
// made of capitals, with digits after a slash (« DIV/0 », « N/A »); it ends with « ! » or
// « ? », or, after a slash, with the name itself.
std::size_t value_end(std::string_view p, std::size_t at) {
  if (at > 0 && word_byte(p[at - 1])) return at;  // « C# »
  std::size_t i = at + 1;
  if (i >= p.size() || !ascii::upper(p[i])) return at;
  bool slash = false;
  while (i < p.size() && i - at <= kMaxNameBytes &&
         (ascii::upper(p[i]) || (slash && ascii::digit(p[i])) || (p[i] == '/' && !slash))) {
    slash = slash || p[i] == '/';
    ++i;
  }
  if (i < p.size() && (p[i] == '!' || p[i] == '?')) return i + 1;
  if (!slash || p[i - 1] == '/' || (i < p.size() && word_byte(p[i]))) return at;
  return i;
}

}  // namespace

std::vector<CodeSpan> error_values(std::string_view p) {
  std::vector<CodeSpan> out;
  for (std::size_t at = p.find('#'); at != std::string_view::npos; at = p.find('#', at + 1)) {
    const std::size_t end = value_end(p, at);
    if (end == at) continue;
    out.push_back({at, end, CodeKind::Pattern});
    at = end - 1;
  }
  return out;
}

}  // namespace elvarin::core
