/*
 * Pins down the text rules that decide which spellings of a word meet in a search. word_key folds
 * a word into the key under which differing spellings coincide, while lookup_candidates keeps the
 * spellings apart and orders them, the typed one first. The candidates build on the behaviour
 * tested for nfc and apostrophe_variants: text is trimmed and composed, then given in its
 * apostrophe spellings, then again in lower case. readable_pos is separate and tidies
 * part-of-speech titles.
 */
#include "dictionary/normalize.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace elvarin::dictionary::normalize {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An input and its expected result. The ReadablePos table reuses it for titles, where key holds
// the readable title.
struct KeyCase {
  std::string word;
  std::string key;
};

TEST(WordKey, FoldsAccentsCaseLigaturesAndApostrophes) {
  const KeyCase cases[] = {
      {"Œuvre", "oeuvre"},
      {"L’ÉTÉ", "l'ete"},
      {"Ça", "ca"},
      {"naïve", "naive"},
      {"aujourd’hui", "aujourd'hui"},
      {"\u01FC", "ae"},  // Ǽ: Æ with a combining acute
      {"ÉLÈVE 2", "eleve 2"},
      {"porte-monnaie", "porte-monnaie"},
      {"", ""},
      {"Ærø", "aerø"},           // ø has no canonical decomposition
      {"\uFB01n", "\uFB01n"},    // ﬁ: compatibility ligature, kept
      {"a\u00B4b", "a\u00B4b"},  // spacing acute is not a mark
      {"l\u02BCa\u2032b\u2018c", "l'a'b'c"},
      {"l\u201Ba`b", "l\u201Ba`b"},                  // ‛ and ` are not apostrophes here
      {"e\u0301te\u0301", "ete"},                    // decomposed accents
      {"\u03A3\u0391\u03A3", "\u03C3\u03B1\u03C3"},  // each sigma alone: no final form
      {"\u0130stanbul", "istanbul"},                 // İ decomposes to I and a dot above
      {"\uD55C", "\u1112\u1161\u11AB"},              // Hangul syllable decomposed algorithmically
      {"STRASSE", "strasse"},
      {"Cœur d’Æther", "coeur d'aether"},
  };
  for (const auto& c : cases) EXPECT_EQ(word_key(c.word), c.key) << c.word;
}

TEST(WordKey, ComposedAndDecomposedSpellingsShareTheirKey) {
  // The first spelling has é as one code point, the second as e plus a combining accent; both fold
  // to "eleve".
  EXPECT_EQ(word_key("élève"), word_key("e\u0301le\u0300ve"));
  EXPECT_EQ(word_key("Ĉu"), word_key("C\u0302u"));
}

TEST(Nfc, ComposesDecomposedTextAndKeepsComposedText) {
  EXPECT_EQ(nfc("e\u0301te\u0301"), "été");
  EXPECT_EQ(nfc("été"), "été");
  EXPECT_EQ(nfc(""), "");
  EXPECT_EQ(nfc("\u212B"), "\u00C5");  // Ångström sign: canonical singleton
}

TEST(ApostropheVariants, GivesTheWordThenStraightThenTypographic) {
  // This word mixes both apostrophes, so neither uniform spelling equals it and three results
  // remain. A word that already uses one kind throughout gives two.
  EXPECT_THAT(apostrophe_variants("l'arbre d’or"), ElementsAre("l'arbre d’or", "l'arbre d'or", "l’arbre d’or"));
  EXPECT_THAT(apostrophe_variants("été"), ElementsAre("été"));
  EXPECT_THAT(apostrophe_variants("l’été"), ElementsAre("l’été", "l'été"));
  EXPECT_THAT(apostrophe_variants("l'été"), ElementsAre("l'été", "l’été"));
  // U+02BC is not expanded here, although word_key folds it to a straight apostrophe.
  EXPECT_THAT(apostrophe_variants("l\u02BCa"), ElementsAre("l\u02BCa"));
}

TEST(LookupCandidates, TypedSpellingFirstThenLowerCase) {
  EXPECT_THAT(lookup_candidates(" \t\u00A0\u2003"), IsEmpty());
  EXPECT_THAT(lookup_candidates(""), IsEmpty());
  // Both apostrophe spellings with the typed capital come before the lower-case ones. Where
  // lower-casing changes nothing, as in "été", the repeated candidates are dropped.
  EXPECT_THAT(lookup_candidates("L’été"), ElementsAre("L’été", "L'été", "l’été", "l'été"));
  EXPECT_THAT(lookup_candidates("Été"), ElementsAre("Été", "été"));
  EXPECT_THAT(lookup_candidates("été"), ElementsAre("été"));
  EXPECT_THAT(lookup_candidates(" l'Arbre "), ElementsAre("l'Arbre", "l’Arbre", "l'arbre", "l’arbre"));
  EXPECT_THAT(lookup_candidates("E\u0301te\u0301"), ElementsAre("Été", "été"));
  EXPECT_THAT(lookup_candidates("\u2003chien\u3000"), ElementsAre("chien"));
}

// The capital sigma ending the word must become U+03C2, the final form. That needs the whole word
// as context, whereas word_key maps each sigma alone to U+03C3.
TEST(LookupCandidates, LowerCasesTheWholeTextWithTheFinalSigma) {
  EXPECT_THAT(lookup_candidates("\u039F\u0394\u039F\u03A3"),
              ElementsAre("\u039F\u0394\u039F\u03A3", "\u03BF\u03B4\u03BF\u03C2"));
}

TEST(ReadablePos, DropsTrailingNumbersAndLowersTheFirstCharacter) {
  // Numbers are removed repeatedly from the end, so "Nom 1 2" becomes "nom". A leading space stays
  // and counts as the first character, which is why " Nom" keeps its capital.
  const KeyCase cases[] = {
      {"Nom commun 2", "nom commun"},
      {"Verbe", "verbe"},
      {"Nom 1 2", "nom"},
      {"12", ""},
      {"", ""},
      {" Nom", " Nom"},
      {"Élément 3\u00A0", "élément"},
      {"Adjectif\t", "adjectif"},
      {"Nom2", "nom"},
  };
  for (const auto& c : cases) EXPECT_EQ(readable_pos(c.word), c.key) << c.word;
}

}  // namespace
}  // namespace elvarin::dictionary::normalize
