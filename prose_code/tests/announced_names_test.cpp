// Names of arguments after « l'argument », « le paramètre », « les arguments », against the
// words that describe them.
#include "prose_code/announced_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/white_space.h"

namespace elvarin::prose_code {
namespace {

std::vector<std::string> names_of(std::string_view text) {
  std::vector<std::string> out;
  for (const CodeSpan& s : announced_names(Paragraph(text))) {
    EXPECT_EQ(s.kind, CodeKind::Identifier) << text;
    out.push_back(std::string(text.substr(s.start, s.end - s.start)));
  }
  return out;
}

using Names = std::vector<std::string>;

TEST(AnnouncedNames, NamesBeforeTheirDescription) {
  const std::pair<std::string_view, Names> cases[] = {
      {"Les arguments taille et position peuvent être suivis des suffixes.", {"taille", "position"}},
      {"L'argument locale est un pointeur sur une chaîne.", {"locale"}},
      {"où le paramètre a est un scalaire positif", {"a"}},
      {"Le paramètre groupement indique quelle règle suit", {"groupement"}},
      {"les paramètres fd ou offset sont ignorés", {"fd", "offset"}},
      // The verb miswritten: the names stay names, the rules see « peu » and « son ».
      {"Le paramètre fd peu être un descripteur.", {"fd"}},
      {"Les arguments special et id son ignorés.", {"special", "id"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(names_of(text), expected) << text;
}

TEST(AnnouncedNames, WordsOfTheSentenceStay) {
  const std::string_view cases[] = {
      "Les arguments optionnel sont ignorés.",          // a word alone after the plural noun
      "Les paramètres marqués et indiqués sont omis.",  // plural words
      "le paramètre a une valeur par défaut",           // « a » is the verb
      "Le paramètre de sortie est une matrice.",        // a preposition
      "Le paramètre est manquant.",
      "L'argument suivant permet de choisir",      // no verb of description follows
      "Les arguments taille et position du bloc",  // nor here
      "Le paramètre Mode est lu",                  // a capital: left to the other readers
      "la taille et la position peuvent changer",  // no announcing noun
      "Le paramètre assez peu utilisé",            // « peu » after a word that is no name
  };
  for (std::string_view text : cases) EXPECT_TRUE(names_of(text).empty()) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
