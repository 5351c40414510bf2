// Test stand-in: the groups of grammar/generated/groups.h and their structs (grammar/rules.h).
#ifndef RULEC_STUB_GENERATED_GROUPS_H_
#define RULEC_STUB_GENERATED_GROUPS_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <variant>

#include "grammar/callbacks.h"
#include "grammar/pattern.h"

namespace elvarin::grammar {

// Describes the rule tables as nested views: a RuleGroup is either a RegexGroup, whose rules each
// span their actions, or a GraphGroup of string pairs. The spans and string views own nothing, so
// the arrays and text behind them must outlive every reader.
enum class RegexActionKind : std::uint8_t { None, Error, Rewrite, Guard };

struct RegexAction {
  RegexCondFn cond = nullptr;
  RegexActionKind kind = RegexActionKind::None;
  // Holds fixed text or a function that builds it; by default it is an empty view, the first
  // alternative.
  std::variant<std::string_view, RegexStrFn> what;
  std::size_t group = 0;
  std::variant<std::string_view, RegexStrFn> message;
  std::string_view url;
};

struct RegexRule {
  // A pointer because Pat cannot be copied; the pattern must outlive the rule.
  const Pat* pattern = nullptr;
  std::string_view line_id;
  std::string_view rule_id;
  std::string_view option;
  std::span<const RegexAction> actions;
  std::int32_t priority = 0;
  bool case_insensitive = false;
};

struct RegexGroup {
  std::string_view option;
  std::span<const RegexRule> rules;
};

struct GraphGroup {
  std::span<const std::pair<std::string_view, std::string_view>> graphs;
};

using RuleGroup = std::variant<RegexGroup, GraphGroup>;

}  // namespace elvarin::grammar

namespace elvarin::grammar::generated {

extern const std::span<const RuleGroup> PARAGRAPH_GROUPS;
extern const std::span<const RuleGroup> SENTENCE_GROUPS;

}  // namespace elvarin::grammar::generated

#endif
