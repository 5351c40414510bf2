// Names of the interface written after the word that names them, against the prose around.
#include "prose_code/interface_names.h"

#include <gtest/gtest.h>

#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
namespace {

using testing::span_texts;
using testing::TextCases;

TEST(InterfaceNames, ANameBeforeItsRelative) {
  const TextCases cases = {
      {"La boîte de dialogue Ajouter des tables qui s'ouvre permet de choisir.", {"Ajouter des tables"}},
      {"Cochez l'option Insérer comme lien qui apparaît en bas.", {"Insérer comme lien"}},
      {"Cochez l’option Insérer comme lien qui apparaît en bas.", {"Insérer comme lien"}},
      {"Dans la zone Style de page qui suit, choisissez Standard.", {"Style de page"}},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(span_texts(text, interface_names(Paragraph(text))), expected) << text;
}

TEST(InterfaceNames, TheNamesAreStillSpellChecked) {
  const std::string_view text = "La boîte de dialogue Ajouter des tabels qui s'ouvre permet de choisir.";
  const std::vector<CodeSpan> spans = interface_names(Paragraph(text));
  ASSERT_EQ(span_texts(text, spans), std::vector<std::string>{"Ajouter des tabels"});
  EXPECT_FALSE(hides_spelling(spans.front().kind));
}

TEST(InterfaceNames, TheProseAroundStays) {
  const std::string_view cases[] = {
      "La boîte de dialogue Options est ouverte.",                                   // nothing ends the name
      "La boîte de dialogue Options s'ouvrent quand on clique.",                     // its fault stays
      "La boîte de dialogue des options qui s'ouvre permet de choisir.",             // a lower-case word: prose
      "La boîte de dialogue Ajouter des tables de la base de données qui s'ouvre.",  // too long
      "Fermez la boîte de dialogue. Ajouter des tables qui s'ouvre.",                // not right after the word
      "Les cases cochées et Valider restent visibles.",                              // lower case after the word
      "Dans une zone Ajouter des tables qui s'ouvre.",                               // no article naming one entry
  };
  for (std::string_view text : cases) EXPECT_TRUE(interface_names(Paragraph(text)).empty()) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
