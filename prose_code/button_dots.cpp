/*
 * Searches the text once for each spelling of the ellipsis and keeps a hit as a Key span only when
 * both sides pass: a button word and one space before it, label_dots_end after it.
 */
#include "prose_code/button_dots.h"

#include <algorithm>
#include <array>

namespace elvarin::prose_code {

namespace {

constexpr auto kLabels = std::to_array<std::string_view>({"...", "\u2026"});
constexpr auto kButtonWords = std::to_array<std::string_view>({"bouton", "boutons", "Bouton", "Boutons"});

// Whether the word before the space before `at` names a button.
bool after_button_word(std::string_view p, std::size_t at) {
  if (at < 2 || p[at - 1] != ' ') return false;
  for (std::string_view w : kButtonWords) {
    const std::size_t end = at - 1;
    if (end < w.size() || p.substr(end - w.size(), w.size()) != w) continue;
    const std::size_t start = end - w.size();
    // The word must open the text or follow a space or an apostrophe, so a longer word ending in «
    // bouton » is refused; U+2019 takes several bytes, hence ends_with.
    if (start == 0 || p[start - 1] == ' ' || p[start - 1] == '\'' || p.substr(0, start).ends_with("\u2019"))
      return true;
  }
  return false;
}

}  // namespace

std::vector<CodeSpan> button_dots(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  std::vector<CodeSpan> out;
  for (std::string_view label : kLabels)
    for (std::size_t at = p.find(label); at != std::string_view::npos; at = p.find(label, at + 1))
      if (after_button_word(p, at) && label_dots_end(p, at + label.size()))
        out.push_back({at, at + label.size(), CodeKind::Key});
  // Each spelling has its own pass, so hits of the two can come out of order.
  std::sort(out.begin(), out.end(), [](const CodeSpan& a, const CodeSpan& b) { return a.start < b.start; });
  return out;
}

bool label_dots_end(std::string_view p, std::size_t end) {
  if (end == p.size()) return true;
  const char c = p[end];
  if (c == ' ' || c == ',' || c == ';' || c == ')' || c == '-') return true;
  // With « .... » at the end, the label takes three dots and the fourth passes; a fifth dot makes
  // it fail.
  return c == '.' && (end + 1 == p.size() || p[end + 1] == ' ');
}

}  // namespace elvarin::prose_code
