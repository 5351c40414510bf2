// Single regional words written in English, in code or as names, against the same words used
// in French.
#include "quebec/foreign_use.h"

#include <gtest/gtest.h>

#include "quebec/tests/tokens.h"

namespace elvarin::quebec {
namespace {

// Lemmas of the French words of the cases: a word without one is unknown to French.
const std::map<std::string, std::vector<std::string>> kFrench = {
    {"Le", {"le"}},
    {"le", {"le"}},
    {"est", {"être"}},
    {"fourni", {"fournir"}},
    {"a", {"avoir"}},
    {"écrit", {"écrire"}},
    {"affiche", {"afficher"}},
    {"champ", {"champ"}},
    {"pointe", {"pointer"}},
    {"Voir", {"voir"}},
    {"pour", {"pour"}},
    {"la", {"le"}},
    {"suite", {"suite"}},
    {"nom", {"nom"}},
    {"de", {"de"}},
    {"file", {"file"}},
    {"Mon", {"mon"}},
    {"cool", {"cool"}},
    {"C’", {"ce"}},
    {"bon", {"bon"}},
    {"Merci", {"merci"}},
    {"module", {"module"}},
    {"un", {"un"}},
    {"gros", {"gros"}},
    {"dans", {"dans"}},
    {"cour", {"cour"}},
    {"basse", {"bas"}},
    {"valeur", {"valeur"}},
    {"Lancez", {"lancer"}},
    {"ou", {"ou"}},
    {"procédure", {"procédure"}},
    {"distribution", {"distribution"}},
    {"appelée", {"appeler"}},
    {"service", {"service"}},
    {"répond", {"répondre"}},
    {"argument", {"argument"}},
    {"final", {"final"}},
    {"supplémentaire", {"supplémentaire"}},
    {"qui", {"qui"}},
    {"donne", {"donner"}},
    {"l’", {"le"}},
    {"adresse", {"adresse"}},
    {"les", {"le"}},
    {"systèmes", {"système"}},
    {"fichiers", {"fichier"}},
    {"sont", {"être"}},
    {"montés", {"monter"}},
    {"none", {"none"}},
    {"Ne", {"ne"}},
    {"jamais", {"jamais"}},
    {"sauvegarder", {"sauvegarder"}},
    {"position", {"position"}},
    {"du", {"du"}},
    {"bouton", {"bouton"}},
    {"radio", {"radio"}},
    {"Bon", {"bon"}},
    {"ce", {"ce"}},
    {"soir", {"soir"}},
    {"SI", {"si"}},
    {"A1", {}},
    {"depuis", {"depuis"}},
    {"hier", {"hier"}},
    {"It", {"it"}},
    {"allows", {"allow"}},
    {"multiple", {"multiple"}},
    {"input", {"input"}},
    {"ports", {"port"}},
    {"look", {"look"}},
    {"stable", {"stable"}},
    {"closed", {"close"}},
    {"loop", {"loop"}},
    {"system", {"system"}},
    {"is", {"is"}},
    {"frigo", {"frigo"}},
    {"bières", {"bière"}},
    {"for", {"for"}},
    {"real", {"real"}},
    {"returns", {"return"}},
    {"standard", {"standard"}},
    {"file", {"file"}},
    {"descriptor", {"descriptor"}},
    {"compare", {"comparer"}},
    {"valeurs", {"valeur"}},
    {"accepte", {"accepter"}},
    {"et", {"et"}},
    {"on", {"on"}},
    {"ne", {"ne"}},
    {"archiver", {"archiver"}},
    {"espace", {"espace"}},
    {"arrière", {"arrière"}},
    {"sur", {"sur"}},
    {"aide", {"aide"}},
    {"sociale", {"social"}},
    {"J’", {"je"}},
    {"ai", {"avoir"}},
    {"temps", {"temps"}},
    {"vivre", {"vivre"}},
    {"pas", {"pas"}},
    {"ce", {"ce"}},
    {"Input", {"input"}},
    {"bits", {"bit"}},
    {"suivi", {"suivi"}},
    {"the", {}},
    {"package", {"package"}},
    {"Standard", {"standard"}},
    {"voir", {"voir"}},
    {"serveur", {"serveur"}},
    {"paquets", {"paquet"}},
    {"liste", {"liste"}},
    {"end", {}},
    {"Console", {"console"}},
    {"bien", {"bien"}},
    {"sûr", {"sûr"}},
    {"Mr", {}},
    {"Patate", {"patate"}},
};

bool foreign(std::string_view text, std::string_view word) {
  const auto words = testing::tokens(text, kFrench);
  for (std::size_t i = 0; i < words.size(); ++i)
    if (words[i].text == word) return foreign_use(text, words, i, {});
  ADD_FAILURE() << "« " << word << " » absent de « " << text << " »";
  return false;
}

TEST(ForeignUse, EnglishCodeOrNames) {
  const std::vector<std::pair<std::string_view, std::string_view>> cases = {
      {"Le module Cell Array est fourni.", "Cell"},                       // a name inside the sentence
      {"Ben Collins a écrit.", "Ben"},                                    // a name opening it
      {"ping affiche le round trip time.", "trip"},                       // an English phrase
      {"Le champ bin pointe.", "bin"},                                    // the name of a field
      {"Voir ld-linux.so pour la suite.", "so"},                          // a file name
      {"printer : le nom de la file.", "printer"},                        // a term described
      {"Background", "Background"},                                       // a label alone
      {"la valeur basse « hose value ».", "hose"},                        // an English gloss
      {"le flux « entrée standard » (standard input) est lu.", "input"},  // a gloss in parentheses
      {"Sinks palette", "Sinks"},                                         // a heading
      {"This section focuses on typical workstations.", "focuses"},       // English around it
      // Names of code after a noun naming code, its adjectives or complement between.
      {"La procédure de distribution dispatch est appelée.", "dispatch"},
      {"Un argument final supplémentaire caller qui donne l’adresse.", "caller"},
      {"Les systèmes de fichiers fuse sont montés.", "fuse"},
      {"La position off du bouton.", "off"},
      {"none, off Ne jamais sauvegarder.", "off"},           // a list of values, then its description
      {"SI(A1<6;\"Business day\";\"Weekend\")", "Weekend"},  // a string of a formula
      // An English function word and no French one in the sentence, its words known to French.
      {"Le module est fourni. It allows multiple input ports.", "input"},
      {"look for stable closed loop system", "look"},
      {"returns standard input (file descriptor 5).", "input"},
      // A value named in « de » after a noun naming one, a value coordinated with one, a list
      // of values French lacks opening the paragraph, a row of a table of codes.
      {"Le champ compare les valeurs de timer.", "timer"},
      {"Le champ accepte les valeurs on et off.", "off"},
      {"La position off et on du bouton.", "on"},
      {"none, off ne jamais archiver.", "off"},
      {"010 8 08 BS « » (espace arrière)", "BS"},
      // English endings on words French lacks; a piece of a list in English.
      {"Input argument bits removed.", "Input"},
      {"Standard input argument removed.", "input"},
      {"Le suivi, the package tracker, (voir le serveur de paquets).", "tracker"},
      {"Le module > Console > input", "input"},                             // an item of a help path
      {"Le nom est bien sûr Mr. Patate.", "Patate"},                        // a name after a title
      {"Le module (depuis hier), fuse (depuis hier) est fourni.", "fuse"},  // a list of noted names
  };
  for (const auto& [text, word] : cases) EXPECT_TRUE(foreign(text, word)) << text;
}

TEST(ForeignUse, FrenchStaysRegional) {
  const std::vector<std::pair<std::string_view, std::string_view>> cases = {
      {"Mon chum est cool.", "chum"},
      {"C’est full bon.", "full"},
      {"Merci ! — Bienvenue !", "Bienvenue"},
      {"Le char est dans la cour.", "char"},
      {"Un gros party.", "party"},
      // A noun naming code further back, with « être » between or a phrase of its own.
      {"Le bouton de la radio est off depuis hier.", "off"},
      {"Le service de dispatch répond.", "dispatch"},
      {"Bon, off ce soir.", "off"},
      // French around the English word, a French elided word.
      {"Le frigo is full de bières.", "full"},
      {"C’est full cool for real.", "full"},
      // « de » after a noun naming no value, a coordination after no value, one number only,
      // a list whose other values are French.
      {"Le service de dispatch et de timer répond.", "timer"},
      {"Le char et off depuis hier.", "off"},
      {"Le bon et off ce soir.", "off"},
      {"J’ai 2 BS depuis hier.", "BS"},
      {"Le 08 BS est sur l’aide sociale.", "BS"},
      {"Bon, off ne ce soir.", "off"},
      // An English ending beside a French function word; a strong English word beyond a comma.
      {"Le tracker est removed de la liste.", "tracker"},
      {"Le tracker est dans la cour, the end.", "tracker"},
      {"> Mon chum est cool.", "chum"},                       // a quoted line of a mail is no path
      {"Le nom est bien sûr. Patate est bon.", "Patate"},     // a sentence start
      {"Le module (depuis hier), fuse est fourni.", "fuse"},  // no note after it
  };
  for (const auto& [text, word] : cases) EXPECT_FALSE(foreign(text, word)) << text;
}

TEST(ForeignUse, AfterCode) {
  const std::string_view text = "Lancez ping -w deadline ou un gros deadline.";
  const auto words = testing::tokens(text, kFrench);
  const std::vector<ByteSpan> code = {{12, 14}};  // -w
  std::vector<bool> got;
  for (std::size_t i = 0; i < words.size(); ++i)
    if (words[i].text == "deadline") got.push_back(foreign_use(text, words, i, code));
  EXPECT_EQ(got, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace elvarin::quebec
