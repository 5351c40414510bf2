#include "prose_code/bracketed_signs.h"

#include "common/ascii.h"

#include <algorithm>

namespace elvarin::prose_code {

namespace {

// A set of signs is short; the search for the closing bracket stops there.
constexpr std::size_t kMaxInside = 6;

bool sentence_sign(char c) { return c == ',' || c == ';' || c == '.' || c == ':' || c == '!' || c == '?'; }

char closing_of(char open) { return open == '[' ? ']' : open == '(' ? ')' : 0; }

// Two different signs of punctuation or more, nothing else: « ,; », « .!? ». One sign alone
// or a run of dots (« ... ») is no set.
bool sign_set(std::string_view inside) {
  if (inside.size() < 2 || !std::all_of(inside.begin(), inside.end(), sentence_sign)) return false;
  return std::any_of(inside.begin(), inside.end(), [&](char c) { return c != inside.front(); });
}

// A dimension: digits, or one letter standing for a number (« n »).
bool dimension(std::string_view s) {
  if (s.size() == 1 && ascii::letter(s.front())) return true;
  return !s.empty() && std::all_of(s.begin(), s.end(), ascii::digit);
}

// A size whose other dimension a dot leaves free: « 2,. », « .,3 », « n,. ».
bool free_size(std::string_view inside) {
  const std::size_t comma = inside.find(',');
  if (comma == std::string_view::npos) return false;
  const std::string_view left = inside.substr(0, comma);
  const std::string_view right = inside.substr(comma + 1);
  return (right == "." && dimension(left)) || (left == "." && dimension(right));
}

}  // namespace

std::vector<CodeSpan> bracketed_signs(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  std::vector<CodeSpan> out;
  for (std::size_t at = 0; at < p.size(); ++at) {
    if (p[at] != '[' && p[at] != '(') continue;
    const std::size_t length = p.substr(at + 1, kMaxInside + 1).find(closing_of(p[at]));
    if (length == std::string_view::npos) continue;
    const std::string_view inside = p.substr(at + 1, length);
    const std::size_t close = at + 1 + length;
    if (sign_set(inside) || free_size(inside)) out.push_back({at, close + 1, CodeKind::Pattern});
  }
  return out;
}

}  // namespace elvarin::prose_code
