/*
 * Finds pairs of typesetting quote marks in a paragraph and returns them as code spans. Each kind
 * of mark gets its own pass through add_pairs, and the joined results are sorted by start at the
 * end.
 */
#include "core/man_page_quotes.h"

#include <algorithm>

namespace elvarin::core {

namespace {

struct Marks {
  std::string_view open;
  std::string_view close;
  bool whole;  // the quoted text is code and goes with its marks
};

constexpr Marks kCode{"(C`", "(C'", true};
constexpr Marks kPhrase{"(L\"", "(R\"", false};
constexpr Marks kSpacedPhrase{"(L \"", "(R\"", false};  // « (L "Échec temporaire(R" »

// With kCode, "(C`ls(C'" gives one span, 0 to 8. With kPhrase, "(L\"a b(R\"" gives two, 0 to 3 and
// 6 to 9, and the words between stay prose.
void add_pairs(std::string_view p, const Marks& marks, std::vector<CodeSpan>& out) {
  for (std::size_t open = p.find(marks.open); open != std::string_view::npos;) {
    const std::size_t inner = open + marks.open.size();
    const std::size_t close = p.find(marks.close, inner);
    // With no closing mark after this opening, no later opening can have one either.
    if (close == std::string_view::npos) return;
    const std::size_t next_open = p.find(marks.open, inner);
    // A missing next opening is npos, the largest value, so it never counts as coming before the
    // close.
    if (close - inner > kMaxQuotedBytes || next_open < close) {  // no partner of its own
      open = next_open;
      continue;
    }
    const std::size_t end = close + marks.close.size();
    if (marks.whole) {
      out.push_back({open, end, CodeKind::Quoted});
    } else {
      out.push_back({open, inner, CodeKind::Markup});
      out.push_back({close, end, CodeKind::Markup});
    }
    open = p.find(marks.open, end);
  }
}

}  // namespace

std::vector<CodeSpan> man_page_quotes(std::string_view paragraph) {
  std::vector<CodeSpan> out;
  if (paragraph.find('(') == std::string_view::npos) return out;
  add_pairs(paragraph, kCode, out);
  add_pairs(paragraph, kPhrase, out);
  add_pairs(paragraph, kSpacedPhrase, out);
  std::sort(out.begin(), out.end(), [](const CodeSpan& a, const CodeSpan& b) { return a.start < b.start; });
  return out;
}

}  // namespace elvarin::core
