/*
 * Tests the rule that reports a lone « c » written for « ça » or « c’est ». Each paragraph is
 * tokenised, checked against a tiny fake lexicon and turned into a list of findings by the sms
 * helper. One table holds the paragraphs that must give exactly one finding, another those that
 * must give none, and a third test fixes the wording.
 */
#include "core/sms_c.h"

#include <gtest/gtest.h>

#include "core/tests/fake_lexicon.h"

namespace elvarin::core {
namespace {

using testing::FakeLexicon;
using testing::tokens_of;

const FakeLexicon& lexicon() {
  // Built on the first call and shared by the tests. The tags decide the order of suggestions: «
  // va » and « vient » (:V3) put « ça » first, « bon » (:A) puts « c’est » first.
  static const FakeLexicon lex{
      {"va", {">aller/:V3_i_____a:Ip:3s/*"}},
      {"vient", {">venir/:V3_i_____a:Ip:3s/*"}},
      {"bon", {">bon/:A:m:s/*"}},
      {"est", {">être/:V0e______a:Ip:3s/*"}},
  };
  return lex;
}

std::vector<Diagnostic> sms(std::string_view paragraph) {
  std::vector<Diagnostic> out;
  add_sms_c(paragraph, tokens_of(paragraph), lexicon().lookup(), out);
  return out;
}

// With « est » the finding takes in both words and has a single suggestion. A capital letter gives
// capitalised suggestions.
TEST(SmsC, ReportsTheAbbreviation) {
  struct Case {
    std::string_view paragraph;
    std::string text;
    std::vector<std::string> suggestions;
  } cases[] = {
      {"c bon", "c", {"c\u2019est", "ça"}},         {"c va", "c", {"ça", "c\u2019est"}},
      {"Alors c vient", "c", {"ça", "c\u2019est"}}, {"c est bon", "c est", {"c\u2019est"}},
      {"C bon", "C", {"C\u2019est", "Ça"}},         {"Fini. C va", "C", {"Ça", "C\u2019est"}},
      {"« C va", "C", {"Ça", "C\u2019est"}},        {"oui c\u00A0bon", "c", {"c\u2019est", "ça"}},
      {"x c bon", "c", {"c\u2019est", "ça"}},
  };
  for (const auto& c : cases) {
    const auto found = sms(c.paragraph);
    ASSERT_EQ(found.size(), 1u) << c.paragraph;
    EXPECT_EQ(found[0].text, c.text) << c.paragraph;
    EXPECT_EQ(found[0].suggestions, c.suggestions) << c.paragraph;
    EXPECT_EQ(found[0].rule_id, "sms_c");
    EXPECT_EQ(found[0].category, Category::Spelling);
    EXPECT_EQ(found[0].severity, Severity::Error);
  }
}

TEST(SmsC, MessageAndExplanation) {
  const auto found = sms("c est bon");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].start, 0u);
  // The end is exclusive: « c est » is five characters, and « bon » stays outside.
  EXPECT_EQ(found[0].end, 5u);
  EXPECT_EQ(found[0].message, "« c est » : abréviation de messagerie.");
  EXPECT_EQ(found[0].explanation,
            "Dans un texte, « c » s'écrit « ça » devant un verbe (« ça va ») et « c\u2019est » devant un nom, un "
            "adjectif ou un pronom (« c\u2019est bon »).");
  const auto upper = sms("C bon");
  ASSERT_EQ(upper.size(), 1u);
  EXPECT_EQ(upper[0].message, "« C » : abréviation de messagerie.");
  EXPECT_EQ(upper[0].explanation,
            "Dans un texte, « c » s'écrit « Ça » devant un verbe (« Ça va ») et « C\u2019est » devant un nom, un "
            "adjectif ou un pronom (« C\u2019est bon »).");
}

// Near twins of the reported cases: « x c bon » is reported but « x C bon » is not, as a capital
// counts only where a sentence opens. A no-break space (U+00A0) before « bon » is accepted, a tab
// or a narrow one (U+202F) is not.
TEST(SmsC, LeavesTheLetterAlone) {
  const std::string_view cases[] = {
      "la lettre C bon",
      "x C bon",
      "la c bon",
      "une c va",
      "trois c bon",
      "plusieurs c bon",
      "3 c bon",
      "x + c bon",
      "(c bon",
      "c Bon",
      "c 3",
      "c, bon",
      "c",
      "c\tbon",
      "c\u202Fbon",
      "a-c bon",
      "a.c bon",
      "Lettre double c va",
  };
  for (std::string_view p : cases) EXPECT_TRUE(sms(p).empty()) << p;
}

}  // namespace
}  // namespace elvarin::core
