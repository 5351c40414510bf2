// Grammar, typography and style findings of the rule engine. One engine checks all three;
// each error carries the category and severity that the rule base declares for its option,
// so the three switches filter the engine's output. With grammar on, the corrected-text parse
// (core/corrected_text_parse.h) adds the errors that the first pass's corrections uncover.
#ifndef ELVARIN_CORE_GRAMMAR_PHASE_H_
#define ELVARIN_CORE_GRAMMAR_PHASE_H_

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "core/corrected_text_parse.h"
#include "core/types.h"
#include "grammar/engine.h"
#include "prose_code/code_span.h"

namespace elvarin::core {

struct Classification {
  Category category;
  Severity severity;
  bool operator==(const Classification&) const = default;
};

// The finding's category and severity of an error of that kind.
Classification classify(grammar::FindingKind kind);

// Whether the options keep findings of this category (Style and Regional by check_style).
bool category_switched_on(Category category, const AnalysisOptions& options);

// The phase: the first pass, the corrected-text parse when check_grammar is on, and one finding per
// error whose category is switched on and whose range is not empty. The rules read the
// paragraph with its code spans masked; an error on or next to code is dropped.
void add_grammar_findings(std::string_view paragraph, const AnalysisOptions& options, const GrammarPass& parse,
                          std::vector<Diagnostic>& out, std::span<const prose_code::CodeSpan> code = {});

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_GRAMMAR_PHASE_H_
