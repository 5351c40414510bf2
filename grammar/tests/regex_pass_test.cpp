// The regular-expression passes, driven through fixture images and fake rule functions.
#include <gtest/gtest.h>

#include <cstdlib>

#include "grammar/parser.h"
#include "grammar/tests/parse_fixture.h"

namespace elvarin::grammar {
namespace {

using namespace testing;

RulesData paragraph_rules(std::vector<RegexGroupData> groups) {
  RulesData d;
  for (auto& g : groups) d.paragraph_groups.emplace_back(std::move(g));
  return d;
}

RulesData one_rule(RegexRuleData rule, std::string option = "") {
  return paragraph_rules({{std::move(option), {std::move(rule)}}});
}

// Runs the paragraph pass alone and keeps the parser to look at.
struct ParagraphPass {
  ParseFixture fixture;
  Options options;
  Parser parser;
  ParagraphPass(const RulesData& d, std::string_view text)
      : fixture(d), parser(fixture.checker(), text, options, "CA") {
    parser.parse_text(std::string(text), parser.original_text(), true, 0, rules_of(fixture.checker()).paragraph_groups);
  }
};

TEST(RegexPass, GroupsRunOnlyWhenTheirOptionIsOn) {
  const RulesData d = paragraph_rules({{"", {regex_rule("a", "toujours", {regex_error(0)})}},
                                       {"tab", {regex_rule("b", "tab", {regex_error(0)})}},
                                       {"apos", {regex_rule("c", "apos", {regex_error(0)})}}});
  const ParseFixture f(d);
  struct Case {
    Options options;
    std::vector<Found> expected;
  };
  const Case cases[] = {
      {{}, {{0, 1, "toujours"}}},
      {{{"tab", true}}, {{0, 1, "toujours"}, {2, 3, "tab"}}},
      {{{"tab", false}, {"apos", true}}, {{0, 1, "toujours"}, {4, 5, "apos"}}},
      // The engine's defaults switch "apos", "nbsp" and "unit" off.
      {{{"apos", false}, {"nbsp", false}, {"unit", false}, {"tab", true}}, {{0, 1, "toujours"}, {2, 3, "tab"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(found(f.parse("a b c", c.options)), c.expected);
}

TEST(RegexPass, AnErrorCarriesTheRulesFields) {
  RegexRuleData rule = regex_rule("ab", "r_ab", {{"", "-", "_", 0, "Message \\0.", "https://lien"}});
  rule.line_id = "#357p";
  const auto typed = ParseFixture(one_rule(rule, "typo")).parse("ab", {{"typo", true}});
  ASSERT_EQ(typed.size(), 1u);
  EXPECT_EQ(typed[0], (GrammarError{"#357p", "r_ab", "typo", "Message ab.", {}, "https://lien", 0, 2, FindingKind{}}));

  const auto plain = ParseFixture(one_rule(regex_rule("ab", "r", {regex_error(0)}))).parse("ab");
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0].error_type, "notype");
  EXPECT_TRUE(plain[0].suggestions.empty());  // an empty suggestion text: no suggestion
}

TEST(RegexPass, SuggestionsFromTemplatesAndFunctions) {
  struct Case {
    std::string what;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"", {}},
      {"_", {}},
      {"\\1|\\2", {"a", ""}},  // group 2 took no part
      {"x|\\0|", {"x", "a", ""}},
      {"=_s_ab", {"a", "b"}},
      {"=_s_empty", {}},
  };
  for (const auto& c : cases) {
    const auto errors = ParseFixture(one_rule(regex_rule("(a)(b)?", "r", {regex_error(0, c.what)}))).parse("a");
    ASSERT_EQ(errors.size(), 1u) << c.what;
    EXPECT_EQ(errors[0].suggestions, c.expected) << c.what;
  }
}

TEST(RegexPass, GuardsAndTheMemoOfConditions) {
  // A guard whose condition fails skips the rest of that match only.
  const auto guarded =
      ParseFixture(one_rule(regex_rule("[a-z]+", "r", {regex_guard("_c_not_x"), regex_error(0)}))).parse("x ok");
  EXPECT_EQ(found(guarded), (std::vector<Found>{{2, 4, "r"}}));

  // _c_memo answers cond_memo: true after a condition that held or an action without one,
  // false after one that failed, false again at the start of each match.
  const RegexRuleData memo = regex_rule(
      "([a-z])([a-z])([a-z])", "m",
      {regex_error(3, "", "_c_memo"), regex_error(1, "", "_c_not_x"), regex_error(2, "", "_c_memo"), regex_guard("")});
  EXPECT_EQ(found(ParseFixture(one_rule(memo)).parse("xbc ybc")), (std::vector<Found>{{4, 5, "m"}, {5, 6, "m"}}));
}

TEST(RegexPass, PrioritiesSettleTwoErrorsAtOneStart) {
  struct Case {
    std::int32_t first, second;
    const char* kept;
  };
  const Case cases[] = {{4, 4, "premier"}, {4, 7, "second"}, {7, 4, "premier"}};
  for (const auto& c : cases) {
    const RulesData d = paragraph_rules({{"",
                                          {regex_rule("ab", "premier", {regex_error(0)}, c.first),
                                           regex_rule("a", "second", {regex_error(0)}, c.second)}}});
    const auto errors = ParseFixture(d).parse("ab");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rule_id, c.kept) << c.first << " " << c.second;
  }
}

TEST(RegexPass, CaseOfSuggestionsFollowsTheMatchedText) {
  struct Case {
    bool case_insensitive;
    const char* text;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {true, "Leurs", {"Leur"}},
      {true, "LEURS", {"LEUR"}},
      {true, "leurs", {"leur"}},
      {false, "LEURS", {"leur"}},
  };
  for (const auto& c : cases) {
    const auto d = one_rule(regex_rule("(?i)leurs", "r", {regex_error(0, "leur")}, 4, c.case_insensitive));
    const auto errors = ParseFixture(d).parse(c.text);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].suggestions, c.expected) << c.text;
  }
}

