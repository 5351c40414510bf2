// Known words listed among names of code: what the reader takes and what it leaves to the
// rules.
#include "prose_code/listed_names.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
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
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(span_texts(text, listed_names(Paragraph(text, known))), expected) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
