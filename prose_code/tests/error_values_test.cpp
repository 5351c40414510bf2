// Error values of a spreadsheet named in prose: what the reader takes and what it leaves.
#include "prose_code/error_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
namespace {

using Cases = testing::TextCases;
using testing::span_texts;

TEST(ErrorValues, TakenOrLeft) {
  const Cases cases = {
      {"les fonctions renvoient l'erreur #NUM!.", {"#NUM!"}},
      {"Calc renvoie une erreur #NOM?. Si le nom est valide", {"#NOM?"}},
      {"la cellule affiche #DIV/0!, puis #VALEUR!", {"#DIV/0!", "#VALEUR!"}},
      {"renvoie #N/A.", {"#N/A"}},
      {"(#REF!)", {"#REF!"}},
      // No capitals, one capital, a letter after it, a « # » inside a word: no error value.
      {"Merci #bravo!.", {}},
      {"la note #A!.", {}},
      {"la valeur #NUM!X est lue.", {}},
      {"le canal C#NUM!.", {}},
      {"le numéro #12!.", {}},
      {"le code #NUM sans signe.", {}},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(span_texts(text, error_values(Paragraph(text))), expected) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
