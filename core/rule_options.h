// The grammar rule options as the engine applies them and as the settings list them.
#ifndef ELVARIN_CORE_RULE_OPTIONS_H_
#define ELVARIN_CORE_RULE_OPTIONS_H_

#include <string>
#include <vector>

#include "grammar/rules.h"

namespace elvarin::core {

// One option offered to the user.
struct RuleOption {
  std::string id;                // key of AnalysisOptions::rule_options
  std::string label;             // the rule base's label, else the identifier
  std::string description;       // the rule base's description, else empty
  std::string group;             // label of its layout group, else the group's identifier
  bool default_enabled = false;  // its effective default; off when it has none
  bool operator==(const RuleOption&) const = default;
};

// The rule base's defaults with "apos", "nbsp" and "unit" off and "neg" on.
grammar::Options effective_default_options(const grammar::Rules& rules);

// One entry per option of the layout, group by group, in layout order; the "debug" group
// is left out, options without a place in the layout are not listed.
std::vector<RuleOption> rule_options(const grammar::Rules& rules);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_RULE_OPTIONS_H_
