// Dots that go on a list of code items, against the dots of prose.
#include "prose_code/listed_ellipses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace elvarin::prose_code {
namespace {

// The start of each span found; every span is the three dots, or two between items of code.
std::vector<std::size_t> dots_of(std::string_view text) {
  std::vector<std::size_t> out;
  for (const CodeSpan& s : listed_ellipses(Paragraph(text))) {
    const std::string_view dots = text.substr(s.start, s.end - s.start);
    EXPECT_TRUE(dots == "..." || dots == "..") << text;
    EXPECT_EQ(s.kind, CodeKind::Pattern);
    out.push_back(s.start);
  }
  return out;
}

TEST(ListedEllipses, DotsOfAListOfCode) {
  const std::pair<std::string_view, std::vector<std::size_t>> cases[] = {
      {"i1,i2,...", {6}},
      {"x1 ,x2, ..., xn", {8}},
      {"property_name, property_value,...", {30}},
      {"de la forme clé1=valeur1, clé2=valeur2,... where", {}},  // a word after the dots
      {"Représente clé1=valeur1, clé2=valeur2,...", {41}},
      {"val{1, 2 ...}", {9}},
      {"La sortie est une matrice (M1+M2+...+Mn)xN, où", {33}},
      {"Data Type (3:int32, 4:int16, 5:int8, ...)", {37}},
      {"logique1;logique2;...;logique255 sont des valeurs", {18}},
      {"Les paramètres positionnels $1, $2, ... $n sont remplis", {37}},  // the last item without a comma
      {"les variables $HOME, $PATH,...", {27}},
      {"On écrit f(x1,..., xn) pour", {15}},
      {"do-lowercase-version (M-A, M-B, M-x, ...) Si le caractère", {37}},
      {"xp1, xp2, .., xpn", {10}},  // two dots
      {"zeros(m1,m2,..,mn,type)", {12}},
      {"n, m, m1, m2, ..", {14}},
      {"...", {0}},  // a cell of a table
      {"  ...  ", {2}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(dots_of(text), expected) << text;
}

TEST(ListedEllipses, DotsOfProseStay) {
  const std::string_view cases[] = {
      "avec les graphiques (courbes, titres,...), pour peu que",
      "la compilation séparée du super bloc (Génération de code, ...).",
      "Mais alors...",
      "les années 1990, 2000, ...",                                                   // plain numbers outside braces
      "les systèmes BSD (SunOS 4.1.3, FreeBSD 4.3, OpenBSD-2.5, ...) se comportent",  // names and versions
      "Download an URL (HTTP, HTTPS, FTP...)",
      "Format : Fond du schéma...",
      "i1,i2,.... et la suite",                     // four dots
      "Comptez 5 $, 10 $, ... selon la taille",     // prices
      "Notez $1, $2, ... puis la suite",            // a French word after the dots
      "les valeurs v1, v2, ... vraies",             // a word after the blank, not a variable
      "les modèles ultra-léger, super-léger, ...",  // words joined by hyphens
      "les formats e-mail, e-book, ...",
      "retourne les indices (pour les colonnes),.. tel que",  // two dots of prose
      "Voir x2.. puis la suite",
      "la plage {1..10} entière",
      "durant sleep(..), les interruptions",
      "a1, a2, ......",  // a run of six
      "....",
      "",
  };
  for (std::string_view text : cases) EXPECT_TRUE(dots_of(text).empty()) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
