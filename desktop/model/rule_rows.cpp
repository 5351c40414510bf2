/*
 * Builds the texts of two settings pages from plain values. Rule options are regrouped under
 * headings while keeping their index in the original list, so a line can be traced back to its
 * option.
 */
#include "desktop/model/rule_rows.h"

#include "desktop/model/views.h"

#include <fmt/format.h>

#include <algorithm>

namespace elvarin::desktop {

std::vector<RuleLine> rule_lines(const std::vector<core::RuleOption>& options,
                                 const std::map<std::string, bool>& chosen) {
  std::vector<std::string> groups;
  for (const auto& option : options)
    if (std::find(groups.begin(), groups.end(), option.group) == groups.end()) groups.push_back(option.group);
  std::vector<RuleLine> lines;
  for (const std::string& group : groups) {
    lines.push_back({"", group, "", false, true, std::nullopt});
    // Rescans the options for each group, so scattered members come together: groups A, B, A give
    // heading A with options 0 and 2, then heading B with option 1.
    for (std::size_t i = 0; i < options.size(); ++i) {
      const core::RuleOption& option = options[i];
      if (option.group != group) continue;
      const auto stored = chosen.find(option.id);
      // A stored false counts as a choice and overrides a default of true.
      const bool checked = stored != chosen.end() ? stored->second : option.default_enabled;
      lines.push_back({option.id, option.label, option.description, checked, false, i});
    }
  }
  return lines;
}

std::string rules_message(bool engine_loaded, bool has_options) {
  if (!engine_loaded) return "Chargement du moteur…";
  return has_options ? "" : "Aucune option avancée n'est proposée par le moteur.";
}

std::string ignored_line(const IgnoredItem& item) {
  const std::string_view kind = views::rule_kind(item.rule_id);
  const std::string quoted = fmt::format("« {} »", views::excerpt(item.text, 40));
  return kind.empty() ? quoted : fmt::format("{} — {}", quoted, kind);
}

}  // namespace elvarin::desktop
