// Ellipses of a syntax between two pieces of code, against the sentence's own ellipses.
#include "prose_code/syntax_ellipses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace elvarin::prose_code {
namespace {

// The code spans of a case are its words written between « < » and « > »: « <while> ... <end> ».
struct Case {
  std::string text;
  std::vector<CodeSpan> code;
};

Case parse(std::string_view marked) {
  Case c;
  std::size_t open = 0;
  for (const char ch : marked) {
    if (ch == '<') {
      open = c.text.size();
    } else if (ch == '>') {
      c.code.push_back({open, c.text.size(), CodeKind::UnknownWord});
    } else {
      c.text.push_back(ch);
    }
  }
  return c;
}

std::vector<std::string> ellipses_of(std::string_view marked) {
  const Case c = parse(marked);
  Paragraph paragraph(c.text);
  paragraph.set_found(c.code);
  std::vector<std::string> out;
  for (const CodeSpan& s : syntax_ellipses(paragraph)) {
    EXPECT_EQ(s.kind, CodeKind::Pattern);
    out.push_back(c.text.substr(s.start, s.end - s.start));
  }
  return out;
}

TEST(SyntaxEllipses, BetweenTwoPiecesOfCode) {
  EXPECT_EQ(ellipses_of("mot-clé d'une structure <while> ... <end>"), std::vector<std::string>{"..."});
  EXPECT_EQ(ellipses_of("<if> … <then> ... <else>"), (std::vector<std::string>{"…", "..."}));
}

TEST(SyntaxEllipses, TheSentenceKeepsItsOwn) {
  const std::string_view cases[] = {
      "la commande <ls> ... puis la suite",  // French after it
      "Il attend ... <ls>",                  // French before it
      "<ls>... <grep>",                      // glued to the code
      "<ls> .... <grep>",                    // four dots
      "<ls>  ... <grep>",                    // not alone
      "<ls> ...",                            // nothing after it
      "... <ls>",
  };
  for (std::string_view text : cases) EXPECT_TRUE(ellipses_of(text).empty()) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
