// The inch mark after a number: what the reader takes and what it leaves to the quotation
// rules.
#include "prose_code/inch_marks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
namespace {

using Cases = testing::TextCases;
using testing::span_texts;

TEST(InchMarks, TakenOrLeft) {
  const Cases cases = {
      {"Fichiers de périphérique 5.25\" double densité :", {"5.25\""}},
      {"Cela était commun aux disquettes 8\" plus anciennes.", {"8\""}},
      {"Un écran 15,6\" équipe ce modèle.", {"15,6\""}},
      // Quoted text, a quote closing a sentence or glued to a name: the quotation rules read it.
      {"La valeur \"3\" est lue.", {}},
      {"Il a dit \"rendez-vous à 8\" puis il est parti.", {}},
      {"Il est parti en 1990\".", {}},
      {"Le modèle X8\" est rare.", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(span_texts(text, inch_marks(Paragraph(text))), expected) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
