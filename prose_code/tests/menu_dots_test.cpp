// Dots that end the label of a menu entry or a button, against the sentence's own dots.
#include "prose_code/menu_dots.h"

#include <gtest/gtest.h>

#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
namespace {

using testing::span_texts;
using testing::TextCases;

TEST(MenuDots, TheLabelsDots) {
  const TextCases cases = {
      {"Choisissez Insertion - Diagramme...", {"..."}},
      {"Choisissez Insertion - Image.... Naviguez dans l'arborescence.", {"..."}},  // the fourth ends it
      {"Choisissez Outils - Options...- LibreOffice - Sécurité.", {"..."}},
      {"Choisissez Données - Plus de filtres - Filtre standard... - Options.", {"..."}},
      {"Choisissez Outils - Macros – Gérer les boîtes de dialogue....", {"..."}},
      {"Cliquez sur le bouton Détails... de la section.", {"..."}},
      {"Cliquez sur le bouton Mot de passe.... Saisissez le mot de passe.", {"..."}},
      {"Cliquez sur Exporter... et choisissez le dossier.", {"..."}},
      {"Choisissez Éditer l'index… dans le menu contextuel.", {"…"}},
      {"Sélectionnez l'entrée \"Autres formats...\" pour définir le format.", {"..."}},
      {"Enregistrer le fichier distant...", {"..."}},  // a paragraph that is only the entry
      {"Rechercher...", {"..."}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(span_texts(text, menu_dots(Paragraph(text))), expected) << text;
}

TEST(MenuDots, TheSentencesOwnDotsStay) {
  const std::string_view cases[] = {
      "Sélectionnez la zone, puis... appuyez sur F4.",      // no label before
      "Il a cliqué sur le bouton... puis il est parti.",    // the naming word itself
      "Choisissez une couleur... ou deux.",                 // a label opens with a capital
      "Insertion - Diagramme. Puis il hésita...",           // the path is in another sentence
      "Le texte - qui plaît... - reste lisible.",           // an aside in lower case
      "Cliquez sur Exporter, puis attendez...",             // punctuation between
      "Choisissez Outils - Options ... puis validez.",      // not glued to the label
      "Il répondit \"Attends...\" puis partit.",            // quoted speech, no word naming an entry
      "Sélectionnez l'entrée \"la suivante...\" ensuite.",  // lower case
      "Enfin...",                                           // a paragraph of its own, but no command
      "Et ainsi de suite...",
      "Cliquez sur Annuler..... pour sortir.",                                       // five dots
      "Cliquez sur Annuler si la fenêtre qui vient de s'ouvrir ne convient pas...",  // too long
  };
  for (std::string_view text : cases) EXPECT_TRUE(menu_dots(Paragraph(text)).empty()) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
