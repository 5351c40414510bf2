// Hyphens named or used as a minus in prose: what the reader takes as code and what it leaves
// to the dash rule.
#include "prose_code/named_dashes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
namespace {

using Cases = testing::TextCases;
using testing::span_texts;

// Taken and left sentences share one table, so loosening the reader to catch one more hyphen is
// checked in the same run against the dashes it must leave alone.
TEST(NamedDashes, NamedOrLeft) {
  // Each row lists all the spans expected, in order, and an empty list means nothing may be taken.
  // The row with ++ and -- expects just "--", so returning "++" too would fail. Near twins pin the
  // limits: "19 - rlim_cur" is taken but "10 - sauf" is not, though both have a number on the
  // left.
  const Cases cases = {
      {"Les arguments commençant par - sont lus comme des options.", {"-"}},
      {"Les options précédées par -- restent longues.", {"--"}},
      {"Un attribut - aligne la valeur à gauche.", {"-"}},
      {"Le programme vérifie la présence d’un - initial dans le nom.", {"-"}},
      {"Si - est le premier argument, l’entrée standard est lue.", {"-"}},
      {"Ces options sont refusées, donc -- est obligatoire.", {"--"}},
      {"Un double tiret -- marque la fin des options.", {"--"}},
      {"Les opérateurs ++ et -- ajoutent ou retirent un.", {"--"}},
      {"La limite est calculée comme 19 - rlim_cur depuis cette version.", {"-"}},
      {"Le plus grand numéro vaut sys_nerr - 1.", {"-"}},
      {"La fonction renvoie 1,0 - erf(x).", {"-"}},
      {"La taille restante vaut (TASK_SIZE - addr).", {"-"}},
      {"Chaque commande accepte aussi la notation -- pour finir les options.", {"--"}},
      {"Deux caractères -- indiquent la fin des options.", {"--"}},
      {"Tous les arguments après le -- sont des noms de fichiers.", {"--"}},
      {"La commande echo n’interprète pas -- comme la fin des options.", {"--"}},
      // Dashes of the sentence: between words, in a heading, beside a plain number.
      {"Une commande at - ou batch - lancée depuis un autre compte.", {}},
      {"Voyez le chapitre 2 - L’archive du projet.", {}},
      {"La priorité vaut 10 - sauf pour les tâches du système.", {}},
      {"Le paquet est prêt - il reste à le publier.", {}},
      {"La version 3 - celle de 2019 - corrige le bogue.", {}},
      {"Il ne viendra pas - il est malade depuis lundi.", {}},
      {"Elle doit avoir sept caractères - des zéros pour les jours travaillés.", {}},
  };
  // Spans are byte offsets into the same text the paragraph was built from, so one that ran a byte
  // too far would give "- " and fail. EXPECT_EQ lets the remaining rows run after a mismatch, and
  // the streamed text tells which sentence broke.
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(span_texts(text, named_dashes(Paragraph(text))), expected) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
