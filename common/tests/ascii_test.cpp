#include "common/ascii.h"

#include <gtest/gtest.h>

namespace elvarin {
namespace {

// The ASCII case mapping moves "A"–"Z" and "a"–"z" only: the characters beside them, the
// accented letters and the bytes of UTF-8 stay as they are.
TEST(AsciiCase, OnlyTheAsciiLettersMove) {
  const struct {
    char32_t c;
    char32_t lower;
    char32_t upper;
  } cases[] = {
      {U'A', U'a', U'A'}, {U'Z', U'z', U'Z'}, {U'a', U'a', U'A'}, {U'z', U'z', U'Z'},
      {U'@', U'@', U'@'}, {U'[', U'[', U'['}, {U'`', U'`', U'`'}, {U'{', U'{', U'{'},
      {U'5', U'5', U'5'}, {U'É', U'É', U'É'}, {U'é', U'é', U'é'}, {U'ſ', U'ſ', U'ſ'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ascii::to_lower(c.c), c.lower) << static_cast<unsigned>(c.c);
    EXPECT_EQ(ascii::to_upper(c.c), c.upper) << static_cast<unsigned>(c.c);
  }
  EXPECT_EQ(ascii::to_upper('q'), 'Q');
  EXPECT_EQ(ascii::to_lower(static_cast<char>(0xC3)), static_cast<char>(0xC3));  // a lead byte of « É »
  EXPECT_EQ(ascii::to_lower(std::string_view("ÉCOLE Été")), "École Été");
}

}  // namespace
}  // namespace elvarin
