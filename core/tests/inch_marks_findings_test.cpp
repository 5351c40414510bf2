// The inch mark after a number through the whole engine: the findings that go or stay.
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

class InchMarkFindings : public testing::IsolatedEngineTest {};

TEST_F(InchMarkFindings, GoneOrKept) {
  const Cases cases = {
      {"Fichiers de périphérique 5.25\" double densité.", {}},
      {"Il est parti en 1990\".", {"typo_guillemets_typographiques_doubles_fermants « \" »"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(testing::rule_findings(engine(), text), expected) << text;
}

}  // namespace
}  // namespace elvarin::core
