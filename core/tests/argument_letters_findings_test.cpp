// Letters and words naming a function's arguments, through the whole engine: the elision and
// repetition findings that go beside a call and the ones that stay.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/white_space.h"
#include "core/engine.h"
#include "core/tests/isolated_engine.h"
#include "prose_code/tests/span_texts.h"

namespace elvarin::core {
namespace {

// Empty on purpose: it names the suite, and engine() comes from the base.
class ArgumentLettersInProse : public testing::IsolatedEngineTest {};

// Rows pair a letter used as a name with a lost apostrophe. "dup(2)" is a manual reference, not a
// call, so its "c" is still reported; "octet c." shows "c" to be a name, which silences the later
// "c est"; "3 m" is a unit and shows nothing about "m a".
TEST_F(ArgumentLettersInProse, ApostropheFindings) {
  const std::vector<std::pair<std::string_view, std::vector<std::string>>> cases = {
      {"isascii() vérifie si c est un caractère ASCII.", {}},
      {"La fonction strspn() renvoie la longueur du début de s constitué de ces octets.", {}},
      {"Pour lui, c est fini.", {"typo_apostrophe_manquante_prudence2 « c  »"}},
      {"Voir dup(2) : si c est fermé, rien ne change.", {"typo_apostrophe_manquante_prudence2 « c  »"}},
      {"La fonction renvoie le caractère lu dans l'octet c. Si c est EOF, elle renvoie WEOF.", {}},
      {"Le mur fait 3 m de haut et m a coûté cher.", {"typo_apostrophe_manquante_prudence2 « m  »"}},
  };
  // Lists are compared whole, so an extra finding fails a row too. The quoted match includes the
  // space after the letter, hence two spaces before the closing mark.
  for (const auto& [text, expected] : cases) EXPECT_EQ(testing::rule_findings(engine(), text), expected) << text;
}

// A repeated word passes beside a call, an error code or an option naming it, and is reported
// elsewhere. The synopsis "[ in mot ]" excuses "de in" but not "de eau" in the same paragraph.
TEST_F(ArgumentLettersInProse, RepeatAndElisionFindings) {
  const std::vector<std::pair<std::string_view, std::vector<std::string>>> cases = {
      {"Les fonctions fprintf() et vfprintf() écrivent sur le flux flux indiqué.", {}},
      {"Voir dup(2) : le flux flux est fermé.", {"doublon « flux flux »"}},
      {"Si action vaut ENTER, hsearch() insère une copie de item dans la table.", {}},
      {"Il boit un verre de eau.", {"eleu_élision_de « de eau »"}},
      {"for nom [ in mot ] ; do liste ; done La liste qui suit le mot-clé de in est lue.", {}},
      {"for nom [ in mot ] ; do liste ; done Il boit un verre de eau.", {"eleu_élision_de « de eau »"}},
      {"EACCES La permission est refusée pour un des répertoires du chemin chemin.", {}},
      {"-t heure Exécuter la commande à l'heure heure.", {}},
      {"Ils ont suivi le chemin chemin faisant.", {"doublon « chemin chemin »"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(testing::rule_findings(engine(), text), expected) << text;
}

}  // namespace
}  // namespace elvarin::core
