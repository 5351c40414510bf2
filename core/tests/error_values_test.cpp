// Error values of a spreadsheet named in prose: what the reader takes, what it leaves, and
// the findings that go or stay in the whole engine.
#include "core/error_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine.h"
#include "core/tests/isolated_engine.h"
#include "core/tests/span_texts.h"

namespace elvarin::core {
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
  for (const auto& [text, expected] : cases) EXPECT_EQ(span_texts(text, error_values(text)), expected) << text;
}

class ErrorValueFindings : public testing::IsolatedEngineTest {};

TEST_F(ErrorValueFindings, GoneOrKept) {
  const Cases cases = {
      {"Pour ces valeurs, les fonctions renvoient l'erreur #NUM!.", {}},
      {"Pour ces valeurs, les fonctions sont vraiment lentes !.", {"typo_ponctuation_superflue4 « !. »"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(testing::rule_findings(engine(), text), expected) << text;
}

}  // namespace
}  // namespace elvarin::core
