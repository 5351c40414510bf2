/*
 * Tells from a paragraph's end whether it announces items, and from a finding's rule whether it
 * depends on the paragraph opening a sentence.
 */
#include "core/list_items.h"

namespace elvarin::core {

namespace {

// The rule that asks for a capital on a paragraph's first word (grammar/rules/majuscules.rules).
constexpr std::string_view kParagraphCapital = "majuscule_début_paragraphe";
constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kNarrowNoBreakSpace = "\u202F";

}  // namespace

bool announces_items(std::string_view paragraph) {
  while (!paragraph.empty()) {
    if (paragraph.ends_with(' ') || paragraph.ends_with('\t')) {
      paragraph.remove_suffix(1);
    } else if (paragraph.ends_with(kNoBreakSpace)) {
      // The whole UTF-8 sequence goes at once (two bytes here, three for the narrow space), so no
      // stray byte hides the colon.
      paragraph.remove_suffix(kNoBreakSpace.size());
    } else if (paragraph.ends_with(kNarrowNoBreakSpace)) {
      paragraph.remove_suffix(kNarrowNoBreakSpace.size());
    } else {
      return paragraph.ends_with(':');
    }
  }
  // Reached when the paragraph is empty or holds only white space.
  return false;
}

bool needs_sentence_opening(const Diagnostic& finding) { return finding.rule_id == kParagraphCapital; }

}  // namespace elvarin::core
