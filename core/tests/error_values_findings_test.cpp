// Error values of a spreadsheet through the whole engine: the findings that go or stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine.h"
#include "core/tests/isolated_engine.h"
#include "prose_code/tests/span_texts.h"

namespace elvarin::core {
namespace {

using Cases = prose_code::testing::TextCases;
using prose_code::testing::span_texts;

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
