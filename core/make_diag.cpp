/*
 * Turns a phase's Finding into a Diagnostic that owns its text, and puts findings in their final
 * order. Both make_diag overloads end in the one that takes an index, where the range is repaired
 * before anything is derived from it.
 */
#include "core/make_diag.h"

#include <algorithm>
#include <utility>

#include "common/utf8.h"

namespace elvarin::core {

namespace {

bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

// In "é", two bytes long, position 1 gives 0. A position at or past the end comes back unchanged.
std::size_t floor_char_boundary(std::string_view text, std::size_t pos) {
  while (pos > 0 && pos < text.size() && is_continuation(text[pos])) --pos;
  return pos;
}

Diagnostic make_diag(std::string_view paragraph, Finding f) {
  return make_diag(utf8::CharIndex(paragraph), std::move(f));
}

Diagnostic make_diag(const utf8::CharIndex& chars, Finding f) {
  const std::string_view paragraph = chars.text();
  const std::size_t s = floor_char_boundary(paragraph, std::min(f.start, paragraph.size()));
  // As `s` is a boundary or the text's size, rounding down cannot take the end below it. Over 10
  // bytes, the range 12 to 15 becomes 10 to 10, with an empty text.
  const std::size_t e = floor_char_boundary(paragraph, std::min(std::max(f.end, s), paragraph.size()));
  Diagnostic d;
  d.start = s;
  d.end = e;
  d.start_char = chars.chars_before(s);
  d.end_char = chars.chars_before(e);
  d.category = f.category;
  d.severity = f.severity;
  d.rule_id = std::string(f.rule_id);
  d.message = std::move(f.message);
  d.explanation = std::move(f.explanation);
  d.url = std::move(f.url);
  d.suggestions = std::move(f.suggestions);
  d.register_ = f.register_;
  d.text = std::string(paragraph.substr(s, e - s));
  return d;
}

void sort_findings(std::vector<Diagnostic>& findings) {
  std::stable_sort(findings.begin(), findings.end(), [](const Diagnostic& a, const Diagnostic& b) {
    return a.start != b.start ? a.start < b.start : a.end > b.end;
  });
}

}  // namespace elvarin::core
