/*
 * Scans the paragraph once per kind of mark, pairing an opening with the first closing after it,
 * then sorts, because the spans of the three scans can interleave.
 */
#include "prose_code/man_page_quotes.h"

#include <algorithm>

#include "common/mark_cursor.h"

namespace elvarin::prose_code {

namespace {

struct Marks {
  std::string_view open;
  std::string_view close;
  bool whole;  // the quoted text is code and goes with its marks
};

constexpr Marks kCode{"(C`", "(C'", true};
constexpr Marks kPhrase{"(L\"", "(R\"", false};
constexpr Marks kSpacedPhrase{"(L \"", "(R\"", false};  // « (L "Échec temporaire(R" »

void add_pairs(std::string_view p, const Marks& marks, std::vector<CodeSpan>& out, SearchWork* work) {
  MarkCursor opening(p, marks.open, work), closing(p, marks.close, work);
  for (std::size_t open = opening.next(0); open != std::string_view::npos;) {
    const std::size_t inner = open + marks.open.size();
    const std::size_t close = closing.next(inner);
    // No closing is left for later openings either, so the scan of this kind ends.
    if (close == std::string_view::npos) return;
    const std::size_t next_open = opening.next(inner);
    // In « (C`a (C`b(C' » the second opening comes before the closing, so the first is dropped and
    // the second gets the pair.
    if (close - inner > kMaxQuotedBytes || next_open < close) {  // no partner of its own
      open = next_open;
      continue;
    }
    const std::size_t end = close + marks.close.size();
    if (marks.whole) {
      out.push_back({open, end, CodeKind::Quoted});
    } else {
      // « (L"Licence(R" » gives [0, 3) and [10, 13), and no span covers the phrase.
      out.push_back({open, inner, CodeKind::Markup});
      out.push_back({close, end, CodeKind::Markup});
    }
    open = opening.next(end);
  }
}

}  // namespace

std::vector<CodeSpan> man_page_quotes(const Paragraph& paragraph, SearchWork* work) {
  const std::string_view p = paragraph.text();
  std::vector<CodeSpan> out;
  // All the marks start with this bracket, so without it no scan could match.
  if (p.find('(') == std::string_view::npos) return out;
  add_pairs(p, kCode, out, work);
  add_pairs(p, kPhrase, out, work);
  add_pairs(p, kSpacedPhrase, out, work);
  std::sort(out.begin(), out.end(), [](const CodeSpan& a, const CodeSpan& b) { return a.start < b.start; });
  return out;
}

}  // namespace elvarin::prose_code
