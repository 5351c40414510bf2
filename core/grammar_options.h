// The grammar rule options of one analysis: the rule base's defaults, then "apos", "nbsp"
// and "unit" off and "neg" on, then the caller's rule options in ascending key order.
#ifndef ELVARIN_CORE_GRAMMAR_OPTIONS_H_
#define ELVARIN_CORE_GRAMMAR_OPTIONS_H_

#include <map>
#include <string>

namespace elvarin::core {

// `Map` is the grammar engine's option map (option name → on/off); `defaults` a copy of
// the rule base's own defaults. The result is handed unchanged to every paragraph.
template <class Map>
Map grammar_option_map(Map defaults, const std::map<std::string, bool>& rule_options) {
  for (const char* off : {"apos", "nbsp", "unit"}) defaults.insert_or_assign(off, false);
  defaults.insert_or_assign("neg", true);
  for (const auto& [name, on] : rule_options) defaults.insert_or_assign(name, on);
  return defaults;
}

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_GRAMMAR_OPTIONS_H_
