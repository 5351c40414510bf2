/*
 * Checks that LF, CRLF and a lone CR are treated alike, by a fold that rewrites the text and
 * counts what it met, and by a split into lines without their ends.
 */
#include "common/line_ends.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace elvarin {
namespace {

using ::testing::ElementsAre;

TEST(FoldLineEnds, EveryKindBecomesOneLineFeed) {
  struct Case {
    std::string text;
    std::string folded;
    std::size_t lf, crlf, cr;
  };
  const Case cases[] = {
      {"", "", 0, 0, 0},
      {"sans fin", "sans fin", 0, 0, 0},
      {"a\nb\n", "a\nb\n", 2, 0, 0},
      {"a\r\nb\r\n", "a\nb\n", 0, 2, 0},
      {"a\rb\r", "a\nb\n", 0, 0, 2},
      {"a\n\rb", "a\n\nb", 1, 0, 1},        // LF then CR: two line ends
      {"a\r\r\nb\r", "a\n\nb\n", 0, 1, 2},  // CR, then a pair
      {"\r", "\n", 0, 0, 1},
      {"é\rà\r\nô\n", "é\nà\nô\n", 1, 1, 1},
  };
  for (const Case& c : cases) {
    // The fold works in place, so each constant case is copied first.
    std::string text = c.text;
    const LineEndCounts counts = fold_line_ends(text);
    EXPECT_EQ(text, c.folded) << c.folded;
    EXPECT_EQ(counts.lf, c.lf) << c.folded;
    EXPECT_EQ(counts.crlf, c.crlf) << c.folded;
    EXPECT_EQ(counts.cr, c.cr) << c.folded;
  }
}

TEST(SplitLines, EveryKindEndsALine) {
  EXPECT_THAT(split_lines(""), ElementsAre());
  EXPECT_THAT(split_lines("a"), ElementsAre("a"));
  EXPECT_THAT(split_lines("a\r\nb\rc\n"), ElementsAre("a", "b", "c"));
  EXPECT_THAT(split_lines("a\n\n"), ElementsAre("a", ""));
  // A line end closes a line and opens none after it: here CR, CRLF and LF give three empty lines,
  // not four.
  EXPECT_THAT(split_lines("\r\r\n\n"), ElementsAre("", "", ""));
  EXPECT_THAT(split_lines("a\rb"), ElementsAre("a", "b"));
}

}  // namespace
}  // namespace elvarin
