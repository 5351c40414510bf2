// The lines of the "Règles avancées" page and of the "Mots ignorés" page, made from the
// engine's rule options and the settings.
//
// Plain values; any thread.
#ifndef ELVARIN_DESKTOP_MODEL_RULE_ROWS_H_
#define ELVARIN_DESKTOP_MODEL_RULE_ROWS_H_

#include "core/types.h"
#include "desktop/model/settings.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace elvarin::desktop {

// A group heading (no option) or one option.
struct RuleLine {
  std::string id;      // empty in a heading
  std::string label;   // the group's name, or the option's text
  std::string detail;  // empty in a heading
  bool checked = false;
  bool heading = false;
  std::optional<std::size_t> option;  // position in the options list; none for a heading
  bool operator==(const RuleLine&) const = default;
};

// One heading per distinct group, in the order groups first appear, each followed by all
// the options of that group in list order; an option shows its stored choice, else its
// default.
std::vector<RuleLine> rule_lines(const std::vector<core::RuleOption>& options,
                                 const std::map<std::string, bool>& chosen);

// The page's notice: "Chargement du moteur…" before the engine has loaded, a sentence when
// it offers no option, else empty.
std::string rules_message(bool engine_loaded, bool has_options);

// "« excerpt »", followed by " — " and the rule's kind when a user can name it
// (views::rule_kind); the excerpt cut at 40 characters.
std::string ignored_line(const IgnoredItem& item);

}  // namespace elvarin::desktop

#endif  // ELVARIN_DESKTOP_MODEL_RULE_ROWS_H_
