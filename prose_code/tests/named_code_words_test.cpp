// Code names and signs announced by a naming noun: what the reader takes and what it leaves to
// the agreement and punctuation rules.
#include "prose_code/named_code_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/white_space.h"
#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
namespace {

using Cases = testing::TextCases;
using testing::span_texts;

std::vector<std::string> taken(std::string_view p) { return span_texts(p, named_code_words(Paragraph(p))); }

TEST(NamedCodeWords, CodeNamesTakenOrLeft) {
  const Cases cases = {
      // C types: after « type », or before « C » or another C type.
      {"Cette fonction convertit les entiers long C en octets dans l'ordre du réseau.", {"long"}},
      {"Les valeurs de type long double prennent seize octets sur cette machine.", {"long", "double"}},
      {"La fonction renvoie un entier unsigned long qui contient le masque.", {"unsigned", "long"}},
      {"Le champ tv_sec est du type long, comme le champ tv_usec.", {"long"}},
      // The exceptions of floating-point arithmetic, listed too.
      {"L'exception inexact est levée lorsque le résultat a dû être arrondi.", {"inexact"}},
      {"Les exceptions overflow et underflow sont signalées séparément.", {"overflow", "underflow"}},
      // Built-ins after « commande interne », capability sets after « ensemble ».
      {"La commande interne local ne peut être utilisée que dans une fonction.", {"local"}},
      {"Les commandes internes set, export ou unset changent les variables.", {"set", "export", "unset"}},
      {"Il faut placer la capacité dans l'ensemble effective du thread.", {"effective"}},
      {"Afficher le fichier issue en cours ; les fichiers issue peuvent contenir des codes.", {"issue", "issue"}},
      {"Un fichier issue du serveur est copié.", {}},
      // Words naming the sign in parentheses after them.
      {"Entouré des symboles inférieur (<) et supérieur (>), le nom est lu tel quel.", {"inférieur", "supérieur"}},
      {"Les signes plus (+), moins (-) ou égal (=) sont acceptés.", {"plus", "moins", "égal"}},
      {"Les symboles inférieurs à la moyenne (voir plus bas) sont retirés.", {}},
      // Agreement errors after the same nouns stay with the rules.
      {"Les entiers long sont rares dans ce programme.", {}},
      {"Une exception levé par la fonction interrompt le calcul.", {}},
      {"La commande interne est lente à répondre.", {}},
      {"La commande local ne marche pas.", {}},
      {"Les valeurs possible sont décrites plus bas.", {}},
      {"Un ensemble vide ne contient rien.", {}},
      {"Le double de la valeur long terme.", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(taken(text), expected) << text;
}

TEST(NamedCodeWords, SignsTakenOrLeft) {
  const Cases cases = {
      {"L'opérateur ^ met en majuscules ; l'opérateur , met en minuscules.", {"^", ","}},
      {"Les préfixes + et - signifient plus grand et plus petit.", {"+", "-"}},
      {"Il sert à protéger les caractères $ et .", {"$", "."}},
      {"Si le premier argument est !, la commande renvoie vrai.", {"!"}},
      {"Les développements ^^ et ,, changent toute la chaîne ; les développements ^ et , le premier caractère.",
       {"^^", ",,", "^", ","}},
      {"Dans un script lancé par la commande . (source), la variable reste.", {"."}},
      {"La suite ESC - xx désigne G1, ESC . xx G2 et ESC $ ( C le jeu coréen.", {"-", ".", "$", "("}},
      // Sentence punctuation: a hole of the text, or a colon French spaces, stays.
      {"Lancez la commande .", {}},
      {"Voyez la commande , qui liste les programmes sans profil.", {}},
      {"Lancez ensuite la commande . (voir plus bas) pour recharger.", {}},
      {"Lancez la commande . (Source) pour recharger.", {}},
      {"Les développements , comme on le verra , restent longs.", {}},
      // A dash after a plural noun sets off an aside; one sign is no list.
      {"Elle doit avoir sept caractères - des zéros et des uns - pour la semaine.", {}},
      {"Tapez ensuite la commande : ls -l dans le terminal.", {}},
      {"Le séparateur ; sépare les commandes.", {}},
      {"Utilisez l'opérateur suivant pour comparer.", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(taken(text), expected) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
