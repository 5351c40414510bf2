/*
 * Runs a rule parse over one paragraph and turns its errors into diagnostics. The paragraph's code
 * is masked first, the parse gives a first list of errors, and with grammar on the corrected-text
 * step adds to it. Every error is then classified, filtered by switch, range and nearness to code,
 * and built by make_diag against the unmasked paragraph. The findings are appended to the caller's
 * vector in the order of the errors, without sorting.
 */
#include "core/grammar_phase.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "core/corrected_text_parse.h"
#include "core/make_diag.h"

namespace elvarin::core {

namespace {

using grammar::GrammarError;

// On a span or right next to one: the rules read the span as an unknown word.
bool touches_code(std::span<const prose_code::CodeSpan> code, std::size_t start, std::size_t end) {
  // The range grows by one byte on each side: an error on [5, 9) is tested as 4 to 10. A start of
  // 0 stays 0, since the unsigned subtraction would wrap to a huge offset.
  return prose_code::overlaps_code(code, start == 0 ? 0 : start - 1, end + 1);
}

std::string explanation_of(const GrammarError& e) {
  if (grammar::is_unread_sentence_notice(e))
    return "Une phrase aussi longue, sans point suivi d'une majuscule, n'est pas lue par l'analyse grammaticale : "
           "coupez-la pour qu'elle soit vérifiée.";
  if (!e.url.empty()) return fmt::format("Règle {} ({}). Référence : {}", e.rule_id, e.line_id, e.url);
  return fmt::format("Règle {} ({}), option « {} » d'Elvarin.", e.rule_id, e.line_id, e.error_type);
}

}  // namespace

Classification classify(grammar::FindingKind kind) {
  // These values stand when a field of `kind` matches no case below.
  Classification c{Category::Grammar, Severity::Error};
  switch (kind.category) {
    case grammar::FindingCategory::Grammar: c.category = Category::Grammar; break;
    case grammar::FindingCategory::Typography: c.category = Category::Typography; break;
    case grammar::FindingCategory::Style: c.category = Category::Style; break;
  }
  switch (kind.severity) {
    case grammar::FindingSeverity::Error: c.severity = Severity::Error; break;
    case grammar::FindingSeverity::Warning: c.severity = Severity::Warning; break;
    case grammar::FindingSeverity::Suggestion: c.severity = Severity::Suggestion; break;
  }
  return c;
}

bool category_switched_on(Category category, const AnalysisOptions& options) {
  switch (category) {
    case Category::Grammar: return options.check_grammar;
    case Category::Typography: return options.check_typography;
    default: return options.check_style;
  }
}

void add_grammar_findings(std::string_view paragraph, const AnalysisOptions& options, const GrammarPass& parse,
                          std::vector<Diagnostic>& out, std::span<const prose_code::CodeSpan> code) {
  // The errors' offsets come from the masked text but are used on `paragraph`, so masking has to
  // keep every byte offset.
  const std::string masked = prose_code::mask_code(paragraph, code);
  std::vector<GrammarError> errors = parse(masked);
  if (options.check_grammar) {
    // Kept in its own vector until the call returns, because the call reads `errors`, which the
    // insertion then grows.
    auto more = corrected_text_errors(masked, errors, parse);
    errors.insert(errors.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  }
  const utf8::CharIndex chars(paragraph);
  for (GrammarError& e : errors) {
    const auto [category, severity] = classify(e.kind);
    // A notice of an unread sentence stays, code or not: nothing else tells of it.
    if (!category_switched_on(category, options) || e.start >= e.end || e.end > paragraph.size() ||
        (!grammar::is_unread_sentence_notice(e) && touches_code(code, e.start, e.end)))
      continue;
    Finding f(e.start, e.end, category, severity, e.rule_id, std::move(e.message));
    // Must come before the url is moved out of `e`, which explanation_of reads to choose its
    // wording.
    f.explanation = explanation_of(e);
    if (!e.url.empty()) f.url = std::move(e.url);
    f.suggestions = std::move(e.suggestions);
    out.push_back(make_diag(chars, std::move(f)));
  }
}

}  // namespace elvarin::core
