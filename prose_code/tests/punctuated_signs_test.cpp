// Signs named with the sentence's punctuation glued to them: what the reader takes as code and
// what it leaves to the typography rules.
#include "prose_code/punctuated_signs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
namespace {

using Cases = testing::TextCases;
using testing::span_texts;

TEST(PunctuatedSigns, NamedOrLeft) {
  const Cases cases = {
      {"Les commandes sont séparées par l’un des opérateurs ;, &, && ou || selon le cas.", {";", "&"}},
      {"Le caractère d’historique, généralement !, doit être protégé.", {"!"}},
      {"La valeur renvoyée est inversée par !. Les autres restent.", {"!"}},
      {"Si ;& est utilisé au lieu de ;;, la liste suivante est lue.", {";;"}},
      {"Les noms acceptent les jokers * et ?, ou des classes entre crochets.", {"?"}},
      {"Les touches (a, b, 1, !, ...) insèrent le caractère.", {"!"}},
      {"Le code de retour est dans $?, celui du dernier processus dans $!.", {"$?", "$!"}},
      {"Le mécanisme nntp: est déconseillé en faveur de celui news:. Les autres restent.", {"news:"}},
      {"Tapez-le à l’invite de commande boot:, sans guillemets.", {"boot:"}},
      {"Le champ est renseigné avec « ??? » quand le terminal manque.", {"???"}},
      // An interface label that ends with its colon, written with the French space before it,
      // and the sentence's comma or full stop glued to that colon.
      {"Cliquez sur les boutons À :, Cc : ou Cci : pour choisir.", {":"}},
      {"Saisissez une adresse dans le champ Où :.", {":"}},
      {"Déplacez-les dans les cases adéquates (À :, Cc :, Cci :).", {":", ":"}},
      {"Cliquez sur la ligne À : ou Cc :, ou sur les points.", {":"}},
      // Doubled punctuation after words that name no sign, money, a colon glued to a French
      // word: faults of the text, left to the rules.
      {"Ne faites pas de choses non portables !. Les autres restent.", {}},
      {"Il part demain ?, dit-elle en riant.", {}},
      {"Voyez par exemple:, la suite du texte.", {}},
      {"Voyez par exemple :, la suite du texte.", {}},
      {"Attention :, la suite du texte.", {}},
      {"Le fichier est prêt. Note :, la suite du texte.", {}},
      {"Le prix est de 12 $, payable d’avance.", {}},
      {"Chaque jouet coûte $2, somme à laquelle s’ajoutent $10 000 par an.", {}},
      {"Il a crié « au secours ! » en partant.", {}},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(span_texts(text, punctuated_signs(Paragraph(text))), expected) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
