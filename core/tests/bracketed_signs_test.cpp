// Signs between brackets that a text names as a set or as a size, against the punctuation of
// prose typed inside brackets; and, with the whole engine, the dots of lists of characters,
// of filter labels and of bracket expressions beside the findings that stay.
#include "core/bracketed_signs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tests/isolated_engine.h"
#include "core/tests/span_texts.h"

namespace elvarin::core {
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
  for (const auto& [text, expected] : cases) EXPECT_EQ(span_texts(text, bracketed_signs(text)), expected) << text;
}

// The whole engine: the typography rules stay off these signs and dots, and keep their
// findings on the prose around them.
class NamedSignsAndDots : public testing::IsolatedEngineTest {};

TEST_F(NamedSignsAndDots, FindingsKeptOrGone) {
  const Cases cases = {
      {"brackets [,;]", {}},
      {"Chaque section est décrite par une matrice (2,.) donnant les coordonnées.", {}},
      {"Il est parti (hier,.) sans rien dire.", {"typo_ponctuation_superflue1 « ,. »"}},
      // Two dots between items of code, against two dots of prose.
      {"xp1, xp2, .., xpn", {}},
      {"retourne les indices (pour les colonnes),.. tel que", {"typo_virgules_points « ,.. »"}},
      // Characters named as the items of a list.
      {"self-insert (a, b, A, 1, !, ...) Insérer le caractère mentionné.", {}},
      {"Cliquez sur les colonnes (a, b, c, ...) puis validez.", {"typo_points_suspension1 « ... »"}},
      {"Il compare les lettres comme les chiffres (a < b < c ...), dans cet ordre.",
       {"typo_points_suspension1 « ... »"}},
      // The label of a filter, alone in its paragraph, against letters in a sentence.
      {"contient a, b, c...", {}},
      {"ne contient pas a, b, c...", {}},
      {"Les vitamines A, B, C... sont utiles.", {"typo_points_suspension1 « ... »"}},
      {"on a vu a, b, c, puis les autres lettres d, e, f...", {"typo_points_suspension1 « ... »"}},
      // A bracket expression named beside other signs, against the cut of a quotation.
      {"Un motif peut utiliser *, ? et [...] comme joker.", {}},
      {"Le texte cité [...] reprend plus loin.", {"typo_points_suspension1 « ... »"}},
      {"Il a dit oui et [...] puis il est parti.", {"typo_points_suspension1 « ... »"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(testing::rule_findings(engine(), text), expected) << text;
}

}  // namespace
}  // namespace elvarin::core
