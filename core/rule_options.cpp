/*
 * Lists the grammar options for display, pairing each layout entry's texts with its default state.
 */
#include "core/rule_options.h"

#include "core/grammar_options.h"

namespace elvarin::core {

grammar::Options effective_default_options(const grammar::GrammarChecker& grammar) {
  return grammar_option_map(grammar.option_defaults(), {});
}

std::vector<RuleOption> rule_options(const grammar::GrammarChecker& grammar) {
  // The same defaults the engine applies, with no user overrides, so a listed state matches what a
  // run without settings does.
  const grammar::Options defaults = effective_default_options(grammar);
  std::vector<RuleOption> out;
  for (const grammar::OptionEntry& entry : grammar.option_layout()) {
    if (entry.category == "debug") continue;
    out.push_back({std::string(entry.option), std::string(entry.label), std::string(entry.description),
                   std::string(entry.category_label), grammar::option_on(defaults, entry.option)});
  }
  return out;
}

}  // namespace elvarin::core
