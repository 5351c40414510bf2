// Signs between brackets that a text names as a set or as a size, against the punctuation of
// prose typed inside brackets.
#include "prose_code/bracketed_signs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
namespace {

using Cases = testing::TextCases;
using testing::span_texts;

TEST(BracketedSigns, SetsAndSizesOrProse) {
  const Cases cases = {
      {"brackets [,;]", {"[,;]"}},
      {"Scilab Help >> Mots clés Scilab > brackets [,;]", {"[,;]"}},
      {"matrice de taille (2,.).", {"(2,.)"}},
      {"une liste de matrices (2,.) et un entier", {"(2,.)"}},
      {"une matrice (.,3) ici", {"(.,3)"}},
      {"de taille (n,.) où n est le nombre", {"(n,.)"}},
      {"les signes [.!?] ferment une phrase", {"[.!?]"}},
      // Punctuation of prose typed inside brackets, and what the extraction left.
      {"Il est parti (hier,.) sans rien dire.", {}},
      {"(oui,.)", {}},
      {"(voir page 2,.)", {}},
      {"le texte cité (...) reprend", {}},
      {"le texte cité [...] reprend", {}},
      {"comma — (,) virgule", {}},  // one sign: other readers name it
      {"les points (, ;) entre", {}},
      {"(2,.3)", {}},
      {"", {}},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(span_texts(text, bracketed_signs(Paragraph(text))), expected) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
