// The grammar rule options as the engine applies them and as the settings list them.
#ifndef ELVARIN_CORE_RULE_OPTIONS_H_
#define ELVARIN_CORE_RULE_OPTIONS_H_

#include <string>
#include <vector>

#include "core/types.h"
#include "grammar/engine.h"

namespace elvarin::core {

// The rule base's defaults with "apos", "nbsp" and "unit" off and "neg" on.
grammar::Options effective_default_options(const grammar::GrammarChecker& grammar);

// One entry per option of the layout, group by group, in layout order; the "debug" group
// is left out, options without a place in the layout are not listed.
std::vector<RuleOption> rule_options(const grammar::GrammarChecker& grammar);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_RULE_OPTIONS_H_
