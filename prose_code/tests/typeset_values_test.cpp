// Values of code in French or curly quotation marks, against words and phrases in them.
#include "prose_code/typeset_values.h"

#include <gtest/gtest.h>

#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
namespace {

using testing::span_texts;
using testing::TextCases;

TEST(TypesetValues, CodeValuesInMarks) {
  const TextCases cases = {
      {"“theta” ou “t”.", {"“theta”", "“t”"}},
      {"définie sur «valeur», «v», «prix» ou «p», la fonction", {"«valeur»", "«v»", "«prix»", "«p»"}},
      {"surveillée en continu («c») ou à l'échéance («e»).", {"«c»", "«e»"}},
      {"la chaîne “0000011” définit le week-end", {"“0000011”"}},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(span_texts(text, typeset_values(Paragraph(text))), expected) << text;
}

TEST(TypesetValues, WordsAndPhrasesStay) {
  const std::string_view cases[] = {
      "la lettre «a» est une voyelle",          // a letter alone in prose
      "de plus en plus «sur optimistes» ici",   // a phrase
      "commence par “crayon” et finit",         // a word
      "répondez «Oui» ou «Non» à la question",  // words listed, no code among them
      "le mot “Litschi” (lychee)",              // a word, then a gloss
      "« c » ou « e » selon le cas",            // spaced as French wants
  };
  for (std::string_view text : cases) EXPECT_TRUE(typeset_values(Paragraph(text)).empty()) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
