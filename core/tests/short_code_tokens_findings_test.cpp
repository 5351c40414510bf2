// Key chords and drive letters through the whole engine: the findings that go or stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/white_space.h"
#include "core/engine.h"
#include "core/tests/isolated_engine.h"
#include "prose_code/tests/span_texts.h"

namespace elvarin::core {
namespace {

using Cases = prose_code::testing::TextCases;
using prose_code::testing::span_texts;

class ShortCodeTokenFindings : public testing::IsolatedEngineTest {};

TEST_F(ShortCodeTokenFindings, GoneOrKept) {
  const Cases cases = {
      {"Le raccourci M-- crée un argument négatif pour la commande suivante.", {}},
      {"Le premier disque dur est C:, le deuxième D: et ainsi de suite.", {}},
      // A dash of an aside after a chord stays a finding.
      {"Appuyez sur M-x - puis tapez le nom - pour lancer une commande.",
       {"typo_tiret_incise « - »", "typo_tiret_incise « - »"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(testing::rule_findings(engine(), text), expected) << text;
}

}  // namespace
}  // namespace elvarin::core
