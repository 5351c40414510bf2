// Minus signs of formulas, against dashes between words and ranges of numbers.
#include "prose_code/formula_signs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace elvarin::prose_code {
namespace {

// The terms on both sides of each minus sign found.
std::vector<std::size_t> signs_of(std::string_view text) {
  std::vector<std::size_t> out;
  for (const CodeSpan& s : formula_signs(Paragraph(text))) {
    EXPECT_EQ(text.substr(s.start, s.end - s.start), "-");
    EXPECT_EQ(s.kind, CodeKind::Pattern);
    out.push_back(s.start);
  }
  return out;
}

TEST(FormulaSigns, MinusBetweenTermsOfMathematics) {
  const std::pair<std::string_view, std::vector<std::size_t>> cases[] = {
      {"et hn = tn - tn-1 la taille du pas", {11}},
      {"(A - SR-1C)X + Q - SR-1S'= 0", {3, 17}},
      {"-π/2 - B.i", {6}},
      {"l'erreur locale yn(m) - yn(0) et", {22}},
      {"Faisceau matriciel A - s.B", {21}},
      {"La valeur renvoyée est x - n * y, où", {26}},
      // A bracketed sum on one side and a number or a letter on the other: arithmetic.
      {"Le résultat vaut (n + 1) - 2 dans ce cas.", {26}},
      {"Le décalage vaut 2 - (n * 3) ici.", {20}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(signs_of(text), expected) << text;
}

TEST(FormulaSigns, DashesOfProseStay) {
  const std::string_view cases[] = {
      "Choisissez Outils - Options - Avancé.",
      "Step 3 - Execution",
      "les années 1990 - 2000",  // a range of plain numbers
      "Bernard DUJARDIN - Contributeur",
      "Clément David - Scilab",
      "Le module - et ses outils - est prêt.",
      "A1 (facultatif) - si paramétré sur 0",
      "(voir plus haut) - 2 fichiers restent",  // a bracketed aside of words, not a sum
      "(Format - Page)",
      "Lignes 3D - Ce sous-type connecte les points",
      "un fichier secret.htm - il s'agit du nom",
      "- tn",  // nothing before it
      "tn -",
  };
  for (std::string_view text : cases) EXPECT_TRUE(signs_of(text).empty()) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
