// The quotes of a program's message written with its conversions: which are taken and which
// are left to the typography rules.
#include "core/format_string_quotes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/tests/isolated_engine.h"
#include "core/tests/span_texts.h"

namespace elvarin::core {
namespace {

std::vector<std::string> taken(std::string_view p) { return testing::span_texts(p, format_string_quotes(p)); }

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

class FormatStringQuoteFindings : public testing::IsolatedEngineTest {};

TEST_F(FormatStringQuoteFindings, GoneOrKept) {
  const auto quote_findings = [&](std::string_view text) {
    const std::vector<std::string> found = testing::rule_findings(engine(), text);
    return std::count_if(found.begin(), found.end(),
                         [](const std::string& f) { return f.starts_with("typo_guillemets_typographiques"); });
  };
  EXPECT_EQ(quote_findings("file-ignored \"%s: type de fichier inconnu, fichier ignoré\""), 0);
  EXPECT_EQ(quote_findings("Il a écrit \"bonjour\" à tout le monde."), 2);
}

}  // namespace
}  // namespace elvarin::core
