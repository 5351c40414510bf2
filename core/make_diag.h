// The one builder of the pipeline's findings, and their final order.
#ifndef ELVARIN_CORE_MAKE_DIAG_H_
#define ELVARIN_CORE_MAKE_DIAG_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/utf8.h"
#include "core/types.h"

namespace elvarin::core {

// What a phase says about a range of its paragraph; make_diag turns it into a Diagnostic.
struct Finding {
  Finding(std::size_t start_, std::size_t end_, Category category_, Severity severity_, std::string_view rule_id_,
          std::string message_)
      : start(start_),
        end(end_),
        category(category_),
        severity(severity_),
        rule_id(rule_id_),
        message(std::move(message_)) {}

  std::size_t start;  // byte offsets into the paragraph, end excluded
  std::size_t end;
  Category category;
  Severity severity;
  std::string_view rule_id;
  std::string message;
  std::optional<std::string> explanation;
  std::optional<std::string> url;
  std::vector<std::string> suggestions;
  std::optional<Register> register_;
};

// Clamps the range to the paragraph and back onto character boundaries (end never before
// start), then derives the character offsets and copies the flagged text. Never fails:
// a range outside the paragraph is clamped, not dropped.
// Phases that make many findings pass the paragraph's index, so that each costs a bounded
// count rather than one from the paragraph's start.
Diagnostic make_diag(const utf8::CharIndex& paragraph, Finding finding);
Diagnostic make_diag(std::string_view paragraph, Finding finding);

// Stable sort by start ascending, then end descending: of two findings that begin
// together the longer comes first; equal ranges keep the order the phases gave them.
void sort_findings(std::vector<Diagnostic>& findings);

// The largest character boundary at or before `pos` (pos ≤ text size).
std::size_t floor_char_boundary(std::string_view text, std::size_t pos);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_MAKE_DIAG_H_
