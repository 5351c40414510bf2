// Dots that name a button of the interface, against the dots of the sentence.
#include "prose_code/button_dots.h"

#include <gtest/gtest.h>

#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
namespace {

using testing::span_texts;
using testing::TextCases;

TEST(ButtonDots, TheButtonsLabel) {
  const TextCases cases = {
      {"Cliquez sur le bouton ... situé à droite du champ.", {"..."}},
      {"Cliquez sur l'un des boutons .... pour choisir un fichier.", {"..."}},  // the fourth ends the sentence
      {"Pour choisir le fichier, cliquez sur le bouton ...", {"..."}},
      {"Le Bouton … ouvre la boîte de dialogue.", {"…"}},
      {"Choisissez le bouton ..., puis le fichier.", {"..."}},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(span_texts(text, button_dots(Paragraph(text))), expected) << text;
}

TEST(ButtonDots, TheSentencesOwnDotsStay) {
  const std::string_view cases[] = {
      "Cliquez sur le bouton Parcourir... pour choisir un fichier.",  // dots of a label with a name
      "Il hésita devant le bouton... puis cliqua.",                   // glued to the word
      "Cliquez sur le bouton ..... ensuite.",                         // five dots
      "Un bouton, ... et le reste.",                                  // not right after the word
      "Il attend ... puis part.",                                     // no button
      "Le boutonnage ... reste à faire.",                             // another word
  };
  for (std::string_view text : cases) EXPECT_TRUE(button_dots(Paragraph(text)).empty()) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
