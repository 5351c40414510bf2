#include "common/fold.h"

#include <gtest/gtest.h>

#include <string>

namespace elvarin::fold {
namespace {

TEST(Fold, AccentsCaseLigaturesApostrophes) {
  const struct {
    std::string text;
    std::string folded;
  } cases[] = {
      {"Élève ÇA Où’", "eleve ca ou'"},
      {"Œuvre Å", "oeuvre a"},
      {"Lætitia ÆSOP", "laetitia aesop"},
      {"Ýves ÿ ŷ", "yves y y"},
      {"São Ñandú", "sao nandu"},
      {"e\u0301le\u0300ve", "eleve"},          // decomposed accents
      {"l‘a l′a lʼa l'a", "l'a l'a l'a l'a"},  // every apostrophe written '
      {"İstanbul", "istanbul"},                // the dot of İ is a combining mark once decomposed
      {"ΆΡΗΣ", "αρησ"},                        // each character alone: no final sigma
      {"Straße ǅ ſ", "straße ǆ ſ"},            // lower case, no compatibility forms
      {"x_1-2 @#", "x_1-2 @#"},
      {"a\xFF"
       "b",
       "a\uFFFD"
       "b"},  // an ill-formed byte
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(folded(c.text), c.folded) << c.text;
}

// The Latin letters are read from a table, the others from ICU: both sides of its end.
TEST(Fold, OneCharacter) {
  const struct {
    char32_t c;
    std::u32string folded;
  } cases[] = {
      {U'A', U"a"}, {U'é', U"e"}, {U'Œ', U"oe"}, {U'\u0301', U""}, {U'’', U"'"}, {U'Ǻ', U"a"},  // U+01FA, two marks
      {U'ɏ', U"ɏ"},  // U+024F, the last of the table: no decomposition
      {U'ɐ', U"ɐ"},  // U+0250, the first after it
      {U'Ḗ', U"e"},  // U+1E16
      {U'Ω', U"ω"},
  };
  for (const auto& c : cases) {
    std::u32string out = U"x";
    append_folded(c.c, out);
    EXPECT_EQ(out, U"x" + c.folded) << static_cast<unsigned>(c.c);
  }
}

}  // namespace
}  // namespace elvarin::fold
