#include "common/mark_cursor.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace elvarin {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// Every answer equals a plain search from the same position, whatever the order asked.
TEST(MarkCursor, AnswersAsAPlainSearch) {
  const std::string text = "a »b » »»c";
  const std::vector<std::size_t> forward = {0, 1, 2, 3, 4, 5, 6, 7, 9, 12, 13, 14, 20};
  const std::vector<std::size_t> backward = {14, 3, 0, 9, 1};
  for (const auto& order : {forward, backward}) {
    MarkCursor cursor(text, "»");
    for (std::size_t from : order) EXPECT_EQ(cursor.next(from), text.find("»", from)) << from;
  }
  MarkCursor none("abc", "»");
  EXPECT_EQ(none.next(0), npos);
  EXPECT_EQ(none.next(2), npos);
}

// Asked once per opening mark, the searches of nested and of unclosed marks read the text
// once, not once per opening.
TEST(MarkCursor, OneClosingSearchPerParagraphNotPerOpening) {
  struct Case {
    std::string_view open, close;
  };
  for (const Case& c : {Case{"«\u00A0", "\u00A0»"}, Case{"“", "”"}, Case{"(C`", "(C'"}}) {
    for (std::size_t n : {1000u, 4000u}) {
      std::string nested, unclosed;
      for (std::size_t i = 0; i < n; ++i) nested += c.open;
      nested += "mot";
      for (std::size_t i = 0; i < n; ++i) nested += c.close;
      for (std::size_t i = 0; i < n; ++i) unclosed += std::string(c.open) + "mot ";
      unclosed += c.close;
      for (const std::string& text : {nested, unclosed}) {
        SearchWork work;
        MarkCursor cursor(text, c.close, &work);
        for (std::size_t at = text.find(c.open); at != npos; at = text.find(c.open, at + 1))
          EXPECT_EQ(cursor.next(at + c.open.size()), text.find(c.close, at + c.open.size()));
        EXPECT_LE(work.bytes, text.size()) << c.open << " " << n;
      }
    }
  }
}

}  // namespace
}  // namespace elvarin
