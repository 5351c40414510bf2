// Known words listed among names of code: what the reader takes, what it leaves to the rules,
// and the findings that go or stay in the whole engine.
#include "core/listed_names.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/engine.h"
#include "core/tests/isolated_engine.h"
#include "core/tests/span_texts.h"

namespace elvarin::core {
namespace {

using Cases = testing::TextCases;
using testing::span_texts;

// A small fixture lexicon: the English names of the cases are unknown to it.
bool known(std::string_view w) {
  static constexpr std::array kWords = {"effective", "cris", "pommes", "poires", "bananes", "et", "ou", "des"};
  return std::find(kWords.begin(), kWords.end(), w) != kWords.end();
}

TEST(ListedNames, TakenOrLeft) {
  const Cases cases = {
      {"Les champs effective, permitted et inheritable sont des masques de bits.", {"effective"}},
      {"Sur les architectures cris et s390, l'ordre est inversé.", {"cris"}},
      {"Les valeurs ut_user, effective ou ut_host sont remplies.", {"effective"}},
      // French lists, and a list with one unknown word only, stay with the rules.
      {"J'ai acheté des pommes, poires et bananes.", {}},
      {"J'ai acheté des pommes, poires et banannes.", {}},
      {"Il mange des pommes et des poires.", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(span_texts(text, listed_names(text, known)), expected) << text;
}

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