TEST(RegexPass, BlankingRewritesKeepLengthsAndMakeNoMap) {
  const auto d = paragraph_rules(
      {{"",
        {regex_rule("https?://[^ ]+", "lien", {regex_rewrite(0, "*")}),
         regex_rule("@+", "arobase", {regex_rewrite(0, "_")}), regex_rule("abc", "court", {regex_rewrite(0, "x")})}}});
  const ParagraphPass pass(d, "voir https://ex.org/a1 @@ abc.");
  EXPECT_EQ(pass.parser.text, "voir " + std::string(17, ' ') + " __ x  .");
  EXPECT_FALSE(pass.parser.text_map);
}

TEST(RegexPass, ALongerRewriteIsAbsorbedByThePassMap) {
  // Every "ab" becomes "abcd": later matches of the rule are shifted, and an error of a
  // later rule still lands on the paragraph as given.
  const auto d = paragraph_rules({{"",
                                   {regex_rule("ab", "long", {regex_rewrite(0, "\\0cd"), regex_error(0)}),
                                    regex_rule("z", "z", {regex_error(0)})}}});
  const ParagraphPass pass(d, "ab ab z");
  EXPECT_EQ(pass.parser.text, "abcd abcd z");
  ASSERT_TRUE(pass.parser.text_map);
  EXPECT_EQ(found(ParseFixture(d).parse("ab ab z")), (std::vector<Found>{{0, 2, "long"}, {3, 5, "long"}, {6, 7, "z"}}));
}

TEST(RegexPass, ShorterRewritesArePaddedToTheCharacterCount) {
  // "é" (two bytes) padded to one character is "e": one byte less, so a map.
  const auto d = paragraph_rules({{"",
                                   {regex_rule("é", "accent", {regex_rewrite(0, "e")}),
                                    regex_rule("(?i)(x+)", "fn", {regex_rewrite(1, "=_p_long")}, 4, true),
                                    regex_rule("!", "fin", {regex_error(0)})}}});
  const ParagraphPass pass(d, "é XX !");
  // The function's result is capitalised (the match begins with a capital) and, being
  // longer than the group, written whole.
  EXPECT_EQ(pass.parser.text, "e Xx++ !");
  EXPECT_EQ(found(ParseFixture(d).parse("é XX !")), (std::vector<Found>{{6, 7, "fin"}}));
}

TEST(RegexPass, RewriteOfAGroupThatTookNoPartChangesNothing) {
  const auto d = one_rule(regex_rule("a(b)?", "r", {regex_rewrite(1, "xyz"), regex_rewrite(0, "")}));
  const ParagraphPass pass(d, "a ab");
  EXPECT_EQ(pass.parser.text, "a axyz");
}

// A pattern for the backtracking engine whose every start position in a long run of letters needs exponentially many
// steps: its search spends the budget and the rule stops for the paragraph, keeping what it
// found before; the next rule still runs over the whole paragraph.
TEST(RegexPass, ARuleOverItsBudgetStopsAndTheOthersRun) {
  const RulesData d = paragraph_rules({{"",
                                        {regex_rule("(?:\\w|\\w\\w)*(?=!)|b", "vorace", {regex_error(0)}),
                                         regex_rule("z", "suivante", {regex_error(0)})}}});
  const std::string text = "b " + std::string(100'000, 'a') + " b z";
  // The sentence is too long for the sentence pass: its notice comes with the paragraph's errors.
  const std::vector<Found> expected = {
      {0, 1, "vorace"}, {0, 1, std::string(kUnreadSentenceRule)}, {text.size() - 1, text.size(), "suivante"}};
  EXPECT_EQ(found(ParseFixture(d).parse(text)), expected);
}

TEST(RegexPass, TraceOnlyWhenTheVariableIsPresent) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process reads the variable anew
  const auto d = one_rule(regex_rule("a", "r_a", {regex_error(0)}));
  const auto run = [&](const char* value) {
    if (value) {
      setenv("ELVA_GC_DEBUG", value, 1);
    } else {
      unsetenv("ELVA_GC_DEBUG");
    }
    const ParseFixture f(d);
    f.parse("a a");
    std::fputs("fin\n", stderr);
    std::exit(0);
  };
  EXPECT_EXIT(run(""), ::testing::ExitedWithCode(0), "REGEX r_a \\(#1p\\) : 2 correspondance\\(s\\)\nfin");
  EXPECT_EXIT(run(nullptr), ::testing::ExitedWithCode(0), "^fin\n$");
}

}  // namespace
}  // namespace elvarin::grammar
