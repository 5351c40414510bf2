// Named brackets through the whole engine: the spacing findings that go or stay.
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

class NamedBracketFindings : public testing::IsolatedEngineTest {};

// The silent cases hold brackets the sentence names or uses to show a sign. The last case puts the
// same spaces around an ordinary word, so both spacing findings must remain.
TEST_F(NamedBracketFindings, GoneOrKept) {
  // A finding's text includes the space inside the bracket, hence the doubled spaces in the
  // expected strings.
  const Cases cases = {
      {"Les paramètres sont séparés par un deux-points ( : ) comme ceci.", {}},
      {"Contrairement aux métacaractères ( et ), les accolades sont des mots réservés.", {}},
      {"Il est parti ( hier ) sans rien dire.",
       {"typo_espace_après_parenthèse_ouvrante « (  »", "typo_espace_avant_parenthèse_fermante «  ) »"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(testing::rule_findings(engine(), text), expected) << text;
}

}  // namespace
}  // namespace elvarin::core
