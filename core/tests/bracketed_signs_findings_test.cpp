// Signs in brackets through the whole engine: the dots of lists of characters, of filter labels
// and of bracket expressions beside the findings that stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tests/isolated_engine.h"
#include "prose_code/tests/span_texts.h"

namespace elvarin::core {
namespace {

using Cases = prose_code::testing::TextCases;
using prose_code::testing::span_texts;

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
