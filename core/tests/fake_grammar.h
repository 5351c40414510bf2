// A grammar engine for the tests of the grammar phase: it answers from a table of texts with
// errors whose findings a small rule base of its own declares, and records what it was asked.
#ifndef ELVARIN_CORE_TESTS_FAKE_GRAMMAR_H_
#define ELVARIN_CORE_TESTS_FAKE_GRAMMAR_H_

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/corrected_text_parse.h"
#include "grammar/engine.h"

namespace elvarin::core::testing {

using grammar::FindingCategory;
using grammar::FindingKind;
using grammar::FindingSeverity;
using grammar::GrammarError;

// What the fake engine's rule base declares of the findings of each error type.
inline FindingKind declared(std::string_view type) {
  if (type == "typo" || type == "tab" || type == "notype")
    return {FindingCategory::Typography, FindingSeverity::Warning};
  if (type == "neg" || type == "pleo") return {FindingCategory::Style, FindingSeverity::Suggestion};
  if (type == "bs") return {FindingCategory::Style, FindingSeverity::Warning};
  if (type == "date") return {FindingCategory::Grammar, FindingSeverity::Warning};
  return {};
}

inline GrammarError error(std::size_t start, std::size_t end, std::string type,
                          std::vector<std::string> suggestions = {}, std::string rule = "regle") {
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

inline std::vector<std::pair<std::size_t, std::size_t>> spans(const std::vector<GrammarError>& errors) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  for (const auto& e : errors) out.emplace_back(e.start, e.end);
  return out;
}

// "Ils mange les pomme ici." — "mange" 4..9, "pomme" 14..19, "ici" 20..23.
inline constexpr std::string_view kParagraph = "Ils mange les pomme ici.";
inline constexpr std::string_view kCorrected = "Ils mangent les pomme ici.";

}  // namespace elvarin::core::testing

#endif  // ELVARIN_CORE_TESTS_FAKE_GRAMMAR_H_
