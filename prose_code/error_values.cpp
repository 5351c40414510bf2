#include "prose_code/error_values.h"

#include "common/ascii.h"

namespace elvarin::prose_code {

namespace {

// A character that may stand before the « # » of a name: it opens a word.
bool opens_word(char c) { return c == ' ' || c == '(' || c == '"' || c == '\''; }

// The end of the name that starts with the « # » at `hash`, or `hash` when none starts there.
std::size_t name_end(std::string_view p, std::size_t hash) {
  std::size_t i = hash + 1;
  std::size_t capitals = 0;
  while (i < p.size() && (ascii::upper(p[i]) || ascii::digit(p[i]) || p[i] == '/')) {
    if (ascii::upper(p[i])) ++capitals;
    ++i;
  }
  if (capitals < 2 || ascii::digit(p[hash + 1]) || p[hash + 1] == '/') return hash;
  const std::string_view name = p.substr(hash + 1, i - hash - 1);
  if (i < p.size() && (p[i] == '!' || p[i] == '?'))
    ++i;
  else if (name != "N/A")
    return hash;
  // « #NUM!. », « #N/A, »: a sign, a space or the end follows, never a letter or a digit.
  if (i < p.size() && (ascii::letter(p[i]) || ascii::digit(p[i]) || static_cast<unsigned char>(p[i]) >= 0x80))
    return hash;
  return i;
}

}  // namespace

std::vector<CodeSpan> error_values(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  std::vector<CodeSpan> out;
  for (std::size_t hash = p.find('#'); hash != std::string_view::npos; hash = p.find('#', hash + 1)) {
    if (hash > 0 && !opens_word(p[hash - 1])) continue;
    const std::size_t end = name_end(p, hash);
    if (end > hash) out.push_back({hash, end, CodeKind::Identifier});
  }
  return out;
}

}  // namespace elvarin::prose_code
