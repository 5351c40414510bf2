#include "core/rule_options.h"

#include "core/grammar_options.h"

namespace elvarin::core {

grammar::Options effective_default_options(const grammar::Rules& rules) {
  return grammar_option_map(rules.option_defaults, {});
}

std::vector<RuleOption> rule_options(const grammar::Rules& rules) {
  const grammar::Options defaults = effective_default_options(rules);
  std::vector<RuleOption> out;
  for (const auto& category : rules.option_layout) {
    if (category.category == "debug") continue;
    const auto group_label = rules.option_labels.find(category.category);
    const std::string group(group_label != rules.option_labels.end() ? group_label->second.label : category.category);
    for (const auto& row : category.rows) {
      for (std::string_view id : row) {
        RuleOption option{std::string(id), std::string(id), {}, group, grammar::option_on(defaults, id)};
        if (const auto it = rules.option_labels.find(id); it != rules.option_labels.end()) {
          option.label = it->second.label;
          option.description = it->second.description;
        }
        out.push_back(std::move(option));
      }
    }
  }
  return out;
}

}  // namespace elvarin::core
