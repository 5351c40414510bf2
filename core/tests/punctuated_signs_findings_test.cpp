// Signs named with the sentence's punctuation through the whole engine: the findings that go
// or stay.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/engine.h"
#include "core/tests/isolated_engine.h"
#include "prose_code/tests/span_texts.h"

namespace elvarin::core {
namespace {

using Cases = prose_code::testing::TextCases;
using prose_code::testing::span_texts;

// The whole engine: the doubled-punctuation rules stay off the named signs and keep their
// findings on the same punctuation after words that name none.
class PunctuatedSignsFindings : public testing::IsolatedEngineTest {};

TEST_F(PunctuatedSignsFindings, GoneOrKept) {
  const Cases cases = {
      {"Les commandes sont séparées par l’un des opérateurs ;, &, && ou || selon le cas.", {}},
      {"Le caractère d’historique, généralement !, doit être protégé.", {}},
      {"Le code de retour est dans $?, celui du dernier processus dans $!.", {}},
      {"Le mécanisme nntp: est déconseillé en faveur de celui news:. Les autres restent.", {}},
      {"Le champ est renseigné avec « ??? » quand le terminal manque.", {}},
      {"Ne faites pas de choses non portables !. Les autres restent.", {"typo_ponctuation_superflue4 « !. »"}},
      {"Voyez par exemple:, la suite du texte.", {"typo_ponctuation_superflue3 « :, »"}},
      // Interface labels that end with their colon; a colon after a lower-case word or opening
      // the sentence stays doubled punctuation.
      {"Il est possible de cliquer sur les boutons À :, Cc : ou Cci : pour les choisir.", {}},
      {"Saisissez une adresse électronique dans le champ À :. Séparez-les par des virgules.", {}},
      {"Voyez par exemple :, la suite du texte.", {"typo_ponctuation_superflue3 « :, »"}},
      {"Attention :, la suite du texte.", {"typo_ponctuation_superflue3 « :, »"}},
      // Signs standing alone: a key coordinated with a key letter, the minus of a bracketed
      // operation; a full stop alone after a word stays a space before the full stop.
      {"Tapez q ou . pour quitter le programme.", {}},
      {"Tapez . ou q pour quitter le programme.", {}},
      {"Le résultat vaut (n + 1) - 2 dans ce cas.", {}},
      {"Il part demain . ou pas.", {"typo_espace_avant_point «  . »"}},
      {"Il part (voir plus haut) - 2 fichiers restent.", {"typo_tiret_incise « - »"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(testing::rule_findings(engine(), text), expected) << text;
}

}  // namespace
}  // namespace elvarin::core
