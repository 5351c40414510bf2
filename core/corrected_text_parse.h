// The grammar phase's second parse: the paragraph checked again with the first parse's
// grammar corrections applied, for the errors that those corrections uncover (« Les enfant
// joue » : once « enfants » is written, « joue » is read against it).
//
// A named stage so that its cost is measured on its own (bench_engine BM_CorrectedTextParse).
// Pure function of its arguments and of what `parse` answers; thread-safe as `parse` is.
#ifndef ELVARIN_CORE_CORRECTED_TEXT_PARSE_H_
#define ELVARIN_CORE_CORRECTED_TEXT_PARSE_H_

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "grammar/engine.h"

namespace elvarin::core {

// One check of a text by the rule engine, with the call's options and country: the errors
// ordered by start, then end, in byte offsets of the text.
using GrammarPass = std::function<std::vector<grammar::GrammarError>(std::string_view text)>;

// The paragraph with the first suggestion of each grammar error of `first` applied (a
// correction that overlaps one applied before it, or leaves the paragraph, is skipped), checked
// by `parse`; the grammar errors of that check, in paragraph offsets, that lie outside every
// corrected span and every error of `first` and map back onto the same bytes of the paragraph.
// No correction: nothing, and `parse` is not called.
std::vector<grammar::GrammarError> corrected_text_errors(std::string_view paragraph,
                                                         std::span<const grammar::GrammarError> first,
                                                         const GrammarPass& parse);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_CORRECTED_TEXT_PARSE_H_
