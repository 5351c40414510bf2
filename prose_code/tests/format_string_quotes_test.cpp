// The quotes of a program's message written with its conversions: which are taken and which
// are left to the typography rules.
#include "prose_code/format_string_quotes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
namespace {

std::vector<std::string> taken(std::string_view p) {
  return testing::span_texts(p, format_string_quotes(Paragraph(p)));
}

TEST(FormatStringQuotes, TakenOrLeft) {
  const testing::TextCases cases = {
      {"file-ignored \"%s: type de fichier inconnu, fichier ignoré\"", {"\"", "\""}},
      {"Le message \"%-10lu éléments\" est aligné, puis \"%d octets lus\".", {"\"", "\"", "\"", "\""}},
      // A percentage, a letter after the conversion's, no conversion, a string out of step.
      {"Il a dit \"la remise est de 50 %\" hier.", {}},
      {"Le format \"%Mmax\" et \"%sortie\" sont lus.", {}},
      {"Il a écrit \"bonjour\" à tout le monde, à 100 %.", {}},
      {"Le signe % puis \"%s", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(taken(text), expected) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
