// The readers that pair an opening sign with a closing one, or look back for the word that
// opens a label, on nested and unclosed marks: the bytes their searches read grow with the
// paragraph, not with its square. Nothing is timed: the searches count what they read.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/mark_cursor.h"
#include "prose_code/man_page_quotes.h"
#include "prose_code/menu_dots.h"
#include "prose_code/typeset_values.h"

namespace elvarin::prose_code {
namespace {

using Reader = std::function<std::vector<CodeSpan>(std::string_view, SearchWork*)>;

std::string repeated(std::string_view piece, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += piece;
  return out;
}

// n openings, a word, n closings; n openings each before a word, one closing at the end.
std::string nested(std::string_view open, std::string_view close, std::size_t n) {
  return repeated(open, n) + "mot" + repeated(close, n);
}
std::string unclosed(std::string_view open, std::string_view close, std::size_t n) {
  return repeated(std::string(open) + "mot ", n) + std::string(close);
}

struct Case {
  const char* name;
  Reader reader;
  std::function<std::string(std::size_t)> text;
};

TEST(PairedMarksWork, GrowsWithTheParagraphNotItsSquare) {
  const Reader typeset = [](std::string_view p, SearchWork* w) { return typeset_values(Paragraph(p), w); };
  const Reader man = [](std::string_view p, SearchWork* w) { return man_page_quotes(Paragraph(p), w); };
  const Reader menu = [](std::string_view p, SearchWork* w) { return menu_dots(Paragraph(p), w); };
  const std::vector<Case> cases = {
      {"« » imbriqués", typeset, [](std::size_t n) { return nested("«\u00A0", "\u00A0»", n); }},
      {"« » ouverts", typeset, [](std::size_t n) { return unclosed("«\u00A0", "\u00A0»", n); }},
      {"“ ” imbriqués", typeset, [](std::size_t n) { return nested("“", "”", n); }},
      {"“ ” ouverts", typeset, [](std::size_t n) { return unclosed("“", "”", n); }},
      {"(C` (C' imbriqués", man, [](std::size_t n) { return nested("(C`", "(C'", n); }},
      {"(C` (C' ouverts", man, [](std::size_t n) { return unclosed("(C`", "(C'", n); }},
      {"(L\" (R\" ouverts", man, [](std::size_t n) { return unclosed("(L\"", "(R\"", n); }},
      {"dialogue et points de suspension", menu, [](std::size_t n) { return repeated("« Il a dit « oui… ", n) + "»"; }},
  };
  for (const Case& c : cases) {
    std::vector<std::size_t> work;
    for (std::size_t n : {2'000u, 8'000u}) {
      SearchWork w;
      c.reader(c.text(n), &w);
      work.push_back(w.bytes);
    }
    // Four times the text, about four times the reading; the square would read sixteen times.
    EXPECT_GT(work[0], 0u) << c.name;
    EXPECT_LE(work[1], 5 * work[0]) << c.name << ": " << work[0] << " then " << work[1] << " bytes";
  }
}

// The same pairs as before on ordinary text: nested marks pair each opening with the first
// closing after it.
TEST(PairedMarksWork, PairsAsBefore) {
  EXPECT_EQ(typeset_values(Paragraph("en continu («c») ou («e»)")).size(), 2u);
  EXPECT_EQ(man_page_quotes(Paragraph("voir (C`--a(C' et (C`--b(C'")).size(), 2u);
  EXPECT_EQ(man_page_quotes(Paragraph("(C`(C`--a(C'")).size(), 1u);
}

}  // namespace
}  // namespace elvarin::prose_code
