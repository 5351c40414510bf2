// Two names of the interface joined by « et » or « ou » that start with the same word.
#include "prose_code/paired_names.h"

#include <gtest/gtest.h>

#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
namespace {

using testing::span_texts;
using testing::TextCases;

TEST(PairedNames, TwoNamesSharingTheirFirstWord) {
  const TextCases cases = {
      {"Les cases Automatiquement vertical et Automatiquement horizontal ne doivent pas être cochées.",
       {"Automatiquement vertical et Automatiquement horizontal"}},
      {"Les valeurs possibles sont Imprimer toutes les pages et Imprimer les pages sélectionnées.",
       {"Imprimer toutes les pages et Imprimer les pages sélectionnées"}},
      {"Choisissez Afficher les lignes ou Afficher les colonnes, puis validez.",
       {"Afficher les lignes ou Afficher les colonnes"}},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(span_texts(text, paired_names(Paragraph(text))), expected) << text;
}

TEST(PairedNames, TheNamesAreStillSpellChecked) {
  const std::string_view text = "Cochez Afficher les lignse ou Afficher les colonnes dans la liste.";
  const std::vector<CodeSpan> spans = paired_names(Paragraph(text));
  ASSERT_EQ(span_texts(text, spans), std::vector<std::string>{"Afficher les lignse ou Afficher les colonnes"});
  EXPECT_FALSE(hides_spelling(spans.front().kind));
}

TEST(PairedNames, TheProseAroundStays) {
  const std::string_view cases[] = {
      "Les boutons Vider là corbeille ou Supprimer restent grisés.",           // different first words
      "Automatiquement vertical et Automatiquement horizontal sont cochées.",  // start of the sentence
      "Fermez. Imprimer toutes les pages et Imprimer les pages restent.",      // start of a sentence
      "Il a vu Paris et Paris l'a déçu.",                                      // one word: a name of the prose
      "Les pages paires et les pages impaires sont imprimées.",                // lower case: prose
      "Cochez Imprimer toutes les pages, et Imprimer reste actif.",            // a comma inside the first
      "Cochez Imprimer les pages de garde du document et Imprimer seul.",      // too long
      "Choisissez Format - Légende ou Format - Texte dans le menu.",           // menu paths: their dashes stay
      "Cochez Afficher les lignes ou Afficher - Colonnes maintenant.",         // the same in the second
      "Les deux options À là cellule et À la cellule sont proposées.",         // a small first word
      "Choisissez Aligner à gauche ou Aligner à droite, puis validez.",        // a word a confusion hides in
      "Cochez Vider la corbeille ou Vider là corbeille, puis validez.",        // the same in the second
      "Il reconnaît des noms tels que Ethernet PCI ou Ethernet USB.",          // the elision stays due
  };
  for (std::string_view text : cases) EXPECT_TRUE(paired_names(Paragraph(text)).empty()) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
