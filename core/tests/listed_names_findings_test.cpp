// Known words listed among names of code through the whole engine: the findings that go or
// stay.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/engine.h"
#include "core/tests/isolated_engine.h"
#include "prose_code/tests/span_texts.h"

namespace elvarin::core {
namespace {

using Cases = prose_code::testing::TextCases;
using prose_code::testing::span_texts;

class ListedNameFindings : public testing::IsolatedEngineTest {};

TEST_F(ListedNameFindings, GoneOrKept) {
  const Cases cases = {
      {"Les champs effective, permitted et inheritable sont des masques de bits.", {}},
      {"Les champs effective sont des masques de bits.", {"g3__gn_det_nom_adj__b1_a5_1 « effective »"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(testing::rule_findings(engine(), text), expected) << text;
}

}  // namespace
}  // namespace elvarin::core
