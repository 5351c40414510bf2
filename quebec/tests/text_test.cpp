/*
 * Pins down the key rules on which look-ups rest: how norm_key rewrites a text, how split_words
 * and split_key cut it, and how csv_list and has_alphabetic read table fields. The functions are
 * pure, so cases are plain pairs of input and result. Two tests guard an equivalence: the short
 * cut of norm_key against its full mapping, and split_key against split_words.
 */
#include "quebec/text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace elvarin::quebec {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(NormKey, TrimsLowersAndTypesetsTheApostrophe) {
  EXPECT_EQ(norm_key(" L'Heure "), "l\u2019heure");
  EXPECT_EQ(norm_key("L\u2019HEURE"), "l\u2019heure");
  EXPECT_EQ(norm_key("\u00A0\u2003Char\t"), "char");
  EXPECT_EQ(norm_key("ÉTÉ"), "été");
  EXPECT_EQ(norm_key(""), "");
}

TEST(NormKey, KeepsAccentsHyphensAndInnerSpaces) {
  EXPECT_EQ(norm_key("Fin  de Semaine"), "fin  de semaine");
  EXPECT_EQ(norm_key("Ti-Gars"), "ti-gars");
  // No Unicode normalisation: a decomposed accent stays decomposed.
  EXPECT_EQ(norm_key("E\u0301te"), "e\u0301te");
}

TEST(NormKey, TextsAlreadyKeysStayAndTheirCapitalNeighboursAreLowered) {
  struct Case {
    const char* text;
    const char* key;
  };
  // norm_key returns a plain key unchanged and sends the rest through the case mapping, so cases
  // sit on both sides of that border. "ß" is C3 9F, the first Latin-1 letter let through; "Þ" is
  // C3 9E and must be lowered.
  const Case cases[] = {
      {"été", "été"},
      {"ß ÿ ÷", "ß ÿ ÷"},          // lower-case Latin-1 at both ends of its range
      {"\u00DEorn", "\u00FEorn"},  // Þ, just below it, is a capital
      {"œuvre", "œuvre"},
      {"\u0152uvre", "œuvre"},  // Œ
      {"aujourd\u2019hui", "aujourd\u2019hui"},
      {"aujourd\u2018hui", "aujourd\u2018hui"},  // another quotation mark, kept as written
      {"fin de semaine", "fin de semaine"},
      {" été", "été"},
      {"été ", "été"},
      {"\u00E9t\u00C9", "été"},
  };
  for (const auto& c : cases) EXPECT_EQ(norm_key(c.text), c.key) << c.text;
}

TEST(NormKey, UsesTheFullLowerCaseMapping) {
  // Capital I with dot above becomes two characters.
  EXPECT_EQ(norm_key("\u0130LE"), "i\u0307le");
}

TEST(NormKey, SurvivesIllFormedBytes) { EXPECT_EQ(norm_key(" A\xff "), "a\xff"); }

TEST(SplitWords, CutsAtWhiteSpaceAndAfterApostrophes) {
  EXPECT_THAT(split_words("J'ai  pris l\u2019autobus"), ElementsAre("j\u2019", "ai", "pris", "l\u2019", "autobus"));
  EXPECT_THAT(split_words("c\u2019t\u2019heure"), ElementsAre("c\u2019", "t\u2019", "heure"));
  EXPECT_THAT(split_words("Blé d'Inde"), ElementsAre("blé", "d\u2019", "inde"));
  EXPECT_THAT(split_words("fin\u00A0de semaine"), ElementsAre("fin", "de", "semaine"));
  EXPECT_THAT(split_words(" \t "), IsEmpty());
  EXPECT_THAT(split_words(""), IsEmpty());
}

TEST(SplitWords, AKeySplitsAsItsText) {
  // The Greek words test a mapping that depends on context: a capital sigma becomes "ς" at the end
  // of a word and "σ" elsewhere. Lowering the whole text must give the same as lowering word by
  // word.
  const char* const texts[] = {"J'ai  pris l\u2019autobus",
                               "Blé d'Inde",
                               "fin\u00A0de semaine",
                               " \t ",
                               "ΣΟΦΟΣ ΛΟΓΟΣ",
                               "À L'ÉCOLE  Ç'A",
                               "İstanbul Ǆemal",
                               "c\u2019t\u2019heure"};
  for (const char* t : texts) EXPECT_EQ(split_key(norm_key(t)), split_words(t)) << t;
}

TEST(CsvList, TrimsAndDropsEmptyPieces) {
  EXPECT_THAT(csv_list(" fête, ,partie ,, bal "), ElementsAre("fête", "partie", "bal"));
  EXPECT_THAT(csv_list("Québec,Canada"), ElementsAre("Québec", "Canada"));
  EXPECT_THAT(csv_list(""), IsEmpty());
  EXPECT_THAT(csv_list(" , "), IsEmpty());
}

TEST(Helpers, Letters) {
  EXPECT_TRUE(has_alphabetic("5, 10, 15 ¢ é"));
  EXPECT_FALSE(has_alphabetic("5, 10, 15 ¢"));
  EXPECT_FALSE(has_alphabetic("6/49"));
}

}  // namespace
}  // namespace elvarin::quebec
