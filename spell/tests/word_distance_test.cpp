// Word folding and the edit distances of the suggestion search.
#include <gtest/gtest.h>

#include <string>

#include "spell/str_transform.h"

namespace elvarin::spell::str_transform {
namespace {

// Runs are counted in characters, not bytes: five two-byte "é" become two. Runs of one or two stay
// as they are, and three newlines keep their full length, so the limit does not apply to line
// breaks.
TEST(CleanWord, LongRunsBecomeTwo) {
  const struct {
    std::string_view in, out;
  } cases[] = {
      {"beauuuu", "beauu"}, {"xxxyyyy", "xxyy"},     {"aa", "aa"}, {"\n\n\n", "\n\n\n"}, {"ééééé", "éé"}, {"", ""},
      {"abc", "abc"},       {"maisonnn", "maisonn"},
  };
  for (const auto& c : cases) EXPECT_EQ(clean_word(c.in), c.out) << c.in;
}

// Doubled letters shrink to one, except "e", which may stay double: "emmener" gives "emener", but
// "meeting" keeps its "ee" and "eeeeh" gives "eeh". The ligature "ﬃ" ends as "fi", just as a
// spelled-out "ffi" would once its double f is reduced.
TEST(SimplifyWord, FoldsCaseAccentsAndSoundAlikeSpellings) {
  const struct {
    std::string_view in, out;
  } cases[] = {
      {"Beaucoup", "bocoup"},
      {"aujourd'hui", "ojourdhui"},
      {"Neige", "nege"},
      {"Maison", "meison"},
      {"Kayak", "qeiaq"},
      {"Éléphant", "elefant"},
      {"Phœnix", "foenix"},
      {"Œuvre", "oeuvre"},
      {"meeting", "meeting"},
      {"eeeeh", "eeh"},
      {"emmener", "emener"},
      {"sssss", "s"},
      {"ﬃ", "fi"},
      {"porte-monnaie", "portemoneie"},
      {"x²", "x2"},
      {"ãõåø", "aoaø"},                // every accent folds; ø has none to drop
      {"E\u0301le\u0300ve", "eleve"},  // decomposed accents
      {"AUJOURD’HUI", "ojourdhui"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(simplify_word(c.in), c.out) << c.in;
}

// The third argument bounds how far the search looks ahead to realign the two sides. Against an
// empty side the distance is the length of the other, and the adjacent swap "ab"/"ba" counts 1,
// not 2.
TEST(Sift4, Distances) {
  const struct {
    std::u32string_view a, b;
    std::uint64_t d;
  } cases[] = {
      {U"chat", U"chat", 0},  {U"", U"abc", 3},       {U"abc", U"", 3},  {U"abc", U"xyz", 3},
      {U"chat", U"chats", 1}, {U"helo", U"hello", 1}, {U"ab", U"ba", 1}, {U"", U"", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(distance_sift4_chars(c.a, c.b, 5), c.d) << std::string(c.a.begin(), c.a.end());
  }
  // Without look-ahead every mismatch just advances both sides.
  EXPECT_EQ(distance_sift4_chars(U"abcd", U"bcd", 0), 4u);
  // Looking ahead finds "b" one place further in the first text, so just the dropped "a" counts.
  EXPECT_EQ(distance_sift4_chars(U"abcd", U"bcd", 5), 1u);
}

// Argument order matters: "c" to "z" costs 0.8, but "z" to "c" the full 1. Costs add up, so
// "eleve" to "élève" is two accents at 0.1 each.
TEST(DamerauLevenshtein, WeightedAndDirectional) {
  const struct {
    std::u32string_view a, b;
    double d;
  } cases[] = {
      {U"a", U"à", 0.1},         {U"c", U"z", 0.8},          {U"z", U"c", 1.0},  {U"mn", U"nm", 0.6},
      {U"chat", U"chta", 1.0},   {U"maison", U"meson", 2.0}, {U"", U"abc", 3.0}, {U"chevaus", U"chevaux", 0.5},
      {U"eleve", U"élève", 0.2},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(distance_damerau_levenshtein_x_chars(c.a, c.b), c.d) << std::string(c.a.begin(), c.a.end());
  }
}

TEST(DamerauLevenshtein, LongSequencesUseUnitWeights) {
  const std::u32string hundred(100, U'a');
  EXPECT_DOUBLE_EQ(distance_damerau_levenshtein_x_chars(hundred, hundred), 0.0);
  // 40 characters still weigh "à" for "a" at 0.1; from 41 on it costs 1.
  std::u32string a40(40, U'b'), b40 = a40;
  a40[7] = U'a';
  b40[7] = U'à';
  EXPECT_DOUBLE_EQ(distance_damerau_levenshtein_x_chars(a40, b40), 0.1);
  const std::u32string a41 = a40 + U"b", b41 = b40 + U"b";
  EXPECT_DOUBLE_EQ(distance_damerau_levenshtein_x_chars(a41, b41), 1.0);
  // A swap of two letters is one edit, also in the unit form.
  std::u32string swapped = a41;
  // Positions 0 and 7 are not adjacent, so this exchange costs two substitutions.
  std::swap(swapped[0], swapped[7]);
  EXPECT_DOUBLE_EQ(distance_damerau_levenshtein_x_chars(a41, swapped), 2.0);
  // Undo the exchange first, or its two edits would add to the adjacent swap made next.
  std::swap(swapped[0], swapped[7]);
  std::swap(swapped[7], swapped[8]);
  EXPECT_DOUBLE_EQ(distance_damerau_levenshtein_x_chars(a41, swapped), 1.0);
  // A long word against a short candidate.
  EXPECT_DOUBLE_EQ(distance_damerau_levenshtein_x_chars(hundred, U"aaa"), 97.0);
}

TEST(NumbersToExponent, AsciiDigitsOnly) {
  EXPECT_EQ(numbers_to_exponent("m2"), "m²");
  EXPECT_EQ(numbers_to_exponent("H2O"), "H²O");
  EXPECT_EQ(numbers_to_exponent("0123456789"), "⁰¹²³⁴⁵⁶⁷⁸⁹");
  EXPECT_EQ(numbers_to_exponent("x\u0663"), "x\u0663");  // Arabic-Indic three
}

}  // namespace
}  // namespace elvarin::spell::str_transform
