// Hyphens named or used as a minus through the whole engine: the findings that go or stay.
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

class NamedDashesFindings : public testing::IsolatedEngineTest {};

TEST_F(NamedDashesFindings, GoneOrKept) {
  const Cases cases = {
      {"Les arguments commençant par - sont lus comme des options.", {}},
      {"Un attribut - aligne la valeur à gauche.", {}},
      {"La limite est calculée comme 19 - rlim_cur depuis cette version.", {}},
      {"Le paquet est prêt - il reste à le publier.", {"typo_tiret_incise « - »"}},
      {"Voyez le chapitre 2 - L’archive du projet.", {"typo_tiret_incise « - »"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(testing::rule_findings(engine(), text), expected) << text;
}

}  // namespace
}  // namespace elvarin::core
