// The exponent codes of a number format listed in prose, against a dash between words.
#include "prose_code/exponent_codes.h"

#include <gtest/gtest.h>

#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
namespace {

using testing::span_texts;
using testing::TextCases;

TEST(ExponentCodes, ListedCodes) {
  const TextCases cases = {
      {"E- E+ e- e+ : notation scientifique.", {"E-", "E+", "e-", "e+"}},
      {"les codes E+, e+ et E- du format", {"E+", "e+", "E-"}},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(span_texts(text, exponent_codes(Paragraph(text))), expected) << text;
}

TEST(ExponentCodes, ProseStays) {
  const std::string_view cases[] = {
      "le code E- seul",              // one code alone: a dash may follow a letter
      "la vitamine E- et le reste",   // one letter, then a word
      "Ce- E+ sont des signes",       // a longer word
      "les notes E- F+ de la gamme",  // another letter
  };
  for (std::string_view text : cases) EXPECT_TRUE(exponent_codes(Paragraph(text)).empty()) << text;
}

}  // namespace
}  // namespace elvarin::prose_code
