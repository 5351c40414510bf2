// Ellipses inside the statements of macro languages, against the sentence's own.
#include "prose_code/statement_ellipses.h"

#include <gtest/gtest.h>

#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
namespace {

using testing::span_texts;
using testing::TextCases;

TEST(StatementEllipses, BetweenKeywords) {
  const TextCases cases = {
      {"Le bloc For ... Next répète les instructions.", {"..."}},
      {"Utilisez On Error GoTo ... Resume pour traiter les erreurs.", {"..."}},
      {"une instruction For Each ... Next parcourt la collection", {"..."}},
      {"la boucle Do...Loop et la structure If … Then … Else", {"...", "…", "…"}},
      {"Select Case ... End Select", {"..."}},
      {"le mot-clé d'une structure while ... end", {"..."}},
      {"les blocs if … then … else … end", {"…", "…", "…"}},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(span_texts(text, statement_ellipses(Paragraph(text))), expected) << text;
}

TEST(StatementEllipses, TheSentenceKeepsItsOwn) {
  const std::string_view cases[] = {
      "Il hésita ... Puis il partit.",     // no keyword
      "La boucle For ... puis la suite.",  // French after it
      "Il dit Next ... et partit.",        // French after it
      "Voir For .... Next",                // four dots
      "Le bloc For ...",                   // nothing after it
      "Les Fortes ... Nextes",             // longer words
      "For... Nextimbriquées",             // a word glued after the keyword
  };
  for (std::string_view text : cases) EXPECT_TRUE(statement_ellipses(Paragraph(text)).empty()) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
