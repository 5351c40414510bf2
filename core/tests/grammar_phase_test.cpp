/*
 * Checks how errors of the rule engine become diagnostics: the category and severity each kind
 * maps to, the option switches that filter them, and the fields copied or composed. FakeEngine
 * stands between the two: a test fills its answers for kParagraph, passes pass() to
 * add_grammar_findings, then reads the diagnostics in out and the texts in asked. With grammar on,
 * the phase asks a second time about the corrected paragraph, for which the table has no answer,
 * so that pass adds no finding.
 */
#include "core/grammar_phase.h"

#include <gtest/gtest.h>

#include "core/tests/fake_grammar.h"

namespace elvarin::core {
namespace {

using namespace testing;

TEST(Classify, EachKindGivesItsCategoryAndSeverity) {
  const struct {
    FindingKind kind;
    Classification expected;
  } cases[] = {
      {{FindingCategory::Grammar, FindingSeverity::Error}, {Category::Grammar, Severity::Error}},
      {{FindingCategory::Grammar, FindingSeverity::Warning}, {Category::Grammar, Severity::Warning}},
      {{FindingCategory::Grammar, FindingSeverity::Suggestion}, {Category::Grammar, Severity::Suggestion}},
      {{FindingCategory::Typography, FindingSeverity::Error}, {Category::Typography, Severity::Error}},
      {{FindingCategory::Typography, FindingSeverity::Warning}, {Category::Typography, Severity::Warning}},
      {{FindingCategory::Style, FindingSeverity::Warning}, {Category::Style, Severity::Warning}},
      {{FindingCategory::Style, FindingSeverity::Suggestion}, {Category::Style, Severity::Suggestion}},
  };
  // The enums are printed as numbers, category then severity, to tell which row failed.
  for (const auto& c : cases)
    EXPECT_EQ(classify(c.kind), c.expected) << static_cast<int>(c.kind.category) << static_cast<int>(c.kind.severity);
}

// Keeps order and duplicates, so the expectations below also check the order of the findings.
std::vector<std::string> rules_of(const std::vector<Diagnostic>& findings) {
  std::vector<std::string> out;
  for (const auto& d : findings) out.push_back(d.rule_id);
  return out;
}

TEST(GrammarFindings, SwitchesFilterTheEngineOutput) {
  FakeEngine engine;
  // One error for each kind of switch: "conj" and "date" are grammar, "notype" typography, and
  // "neg", "pleo" and "bs" style. Three of them share the span 0..3, and all three must survive.
  engine.answers[std::string(kParagraph)] = {
      error(4, 9, "conj", {"mangent"}, "g_conj"), error(20, 23, "notype", {}, "t_notype"),
      error(14, 19, "date", {}, "g_date"),        error(0, 3, "neg", {}, "s_neg"),
      error(0, 3, "pleo", {}, "s_pleo"),          error(0, 3, "bs", {}, "s_bs")};
  AnalysisOptions typography_only;
  typography_only.check_grammar = typography_only.check_style = false;
  std::vector<Diagnostic> out;
  add_grammar_findings(kParagraph, typography_only, engine.pass(), out);
  EXPECT_EQ(rules_of(out), (std::vector<std::string>{"t_notype"}));
  EXPECT_EQ(out[0].category, Category::Typography);
  EXPECT_EQ(out[0].severity, Severity::Warning);
  EXPECT_EQ(engine.asked.size(), 1u);  // no second pass without grammar

  AnalysisOptions style_only;
  style_only.check_grammar = style_only.check_typography = false;
  // The runs share one vector, so it is emptied for the next expectation to see a single run;
  // engine.asked keeps growing instead.
  out.clear();
  add_grammar_findings(kParagraph, style_only, engine.pass(), out);
  EXPECT_EQ(rules_of(out), (std::vector<std::string>{"s_neg", "s_pleo", "s_bs"}));
  EXPECT_EQ(out[0].severity, Severity::Suggestion);
  EXPECT_EQ(out[2].severity, Severity::Warning);

  AnalysisOptions grammar_only;
  grammar_only.check_typography = grammar_only.check_style = false;
  out.clear();
  add_grammar_findings(kParagraph, grammar_only, engine.pass(), out);
  EXPECT_EQ(rules_of(out), (std::vector<std::string>{"g_conj", "g_date"}));
  EXPECT_EQ(out[1].severity, Severity::Warning);
  // The first suggestion of "conj" replaces bytes 4..9, "mange" by "mangent", and that text is
  // asked last.
  EXPECT_EQ(engine.asked.back(), kCorrected);  // the second pass ran
}

TEST(GrammarFindings, GrammarErrorsBecomeFindingsWithTheirFields) {
  FakeEngine engine;
  GrammarError linked = error(4, 9, "conj", {"mangent", "mangea"}, "accord_sujet");
  linked.line_id = "#12p";
  linked.url = "https://exemple.org/accord";
  GrammarError plain = error(0, 3, "tab", {}, "tab_début_ligne");
  plain.line_id = "#357p";
  // The paragraph has 24 bytes, so 20..30 runs past its end, while 5..5 covers nothing.
  engine.answers[std::string(kParagraph)] = {linked, plain, error(5, 5, "conj", {}, "vide"),
                                             error(20, 30, "conj", {}, "dehors")};
  std::vector<Diagnostic> out;
  add_grammar_findings(kParagraph, AnalysisOptions{}, engine.pass(), out);
  ASSERT_EQ(out.size(), 2u);  // empty and out-of-range errors give no finding
  // The findings keep the engine's order, not that of the text: the error at 4 comes before the
  // one at 0.
  EXPECT_EQ(out[0].rule_id, "accord_sujet");
  EXPECT_EQ(out[0].text, "mange");
  EXPECT_EQ(out[0].explanation, "Règle accord_sujet (#12p). Référence : https://exemple.org/accord");
  EXPECT_EQ(out[0].url, "https://exemple.org/accord");
  EXPECT_EQ(out[0].suggestions, (std::vector<std::string>{"mangent", "mangea"}));
  // Without a url, the explanation names the error type as the option in place of the reference.
  EXPECT_EQ(out[1].explanation, "Règle tab_début_ligne (#357p), option « tab » d'Elvarin.");
  EXPECT_EQ(out[1].url, std::nullopt);
  EXPECT_EQ(out[1].register_, std::nullopt);
}

}  // namespace
}  // namespace elvarin::core
