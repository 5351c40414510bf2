// Code inside French sentences through the whole engine: the rules stay off it and still check
// the French around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/engine.h"
#include "core/tests/isolated_engine.h"

namespace elvarin::core {
namespace {

// The whole engine: sentences of documentation that hold code and no fault of French.
class CodeInProse : public testing::IsolatedEngineTest {
 protected:
  // Runs the whole text through the shared engine and gives one string a finding, the rule's name
  // followed by the flagged text between guillemets, as in « typo_tiret_incise « - » ». A test can
  // so compare names and texts at once, in order.
  static std::vector<std::string> findings(std::string_view text) { return testing::rule_findings(engine(), text); }
};

// Each entry is a mix of code and French that is correct as it stands, so one finding by any rule
// is a failure. Several have a near twin in the next test where the same mark or word is reported,
// so a change that widens the masking of code tends to break one of the two.
TEST_F(CodeInProse, NoFinding) {
  const std::string_view sentences[] = {
      "Pour garder le premier champ, lancez cut -d\":\" -f1 sur le fichier.",
      "Ajoutez name=\"valeur\" à la section, puis relancez le service.",
      "La variable \"$HOME\" désigne le répertoire de connexion.",
      "La commande apt-get remove --purge paquet supprime aussi la configuration.",
      "L’option -dmusic-font-encodings sert rarement, et -F encore moins.",
      "Le greffon GOsa², lui, gère l’annuaire.",
      "Le fichier /etc/exports décrit les partages.",
      "Le motif ~napt?priority trouve les paquets importants.",
      "Dans ce menu, taper s affichera la liste.",
      "dpkg est le programme de référence. Il manipule les paquets.",
      "La valeur de outside-staff-priority règle la priorité.",
      "Vous pouvez soit cliquer sur le bouton, soit utiliser le menu.",
      "Le plus simple, c’est regarder la notice.",
      "Voir https://www.debian.org/doc/ ou écrire à debian-user-french@lists.debian.org.",
      "Les paquets amd64 et libfoo1 sont installés, etc.",
      "Ainsi, echo \"texte\" >fichier crée un fichier.",
      "La société Falcot SA est un fabricant.",
      "cp [OPTION]... -t RÉPERTOIRE SOURCE...",
      "Pour lire les deux, lancez cat FICHIER1 - FICHIER2 dans un terminal.",
      "-?, --help Afficher l’aide puis quitter.",
      "-X \"caractères\", --wordchars=\"caractères\" Indiquer les caractères.",
      "Les paquets recommandés sont proposés. aptitude et apt-get les installent.",
      "Le séparateur est (C`;(C' pour MS-Windows, (C`,(C' pour OpenVMS et (C`:(C' pour tous les autres.",
      "Demander à (C`root(C' d'exécuter le programme lit l'en-tête (C`Content-Type(C'.",
      "Ce fichier est sous licence Apache 2.0 (la (L\"Licence(R\").",
      "Une ligne contenant -- est insérée entre les groupes de correspondances.",
      "Certains programmes utilisent -- pour indiquer la fin des options.",
      "Par exemple: \"[abc123]\" correspond aux caractères a, b, c, 1, 2 et 3.",
      "Une expression comme \"x(ab|c)?y\" trouve xy ou xcy.",
  };
  // One call for each sentence, so no sentence serves as context for another. Comparing with an
  // empty vector, rather than asking for empty(), makes a failure print the findings themselves.
  for (std::string_view s : sentences) EXPECT_EQ(findings(s), std::vector<std::string>{}) << s;
}

// But for the elision case, the lists are compared whole: a missed fault of French fails, and so
// does an extra finding on the code beside it.
TEST_F(CodeInProse, FrenchAroundCodeStillChecked) {
  EXPECT_EQ(findings("Le fichier /etc/exports contient les partages..."),
            std::vector<std::string>{"typo_points_suspension1 « ... »"});
  // The exact rule is left open here: one finding whose name starts with « eleu_ » is enough, and
  // others may stand beside it.
  const auto elision = findings("La commande apt-get remplace le ancien outil.");
  EXPECT_TRUE(std::any_of(elision.begin(), elision.end(), [](const std::string& f) { return f.starts_with("eleu_"); }))
      << elision.size();
  // The same spaced hyphen is accepted in « cat FICHIER1 - FICHIER2 » above, where it is an
  // argument of a command; between two menu names it is punctuation.
  EXPECT_EQ(findings("Choisissez Outils - Options pour régler la page."),
            std::vector<std::string>{"typo_tiret_incise « - »"});
  // Two dashes around French words are an aside and give a finding each, while the single « -- »
  // of the sentences above is named as a sign and stays unreported.
  EXPECT_EQ(findings("Le module -- et ses outils -- est un ensemble."),
            (std::vector<std::string>{"typo_tiret_incise « -- »", "typo_tiret_incise « -- »"}));
  // The words between the two quote marks are French, so the verb after « ils » is still checked
  // although the marks themselves are left alone.
  EXPECT_EQ(findings("Le mode (L\"ils est vide(R\" est là."),
            std::vector<std::string>{"gv2__conj_ils__b1_a1_8 « est »"});
  // The dots close a French sentence here; those of « cp [OPTION]... » above belong to a command's
  // synopsis.
  EXPECT_EQ(findings("Lancez cp -r puis attendez..."), std::vector<std::string>{"typo_points_suspension1 « ... »"});
  EXPECT_EQ(findings("Le paquet est là. il suffit de lancer apt-get."),
            std::vector<std::string>{"majuscule_après_point « il »"});
  // Above, « aptitude et apt-get » may open a sentence in lower case; with « souplesse » in place
  // of the second command, « aptitude » is read as an ordinary word and needs its capital.
  EXPECT_EQ(findings("Les paquets sont proposés. aptitude et souplesse les installent."),
            std::vector<std::string>{"majuscule_après_point « aptitude »"});
  // A message quoted whole in a cell of its own holds names of code; its quotes stay French.
  EXPECT_EQ(findings("\"la fonction llseek peut être dangereuse ; utilisez lseek64 à la place.\""),
            (std::vector<std::string>{"typo_guillemets_typographiques_doubles_ouvrants « \" »",
                                      "typo_guillemets_typographiques_doubles_fermants « \" »"}));
  // One finding for each of the two commas that lack a space after them.
  EXPECT_EQ(findings("Les fruits pommes,poires,bananes sont là."),
            (std::vector<std::string>{"typo_espace_manquant_après1 « , »", "typo_espace_manquant_après1 « , »"}));
}

}  // namespace
}  // namespace elvarin::core
