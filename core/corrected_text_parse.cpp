/*
 * Finds grammar errors that show up only once the first ones are corrected. The first suggestion
 * of each usable error is applied to a copy of the paragraph, the caller's parser reads that copy,
 * and its findings are moved back to paragraph offsets. A finding survives only if it lies on text
 * the corrections left unchanged and overlaps no first-pass error.
 */
#include "core/corrected_text_parse.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace elvarin::core {

namespace {

using grammar::GrammarError;

bool is_grammar(const GrammarError& e) { return e.kind.category == grammar::FindingCategory::Grammar; }

// Offsets are bytes of the original paragraph; replacement is a view into the caller's first-pass
// errors, which must outlive it.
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
  // Stable, so of two corrections with the same start the one reported first is applied and a
  // later overlapping one is dropped.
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
    // Kept as a running total: a replacement that adds 2 bytes followed by one that removes 1
    // records +2, then +1.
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
    // A replacement counts from its end onward. With « chat » corrected in « les chat dort », the
    // span is 4 to 9 with change +1, so « dort » at 10 maps back to 9.
    if (s.end > x) break;
    d = s.change;
  }
  return d;
}

// Rejects an offset inside a UTF-8 sequence, such as the second byte of « é ». The caller must
// rule out negative positions first, since the cast would wrap them.
bool on_boundary(std::string_view text, std::int64_t pos) {
  const auto p = static_cast<std::size_t>(pos);
  return p == text.size() || (p < text.size() && (static_cast<unsigned char>(text[p]) & 0xC0) != 0x80);
}

// Ranges are half-open, so ranges that merely touch do not overlap.
bool overlaps(std::size_t a_start, std::size_t a_end, std::size_t b_start, std::size_t b_end) {
  return a_start < b_end && b_start < a_end;
}

// The error moved back onto the paragraph, or nothing when it cannot be mapped exactly.
std::optional<GrammarError> map_back(const GrammarError& e, std::string_view paragraph, const Rebuilt& r,
                                     std::span<const GrammarError> first) {
  // The first pass has told of a sentence too long already.
  if (!is_grammar(e) || grammar::is_unread_sentence_notice(e) || e.start > e.end || e.end > r.text.size())
    return std::nullopt;
  // An error touching a replacement concerns words the writer never typed, so it has no place in
  // the paragraph.
  for (const ReplacedSpan& s : r.spans)
    if (overlaps(e.start, e.end, s.start, s.end)) return std::nullopt;
  const std::int64_t d_start = shift_at(r.spans, e.start), d_end = shift_at(r.spans, e.end);
  const std::int64_t start = static_cast<std::int64_t>(e.start) - d_start;
  const std::int64_t end = static_cast<std::int64_t>(e.end) - d_end;
  if (start < 0 || end < 0 || end > static_cast<std::int64_t>(paragraph.size()) || start >= end ||
      !on_boundary(paragraph, start) || !on_boundary(paragraph, end) || d_start != d_end)
    return std::nullopt;
  const auto s = static_cast<std::size_t>(start), n = static_cast<std::size_t>(end - start);
  // Compares with every first-pass error, including those without a suggestion, so the same words
  // are not flagged twice.
  for (const GrammarError& f : first)
    if (overlaps(s, s + n, f.start, f.end)) return std::nullopt;
  if (paragraph.substr(s, n) != std::string_view(r.text).substr(e.start, e.end - e.start)) return std::nullopt;
  // Only the offsets are rewritten; the suggestions stay as the second parse gave them.
  GrammarError kept = e;
  kept.start = s;
  kept.end = s + n;
  return kept;
}

}  // namespace

std::vector<GrammarError> corrected_text_errors(std::string_view paragraph, std::span<const GrammarError> first,
                                                const GrammarPass& parse) {
  std::vector<Correction> corrections;
  // An error whose first suggestion is empty is not applied, even if a later one has text.
  for (const GrammarError& e : first)
    if (is_grammar(e) && !e.suggestions.empty() && !e.suggestions.front().empty())
      corrections.push_back({e.start, e.end, e.suggestions.front()});
  // Without corrections the text would be unchanged, so the second parse is spared.
  if (corrections.empty()) return {};
  const Rebuilt rebuilt = rebuild(paragraph, std::move(corrections));
  std::vector<GrammarError> kept;
  for (const GrammarError& e : parse(rebuilt.text))
    if (auto mapped = map_back(e, paragraph, rebuilt, first)) kept.push_back(std::move(*mapped));
  return kept;
}

}  // namespace elvarin::core
