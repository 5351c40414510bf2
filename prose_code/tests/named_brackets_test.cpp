// Brackets that a sentence names or that frame a named sign: what the reader takes and what it
// leaves to the spacing rules of parentheses.
#include "prose_code/named_brackets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
namespace {

using Cases = testing::TextCases;
using testing::span_texts;

TEST(NamedBrackets, TakenOrLeft) {
  const Cases cases = {
      // Coordinated with another sign.
      {"Contrairement aux métacaractères ( et ), { et } sont des mots réservés.", {"(", ")", "{", "}"}},
      {"C'est une liste de commandes entre { et }, mais pas toujours.", {"{", "}"}},
      {"Les crochets [ ou ] ferment la classe.", {"[", "]"}},
      // Framing a sign, or beside a sign it names.
      {"Les paramètres sont séparés par un deux-points ( : ) comme ceci.", {"(", ")"}},
      {"Pour les fichiers contenant une barre oblique (y compris / ), rien ne change.", {")"}},
      // The syntax that opens the definition of a form.
      {"( EXPRESSION ) valeur de EXPRESSION", {"(", ")"}},
      {"(( expression )) L'expression est évaluée selon les règles ci-dessous.", {"((", "))"}},
      // Parentheses of the sentence, spaced by mistake, stay with the spacing rules.
      {"Il est parti ( hier ) sans rien dire.", {}},
      {"Il a dit ( et c'est vrai ) que tout allait bien.", {}},
      {"Voir la note ( p. 12 ) du chapitre.", {}},
      {"Le résultat ( voir plus haut ) est faux.", {}},
      {"Le paramètre commençait par un point ( . ) au lieu d'une lettre.", {"(", ")"}},
      // What the extraction of a document leaves of names it lost: punctuation and « et »
      // between parentheses.
      {"Il s'agit de deux programmes ( et ), avec un flux de l'un vers l'autre.", {}},
      {"Ajoutez le message à un fichier (exemple : ) ou à une console.", {}},
      {"Relisez les scripts du responsable (, , , ) avant l'envoi.", {}},
      {"Les priorités se notent ainsi (exemples : ou ) dans le fichier.", {}},
      {"Le paramètre est une chaîne de caractères ( ou ) à projeter.", {}},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(span_texts(text, named_brackets(Paragraph(text))), expected) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
