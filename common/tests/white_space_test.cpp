/*
 * Checks trimming, blankness and splitting on Unicode white space, with ill-formed bytes mixed in
 * to show that they count as ordinary characters.
 */
#include "common/white_space.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace elvarin {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each text goes through both trims, so that a case shows that trimming the end leaves white space
// at the start in place.
TEST(TrimWhiteSpace, RemovesUnicodeWhiteSpaceOnlyAtTheEnds) {
  const struct {
    std::string_view text, both, end;
  } cases[] = {
      {"", "", ""},
      {" \t\n", "", ""},
      {"\u00A0 mot\u2028\n", "mot", "\u00A0 mot"},
      {"\u3000a b\u202F", "a b", "\u3000a b"},
      {"\u200Bmot", "\u200Bmot", "\u200Bmot"},  // zero width space is not White_Space
      {" \xFF mot ", "\xFF mot", " \xFF mot"},  // an ill-formed byte stops the trimming
      {"mot \xC3", "mot \xC3", "mot \xC3"},     // so does a truncated character at the end
  };
  for (const auto& c : cases) {
    EXPECT_EQ(trim_white_space(c.text), c.both) << c.text;
    EXPECT_EQ(trim_white_space_end(c.text), c.end) << c.text;
  }
}

TEST(IsBlank, OnlyWhiteSpaceAndNoIllFormedByte) {
  EXPECT_TRUE(is_blank(""));
  EXPECT_TRUE(is_blank(" \u00A0\t\u2029"));
  EXPECT_FALSE(is_blank(" x "));
  EXPECT_FALSE(is_blank(" \x80 "));
}

TEST(SplitWhiteSpace, RunsBetweenAnyWhiteSpace) {
  EXPECT_THAT(split_white_space("  Le\u00A0chat\tdort. "), ElementsAre("Le", "chat", "dort."));
  // The bad byte stays in its word and does not hide the space that follows it.
  EXPECT_THAT(split_white_space("a\xFF b"), ElementsAre("a\xFF", "b"));
  // White space alone gives no word at all, not one empty word.
  EXPECT_THAT(split_white_space(" \u3000 "), IsEmpty());
}

}  // namespace
}  // namespace elvarin
