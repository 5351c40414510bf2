#include "core/grammar_phase.h"

#include <gtest/gtest.h>

#include <map>

namespace elvarin::core {
namespace {

using grammar::FindingCategory;
using grammar::FindingKind;
using grammar::FindingSeverity;
using grammar::GrammarError;

// What the fake engine's rule base declares of the findings of each error type.
FindingKind declared(std::string_view type) {
  if (type == "typo" || type == "tab" || type == "notype")
    return {FindingCategory::Typography, FindingSeverity::Warning};
  if (type == "neg" || type == "pleo") return {FindingCategory::Style, FindingSeverity::Suggestion};
  if (type == "bs") return {FindingCategory::Style, FindingSeverity::Warning};
  if (type == "date") return {FindingCategory::Grammar, FindingSeverity::Warning};
  return {};
}

GrammarError error(std::size_t start, std::size_t end, std::string type, std::vector<std::string> suggestions = {},
                   std::string rule = "regle") {
  GrammarError e;
  e.start = start;
  e.end = end;
  e.kind = declared(type);
  e.error_type = std::move(type);
  e.suggestions = std::move(suggestions);
  e.rule_id = std::move(rule);
  e.line_id = "#1p";
  e.message = "Message.";
  return e;
}

// A rule engine that answers from a table of texts and records what it was asked.
struct FakeEngine {
  std::map<std::string, std::vector<GrammarError>, std::less<>> answers;
  std::vector<std::string> asked;

  GrammarPass pass() {
    return [this](std::string_view text) {
      asked.emplace_back(text);
      const auto it = answers.find(text);
      return it == answers.end() ? std::vector<GrammarError>{} : it->second;
    };
  }
};

std::vector<std::pair<std::size_t, std::size_t>> spans(const std::vector<GrammarError>& errors) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  for (const auto& e : errors) out.emplace_back(e.start, e.end);
  return out;
}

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
  for (const auto& c : cases)
    EXPECT_EQ(classify(c.kind), c.expected) << static_cast<int>(c.kind.category) << static_cast<int>(c.kind.severity);
}

// "Ils mange les pomme ici." — "mange" 4..9, "pomme" 14..19, "ici" 20..23.
constexpr std::string_view kParagraph = "Ils mange les pomme ici.";
constexpr std::string_view kCorrected = "Ils mangent les pomme ici.";

TEST(DependentErrors, NewErrorsOfUnchangedTextMapBack) {
  FakeEngine engine;
  const std::vector<GrammarError> first = {error(4, 9, "conj", {"mangent"}), error(20, 23, "typo", {"ICI"})};
  engine.answers[std::string(kCorrected)] = {
      error(16, 21, "gn"),    // « pomme »: kept, moved back by the 2 added bytes
      error(4, 11, "conj"),   // the corrected span itself
      error(0, 11, "gn"),     // across the corrected span
      error(22, 25, "gn"),    // « ici », on a first-pass typography error
      error(22, 25, "typo"),  // not grammar
      error(0, 3, "gn"),      // « Ils », before the correction
  };
  const auto extra = dependent_errors(kParagraph, first, engine.pass());
  EXPECT_EQ(engine.asked, (std::vector<std::string>{std::string(kCorrected)}));
  EXPECT_EQ(spans(extra), (std::vector<std::pair<std::size_t, std::size_t>>{{14, 19}, {0, 3}}));
}

TEST(DependentErrors, OnlyUsableGrammarCorrectionsAreApplied) {
  FakeEngine engine;
  // Overlapping corrections: the smaller start wins, then the earlier of equal starts; a
  // correction past the end, an empty suggestion and a typography one are not applied.
  (void)dependent_errors(kParagraph,
                         std::vector<GrammarError>{error(6, 12, "conj", {"Y"}), error(4, 9, "conj", {"X"}),
                                                   error(4, 9, "gn", {"W"}), error(20, 99, "conj", {"Z"}),
                                                   error(14, 19, "gn", {""}), error(20, 23, "typo", {"ICI"})},
                         engine.pass());
  EXPECT_EQ(engine.asked, (std::vector<std::string>{"Ils X les pomme ici."}));

  engine.asked.clear();
  EXPECT_TRUE(dependent_errors(kParagraph,
                               std::vector<GrammarError>{error(4, 9, "conj", {""}), error(4, 9, "typo", {"x"})},
                               engine.pass())
                  .empty());
  EXPECT_TRUE(engine.asked.empty());  // nothing to correct: no second pass
}

TEST(DependentErrors, SpansOnCharacterBoundariesOnly) {
  FakeEngine engine;
  // "Elle mangé là." → "Elle mange là.", one byte shorter: « là » is 11..14 in the
  // corrected text and 12..15 in the paragraph; an error that maps back inside « à » is dropped.
  const std::string_view paragraph = "Elle mangé là.";
  engine.answers["Elle mange là."] = {error(11, 14, "gn"), error(13, 14, "gn")};
  const auto extra =
      dependent_errors(paragraph, std::vector<GrammarError>{error(5, 11, "conj", {"mange"})}, engine.pass());
  EXPECT_EQ(spans(extra), (std::vector<std::pair<std::size_t, std::size_t>>{{12, 15}}));
}

std::vector<std::string> rules_of(const std::vector<Diagnostic>& findings) {
  std::vector<std::string> out;
  for (const auto& d : findings) out.push_back(d.rule_id);
  return out;
}

TEST(GrammarFindings, SwitchesFilterTheEngineOutput) {
  FakeEngine engine;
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
  EXPECT_EQ(engine.asked.back(), kCorrected);  // the second pass ran
}

TEST(GrammarFindings, GrammarErrorsBecomeFindingsWithTheirFields) {
  FakeEngine engine;
  GrammarError linked = error(4, 9, "conj", {"mangent", "mangea"}, "accord_sujet");
  linked.line_id = "#12p";
  linked.url = "https://exemple.org/accord";
  GrammarError plain = error(0, 3, "tab", {}, "tab_début_ligne");
  plain.line_id = "#357p";
  engine.answers[std::string(kParagraph)] = {linked, plain, error(5, 5, "conj", {}, "vide"),
                                             error(20, 30, "conj", {}, "dehors")};
  std::vector<Diagnostic> out;
  add_grammar_findings(kParagraph, AnalysisOptions{}, engine.pass(), out);
  ASSERT_EQ(out.size(), 2u);  // empty and out-of-range errors give no finding
  EXPECT_EQ(out[0].rule_id, "accord_sujet");
  EXPECT_EQ(out[0].text, "mange");
  EXPECT_EQ(out[0].explanation, "Règle accord_sujet (#12p). Référence : https://exemple.org/accord");
  EXPECT_EQ(out[0].url, "https://exemple.org/accord");
  EXPECT_EQ(out[0].suggestions, (std::vector<std::string>{"mangent", "mangea"}));
  EXPECT_EQ(out[1].explanation, "Règle tab_début_ligne (#357p), option « tab » d'Elvarin.");
  EXPECT_EQ(out[1].url, std::nullopt);
  EXPECT_EQ(out[1].register_, std::nullopt);
}

}  // namespace
}  // namespace elvarin::core
