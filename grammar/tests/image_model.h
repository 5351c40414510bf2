// The records of a rule base image, as test fixtures and benchmarks describe images to
// write: fields in image order, owned texts, one record per value of the format.
#ifndef ELVARIN_GRAMMAR_TESTS_IMAGE_MODEL_H_
#define ELVARIN_GRAMMAR_TESTS_IMAGE_MODEL_H_

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace elvarin::grammar::testing {

struct RegexActionData {
  std::string cond;  // regular-expression condition name, empty for none
  std::string kind;  // "-" error, "~" rewrite, ">" guard
  std::string what;  // template, or "=" + string function name
  std::int64_t group = 0;
  std::string message;  // text, or "=" + string function name
  std::string url;
  bool operator==(const RegexActionData&) const = default;
};

struct RegexRuleData {
  std::string pattern;
  bool case_insensitive = false;
  std::string line_id;  // "#357p"
  std::string rule_id;
  std::int32_t priority = 0;
  std::vector<RegexActionData> actions;
  bool operator==(const RegexRuleData&) const = default;
};

// Variant 0 of a group.
struct RegexGroupData {
  std::string option;  // empty: always runs
  std::vector<RegexRuleData> rules;
  bool operator==(const RegexGroupData&) const = default;
};

// (graph name, line identifier)
using GraphRef = std::pair<std::string, std::string>;

// Variant 1 of a group: the graphs to run, in order.
struct GraphGroupData {
  std::vector<GraphRef> graphs;
  bool operator==(const GraphGroupData&) const = default;
};

using GroupData = std::variant<RegexGroupData, GraphGroupData>;

// (text, target node)
struct TextArc {
  std::string text;
  std::uint32_t target = 0;
  bool operator==(const TextArc&) const = default;
};

// (pattern, optional exclusion pattern, target node)
struct PatternArc {
  std::string pattern;
  std::optional<std::string> exclusion;
  std::uint32_t target = 0;
  bool operator==(const PatternArc&) const = default;
};

struct NodeData {
  std::vector<TextArc> values;
  std::vector<PatternArc> regex_values;
  std::vector<TextArc> lemmas;
  std::vector<TextArc> phonetic;
  std::vector<TextArc> morphs;  // "text¬exclusion"
  std::vector<PatternArc> regex_morphs;
  std::vector<PatternArc> multi_token_morphs;
  std::vector<TextArc> tags;
  std::vector<TextArc> token_types;
  std::optional<std::uint32_t> jump;
  std::vector<TextArc> rule_arcs;  // (line identifier, node holding the actions)
  std::vector<std::string> action_ids;
  bool operator==(const NodeData&) const = default;
};

struct GraphData {
  std::string name;
  std::vector<NodeData> nodes;  // node 0 is the root
  bool operator==(const GraphData&) const = default;
};

// Variants 0 None, 1 Bool, 2 Int, 3 Str.
using ArgData = std::variant<std::monostate, bool, std::int64_t, std::string>;

struct GraphRuleData {
  std::string line_id;
  std::string option;
  std::string cond;  // graph condition name, empty for none
  std::string kind;
  std::string what;  // kind "=": disambiguation name; else text or "=" + string function name
  std::vector<ArgData> args;
  bool operator==(const GraphRuleData&) const = default;
};

struct GraphActionData {
  std::string id;
  GraphRuleData rule;
  bool operator==(const GraphActionData&) const = default;
};

struct LinkData {
  std::string number;  // decimal text
  std::string link;
  bool operator==(const LinkData&) const = default;
};

struct OptionDefaultData {
  std::string option;
  bool on = false;
  bool operator==(const OptionDefaultData&) const = default;
};

struct OptionLabelData {
  std::string key;
  std::string label;
  std::string description;
  bool operator==(const OptionLabelData&) const = default;
};

struct OptionCategoryData {
  std::string category;
  std::vector<std::vector<std::string>> rows;
  bool operator==(const OptionCategoryData&) const = default;
};

struct OptionFindingData {
  std::string option;  // "" for the rules without an option
  std::string category;
  std::string severity;
  bool operator==(const OptionFindingData&) const = default;
};

struct RulesData {
  std::vector<GroupData> paragraph_groups;
  std::vector<GroupData> sentence_groups;
  std::vector<GraphData> graphs;
  std::vector<GraphActionData> graph_actions;
  std::vector<LinkData> links;
  std::vector<OptionDefaultData> option_defaults;
  std::vector<OptionLabelData> option_labels;
  std::vector<OptionCategoryData> option_layout;
  std::vector<OptionFindingData> option_findings;
  bool operator==(const RulesData&) const = default;
};

}  // namespace elvarin::grammar::testing

#endif  // ELVARIN_GRAMMAR_TESTS_IMAGE_MODEL_H_
