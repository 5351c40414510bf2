// The quotes of a program's message through the whole engine: the typography findings that go
// or stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/tests/isolated_engine.h"
#include "prose_code/tests/span_texts.h"

namespace elvarin::core {
namespace {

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
