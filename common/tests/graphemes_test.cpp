#include "common/graphemes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace elvarin::graphemes {
namespace {

TEST(Graphemes, MarksThatJoinTheClusterBefore) {
  for (char32_t c : {U'\u0301', U'\u0327', U'\u200D', U'\uFE0F', U'\u0903'})
    EXPECT_TRUE(extends(c)) << static_cast<std::uint32_t>(c);
  for (char32_t c : {U'a', U' ', U'\u00A0', U'\u200B', U'\u2060', U'\u00AD', U'é'})
    EXPECT_FALSE(extends(c)) << static_cast<std::uint32_t>(c);
}

// The last boundary at or before a position: never between a letter and its accents, the two
// halves of a flag or the pieces of a sequence joined by U+200D.
TEST(Graphemes, FloorBoundary) {
  const struct {
    std::string text;
    std::size_t pos;
    std::size_t floor;
  } cases[] = {
      {"abc", 1, 1},
      {"abc", 3, 3},
      {"", 0, 0},
      {"e\u0301t\u00E9", 1, 0},          // inside « é » written as e and its accent
      {"e\u0301t\u00E9", 3, 3},          // after it
      {"e\u0301t\u00E9", 5, 4},          // inside the two bytes of « é »
      {"a\U0001F1EB\U0001F1F7b", 5, 1},  // inside the French flag
      {"a\U0001F1EB\U0001F1F7b", 9, 9},
      {"\U0001F469\u200D\U0001F4BBx", 7, 0},  // a woman and a laptop joined
      {"\xFF\xFFx", 1, 1},                    // ill-formed bytes, each a cluster
  };
  for (const auto& c : cases) EXPECT_EQ(floor_boundary(c.text, c.pos), c.floor) << c.text << " " << c.pos;
  // A cluster longer than the reach is cut at a character there.
  const std::string marks = "a" + [] {
    std::string s;
    for (int i = 0; i < 3000; ++i) s += "\u0301";
    return s;
  }();
  EXPECT_EQ(floor_boundary(marks, 5001), 5001u);
  EXPECT_EQ(floor_boundary(marks, 4001), 0u);
}

}  // namespace
}  // namespace elvarin::graphemes
