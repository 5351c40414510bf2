// Table markup at the start of a paragraph through the whole engine: the findings that go or
// stay.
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

class TableMarkupFindings : public testing::IsolatedEngineTest {};

TEST_F(TableMarkupFindings, GoneOrKept) {
  const Cases cases = {
      {"l c c l ____ lB c c l. Signal Norme Action SIGCLD - Ign Synonyme pour SIGCHLD", {}},
      {"tab(:); c s s lb2 l2 l. Attributs rta_type:Type de valeur:Description", {}},
      {"Le paquet est prêt - il reste à le publier.", {"typo_tiret_incise « - »"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(testing::rule_findings(engine(), text), expected) << text;
}

}  // namespace
}  // namespace elvarin::core
