// Lone letters naming the arguments of a documented function: taken as names only beside a
// call written with its parentheses, or when the same letter stands where no elision can be,
// so that a lost apostrophe elsewhere stays a finding.
#include "core/argument_letters.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/white_space.h"
#include "core/engine.h"
#include "core/tests/isolated_engine.h"
#include "core/tests/span_texts.h"

namespace elvarin::core {
namespace {

std::vector<std::string> letters(std::string_view p) {
  spell::tokenizer::Tokenizer tokenizer("fr");
  const auto tokens = tokenizer.gen_tokens(p, false);
  const std::vector<CodeSpan> found = find_code_spans(p, tokens, [](std::string_view) { return true; });
  std::vector<std::string> out;
  for (const CodeSpan& s : argument_letters(p, found)) out.emplace_back(p.substr(s.start, s.end - s.start));
  return out;
}

TEST(ArgumentLetters, NamesBesideACall) {
  const std::vector<std::pair<std::string_view, std::vector<std::string>>> cases = {
      {"isascii() vérifie si c est un caractère ASCII.", {"c"}},
      {"La fonction strspn() lit le début de s, puis (d).", {"s", "d"}},
      {"Si c est une lettre, toupper() la renvoie en capitale.", {"c"}},
      // Letters that are French words, and letters French does not elide, stay.
      {"Ici f() renvoie y et a une valeur x.", {}},
      // No call: a manual page reference, or none at all.
      {"Voir dup(2) : si c est fermé, rien ne change.", {}},
      {"Pour lui, c est fini et j ai compris.", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(letters(text), expected) << text;
}

TEST(ArgumentLetters, NamesWitnessedWhereNoElisionCanBe) {
  const std::vector<std::pair<std::string_view, std::vector<std::string>>> cases = {
      // Named before a sign: every lone « c » of the paragraph is the name.
      {"La fonction renvoie le caractère lu dans l'octet c. Si c est EOF, elle renvoie WEOF.", {"c", "c"}},
      {"Le test est vrai si le fichier est de type c ; si c vaut « l », le lien est suivi.", {"c", "c", "l"}},
      // Before a consonant, at the start of a definition.
      {"t Supprimer tout le début d'un chemin d'accès.", {"t"}},
      {"La valeur est rangée dans n", {"n"}},
      // A capital heading the description of an option, before a consonant.
      {"S Taille de la fonte par défaut.", {"S"}},
      {"C Renvoyer l'état du périphérique.", {"C"}},
      // Only the witnessed letter is taken, not the other lost apostrophes.
      {"Le type est c ; j ai vérifié.", {"c"}},
      // Lost apostrophes before vowels, and units after a number, stay.
      {"Pour lui, c est fini et j ai compris.", {}},
      {"Le mur fait 3 m de haut et m a coûté cher.", {}},
      {"Elle m a dit que l été serait long.", {}},
      {"L Europe compte beaucoup de langues.", {}},
      {"T étiquette Si aucun remplacement n'a eu lieu, aller à l'étiquette.", {}},
      // The alphabet closed by an ellipsis, and letters of a quoted formula, are left alone.
      {"La numérotation suit a, b, c, ... dans l'ordre.", {}},
      {"Écrivez par exemple \"a sup 2 + b sup 2 = c sup 2\" dans la formule.", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(letters(text), expected) << text;
}

std::vector<std::string> words(std::string_view p) {
  spell::tokenizer::Tokenizer tokenizer("fr");
  const auto tokens = tokenizer.gen_tokens(p, false);
  const std::vector<CodeSpan> found = find_code_spans(p, tokens, [](std::string_view) { return true; });
  std::vector<std::string> out;
  for (const CodeSpan& s : argument_words(p, found)) out.emplace_back(p.substr(s.start, s.end - s.start));
  return out;
}

TEST(ArgumentWords, NamesBesideACall) {
  const std::vector<std::pair<std::string_view, std::vector<std::string>>> cases = {
      {"Les fonctions fprintf() et vfprintf() écrivent sur le flux flux indiqué.", {"flux"}},
      {"La fonction getlogin() indique le nom d'utilisateur utilisateur et le mot de passe.", {"utilisateur"}},
      {"Si action vaut ENTER, hsearch() insère une copie de item dans la table.", {"item"}},
      {"Avec aligned_alloc(), taille doit être un multiple de alignement.", {"alignement"}},
      {"Après fallocate(), le contenu au-delà de offset+len est déplacé.", {"offset"}},
      // Function words repeated by a slip, and « de » before a French word it elides by rule.
      {"Avec open(), il faut que que le le fichier existe.", {}},
      {"La fonction open() se souvient de un fichier et de elle, loin de avec.", {}},
      // No call: a manual page reference, or none at all.
      {"Voir dup(2) : le flux flux est fermé.", {}},
      {"Il parle de exemple sans appel.", {}},
      // A keyword that opens an optional part of the synopsis in the paragraph, named after « de ».
      {"for nom [ in mot ] ; do liste ; done La liste qui suit le mot-clé de in est lue.", {"in"}},
      {"for nom [ in mot ] ; do liste ; done La liste de options est lue.", {}},
      {"La liste de in est lue une fois.", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(words(text), expected) << text;
}

TEST(ArgumentWords, NamesOfAnOptionOrAnErrorEntry) {
  const std::vector<std::pair<std::string_view, std::vector<std::string>>> cases = {
      // The words an option or a command names before its description.
      {"-t heure Exécuter la commande à l'heure heure, donnée selon le format.", {"heure"}},
      {"set_mmp_value champ valeur Modifier le champ champ du bloc pour qu'il prenne la valeur valeur.",
       {"champ", "valeur"}},
      // The entry of an error code describes a failure of the documented call.
      {"EACCES La permission de parcours est refusée pour un des répertoires du chemin chemin.", {"chemin"}},
      // A word the option does not name, repeated function words, a heading in capitals.
      {"-q Rester silencieux, même si le fichier fichier manque.", {}},
      {"-v Afficher le le nom du fichier.", {}},
      {"EINVAL La valeur de de nom est fausse.", {}},
      {"ERREUR Le chemin chemin est faux.", {}},
      {"Le chemin chemin est faux.", {}},
      // Only the first chunks name the arguments, up to the description.
      {"Lancer -t puis heure heure.", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(words(text), expected) << text;
}

class ArgumentLettersInProse : public testing::IsolatedEngineTest {};

TEST(LetterANames, WhereTheVerbCannotBe) {
  const testing::TextCases cases = {
      {"Les files vont de a jusqu'à z. La file a est la file par défaut.", {"a"}},
      {"Un a peut être utilisé à la place de la lettre b.", {"a"}},
      {"Les lettres a et b sont des variables ; a est positif.", {"a"}},
      // The verb.
      {"La file a été vidée hier et il a peut-être tout perdu.", {}},
      {"Il le a fait sans le dire, et quelqu'un a ri.", {}},
      {"Si la destination a sont attribut en lecture seule, rien n'est écrit.", {}},
      {"Elle a  à peine fini.", {}},
      // The preposition without its accent after « un ».
      {"Vous pouvez en sélectionner un a partir d'une liste.", {}},
      {"Rangez les livres un a un sur la tablette.", {}},
      {"Il en reste un a l’entrée et un a l'arrière.", {}},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(testing::span_texts(text, letter_a_names(text, split_white_space(text))), expected) << text;
}

TEST_F(ArgumentLettersInProse, ApostropheFindings) {
  const std::vector<std::pair<std::string_view, std::vector<std::string>>> cases = {
      {"isascii() vérifie si c est un caractère ASCII.", {}},
      {"La fonction strspn() renvoie la longueur du début de s constitué de ces octets.", {}},
      {"Pour lui, c est fini.", {"typo_apostrophe_manquante_prudence2 « c  »"}},
      {"Voir dup(2) : si c est fermé, rien ne change.", {"typo_apostrophe_manquante_prudence2 « c  »"}},
      {"La fonction renvoie le caractère lu dans l'octet c. Si c est EOF, elle renvoie WEOF.", {}},
      {"Le mur fait 3 m de haut et m a coûté cher.", {"typo_apostrophe_manquante_prudence2 « m  »"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(testing::rule_findings(engine(), text), expected) << text;
}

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
