// Lone letters and words naming the arguments of a documented function: taken beside a call
// written with its parentheses, or where no elision can be, so that a lost apostrophe elsewhere
// stays a finding.
#include "prose_code/argument_letters.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "prose_code/code_spans.h"
#include "spell/tokenizer.h"
#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
namespace {

// The texts of what `reader` takes in `p`, given every span the whole search finds there (the
// calls among them), with every word taken as French.
std::vector<std::string> taken_beside_code(CodeReader reader, std::string_view p) {
  spell::tokenizer::Tokenizer tokenizer("fr");
  const auto tokens = tokenizer.gen_tokens(p, false);
  const std::vector<CodeSpan> found = find_code_spans(p, tokens, [](std::string_view) { return true; });
  Paragraph paragraph(p);
  paragraph.set_found(found);
  return testing::span_texts(p, reader(paragraph));
}

std::vector<std::string> letters(std::string_view p) { return taken_beside_code(argument_letters, p); }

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

std::vector<std::string> words(std::string_view p) { return taken_beside_code(argument_words, p); }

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
    EXPECT_EQ(testing::span_texts(text, letter_a_names(Paragraph(text))), expected) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
