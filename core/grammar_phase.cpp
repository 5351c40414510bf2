#include "core/grammar_phase.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "core/make_diag.h"

namespace elvarin::core {

namespace {

using grammar::GrammarError;

bool is_grammar(const GrammarError& e) { return e.kind.category == grammar::FindingCategory::Grammar; }

bool is_unread_sentence(const GrammarError& e) { return e.error_type == grammar::kUnreadSentenceOption; }

struct Correction {
  std::size_t start;
  std::size_t end;
  std::string_view replacement;
};

// A replacement in the rebuilt text and the total length change up to and including it.
struct ReplacedSpan {
  std::size_t start;
  std::size_t end;
  std::int64_t change;
};

struct Rebuilt {
  std::string text;
  std::vector<ReplacedSpan> spans;
};

// The paragraph with the corrections applied; a correction that leaves the paragraph or
// overlaps one already applied is skipped.
Rebuilt rebuild(std::string_view paragraph, std::vector<Correction> corrections) {
  std::stable_sort(corrections.begin(), corrections.end(),
                   [](const Correction& a, const Correction& b) { return a.start < b.start; });
  Rebuilt r;
  r.text.reserve(paragraph.size() + 16);
  std::size_t pos = 0;
  std::int64_t change = 0;
  for (const Correction& c : corrections) {
    if (c.end > paragraph.size() || c.start < pos || c.start > c.end) continue;
    r.text.append(paragraph.substr(pos, c.start - pos));
    const std::size_t start = r.text.size();
    r.text.append(c.replacement);
    change += static_cast<std::int64_t>(c.replacement.size()) - static_cast<std::int64_t>(c.end - c.start);
    r.spans.push_back({start, r.text.size(), change});
    pos = c.end;
  }
  r.text.append(paragraph.substr(pos));
  return r;
}

// The length change before position x of the rebuilt text.
std::int64_t shift_at(const std::vector<ReplacedSpan>& spans, std::size_t x) {
  std::int64_t d = 0;
  for (const ReplacedSpan& s : spans) {
    if (s.end > x) break;
    d = s.change;
  }
  return d;
}

bool on_boundary(std::string_view text, std::int64_t pos) {
  const auto p = static_cast<std::size_t>(pos);
  return p == text.size() || (p < text.size() && (static_cast<unsigned char>(text[p]) & 0xC0) != 0x80);
}

bool overlaps(std::size_t a_start, std::size_t a_end, std::size_t b_start, std::size_t b_end) {
  return a_start < b_end && b_start < a_end;
}

// The error moved back onto the paragraph, or nothing when it cannot be mapped exactly.
std::optional<GrammarError> map_back(const GrammarError& e, std::string_view paragraph, const Rebuilt& r,
                                     std::span<const GrammarError> first) {
  // The first pass has told of a sentence too long already.
  if (!is_grammar(e) || is_unread_sentence(e) || e.start > e.end || e.end > r.text.size()) return std::nullopt;
  for (const ReplacedSpan& s : r.spans)
    if (overlaps(e.start, e.end, s.start, s.end)) return std::nullopt;
  const std::int64_t d_start = shift_at(r.spans, e.start), d_end = shift_at(r.spans, e.end);
  const std::int64_t start = static_cast<std::int64_t>(e.start) - d_start;
  const std::int64_t end = static_cast<std::int64_t>(e.end) - d_end;
  if (start < 0 || end < 0 || end > static_cast<std::int64_t>(paragraph.size()) || start >= end ||
      !on_boundary(paragraph, start) || !on_boundary(paragraph, end) || d_start != d_end)
    return std::nullopt;
  const auto s = static_cast<std::size_t>(start), n = static_cast<std::size_t>(end - start);
  for (const GrammarError& f : first)
    if (overlaps(s, s + n, f.start, f.end)) return std::nullopt;
  if (paragraph.substr(s, n) != std::string_view(r.text).substr(e.start, e.end - e.start)) return std::nullopt;
  GrammarError kept = e;
  kept.start = s;
  kept.end = s + n;
  return kept;
}

// On a span or right next to one: the rules read the span as an unknown word.
bool touches_code(std::span<const prose_code::CodeSpan> code, std::size_t start, std::size_t end) {
  return prose_code::overlaps_code(code, start == 0 ? 0 : start - 1, end + 1);
}

std::string explanation_of(const GrammarError& e) {
  if (is_unread_sentence(e))
    return "Une phrase aussi longue, sans point suivi d'une majuscule, n'est pas lue par l'analyse grammaticale : "
           "coupez-la pour qu'elle soit vérifiée.";
  if (!e.url.empty()) return fmt::format("Règle {} ({}). Référence : {}", e.rule_id, e.line_id, e.url);
  return fmt::format("Règle {} ({}), option « {} » d'Elvarin.", e.rule_id, e.line_id, e.error_type);
}

}  // namespace

Classification classify(grammar::FindingKind kind) {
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

std::vector<GrammarError> dependent_errors(std::string_view paragraph, std::span<const GrammarError> first,
                                           const GrammarPass& parse) {
  std::vector<Correction> corrections;
  for (const GrammarError& e : first)
    if (is_grammar(e) && !e.suggestions.empty() && !e.suggestions.front().empty())
      corrections.push_back({e.start, e.end, e.suggestions.front()});
  if (corrections.empty()) return {};
  const Rebuilt rebuilt = rebuild(paragraph, std::move(corrections));
  std::vector<GrammarError> kept;
  for (const GrammarError& e : parse(rebuilt.text))
    if (auto mapped = map_back(e, paragraph, rebuilt, first)) kept.push_back(std::move(*mapped));
  return kept;
}

void add_grammar_findings(std::string_view paragraph, const AnalysisOptions& options, const GrammarPass& parse,
                          std::vector<Diagnostic>& out, std::span<const prose_code::CodeSpan> code) {
  const std::string masked = prose_code::mask_code(paragraph, code);
  std::vector<GrammarError> errors = parse(masked);
  if (options.check_grammar) {
    auto more = dependent_errors(masked, errors, parse);
    errors.insert(errors.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  }
  const utf8::CharIndex chars(paragraph);
  for (GrammarError& e : errors) {
    const auto [category, severity] = classify(e.kind);
    // A notice of an unread sentence stays, code or not: nothing else tells of it.
    if (!category_switched_on(category, options) || e.start >= e.end || e.end > paragraph.size() ||
        (!is_unread_sentence(e) && touches_code(code, e.start, e.end)))
      continue;
    Finding f(e.start, e.end, category, severity, e.rule_id, std::move(e.message));
    f.explanation = explanation_of(e);
    if (!e.url.empty()) f.url = std::move(e.url);
    f.suggestions = std::move(e.suggestions);
    out.push_back(make_diag(chars, std::move(f)));
  }
}

}  // namespace elvarin::core
