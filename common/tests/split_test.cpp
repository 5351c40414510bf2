/*
 * Checks that split cuts at each separator and drops nothing, so n separators give n + 1 pieces.
 */
#include "common/split.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace elvarin {
namespace {

using ::testing::ElementsAre;

TEST(Split, EveryPieceKeptEmptyOnesIncluded) {
  EXPECT_THAT(split("", '|'), ElementsAre(""));
  EXPECT_THAT(split("a", '|'), ElementsAre("a"));
  EXPECT_THAT(split("a||b|", '|'), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(split("|", '|'), ElementsAre("", ""));
  // U+00A0 is left in its piece: only the separator passed in cuts.
  EXPECT_THAT(split("mot\tnom\t\u00A0", '\t'), ElementsAre("mot", "nom", "\u00A0"));
}

}  // namespace
}  // namespace elvarin
