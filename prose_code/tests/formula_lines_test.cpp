// A spreadsheet formula written alone on its line, against prose that opens with « = » and
// formulas holding a message in French.
#include "prose_code/formula_lines.h"

#include <gtest/gtest.h>

#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
namespace {

using testing::span_texts;
using testing::TextCases;

TEST(FormulaLines, FormulasAloneAreCode) {
  const TextCases cases = {
      {R"(=A2+B2+STYLE(SI(ACTUELLE()>10;"Rouge";"Par défaut")))",
       {R"(=A2+B2+STYLE(SI(ACTUELLE()>10;"Rouge";"Par défaut")))"}},
      {R"(="chou"&ACTUELLE())", {R"(="chou"&ACTUELLE())"}},
      {R"(=SI(A1>0;"oui";"non"))", {R"(=SI(A1>0;"oui";"non"))"}},
      // Prose, a sum written with blanks, an unclosed string or call and a message quoted whole
      // stay.
      {R"(= Total des ventes "brut")", {}},
      {R"(=A1 + B1)", {}},
      {R"(=SI(A1>0;"oui)", {}},
      {R"(=NOMPROPRE("the document foundation" renvoie The Document Foundation.)", {}},
      {R"(=LOI.STUDENT.N(1;10;VRAI renvoie 0,8295534338)", {}},
      {R"(=SI(A1>0;"Le total dépasse la limite fixée";""))", {}},
      {R"(Saisissez =SOMME(A1:A3) dans la cellule.)", {}},
      {"=", {}},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(span_texts(text, formula_line(Paragraph(text))), expected) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
