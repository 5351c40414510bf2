/*
 * Checks string helpers that count in characters while the text is stored as UTF-8 bytes, and that
 * classify characters by Unicode properties rather than by ASCII ranges.
 */
#include "common/pystr.h"

#include <gtest/gtest.h>

namespace elvarin::pystr {
namespace {

TEST(Pystr, TitleCaseOfOneCharacter) {
  std::string t;
  char_title(U'ß', t);
  EXPECT_EQ(t, "Ss");
}

TEST(Pystr, Slices) {
  struct Case {
    // A negative bound counts from the end and is then clamped: in the five characters of héros,
    // -3 becomes 2 and gives ros, while -10 falls before the start and becomes 0. An absent bound
    // means that end of the text.
    std::optional<std::int64_t> start, end;
    std::string_view out;
  } cases[] = {
      {-3, std::nullopt, "ros"},
      {1, -1, "éro"},
      {10, std::nullopt, ""},
      {3, 2, ""},
      {-10, 2, "hé"},
      {std::nullopt, std::nullopt, "héros"},
      {0, 2, "hé"},
      {2, std::nullopt, "ros"},
      {1, 3, "ér"},
      {0, 10, "héros"},
      {2, 2, ""},
      {std::nullopt, 1, "h"},
  };
  for (const auto& c : cases) EXPECT_EQ(slice("héros", c.start, c.end), c.out);
  EXPECT_EQ(slice("abc", -1), "c");
}

TEST(Pystr, OffsetsAndFind) {
  // The é takes two bytes, so character 2 starts at byte 3; a position past the end gives the byte
  // length, 6.
  EXPECT_EQ(byte_offset("héros", 2), 3u);
  EXPECT_EQ(byte_offset("héros", 9), 6u);
  EXPECT_EQ(byte_offset("abc", 9), 3u);
  EXPECT_EQ(find("éclat", "l"), 2);
  EXPECT_EQ(find("éclat", "z"), -1);
  EXPECT_EQ(find("éclat", ""), 0);
}

TEST(Pystr, TitleAndUpperTests) {
  struct Case {
    std::string_view text;
    // Text without cased characters, such as 2024, is neither title nor upper case.
    bool title, upper;
  } cases[] = {
      {"Le Chat", true, false}, {"LE", false, true},      {"Été 2024", true, false}, {"l'Été", false, false},
      {"2024", false, false},   {"\u01C5a", true, false}, {"ÉTÉ-2", false, true},    {"Ⅻ", true, true},
      {"ÉTé", false, false},    {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(istitle(c.text), c.title) << c.text;
    EXPECT_EQ(isupper(c.text), c.upper) << c.text;
  }
}

TEST(Pystr, CharacterClasses) {
  EXPECT_TRUE(first_isdigit("²"));
  EXPECT_FALSE(first_isdigit("½"));
  EXPECT_FALSE(first_isdigit(""));
  EXPECT_TRUE(char_isword(U'½'));
  EXPECT_TRUE(char_isword(U'_'));
  EXPECT_FALSE(char_isword(U'\u0301'));
  EXPECT_TRUE(char_isalpha(U'ª'));
  EXPECT_FALSE(char_isalpha(U'1'));
  EXPECT_TRUE(first_isupper("Ⅻ"));
  EXPECT_TRUE(char_islower(U'ª'));
  EXPECT_TRUE(char_istitle(U'\u1F88'));
  EXPECT_FALSE(char_istitle(U'A'));
}

}  // namespace
}  // namespace elvarin::pystr
