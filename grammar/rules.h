// The decoded rule base that one grammar checker owns.
//
// Rules::load decodes the compiled-in image and binds every function name it holds to a
// generated function, so the passes never search by name. Patterns compile on first use;
// every engine build decodes its own copy. Read-only after the load, shared by threads.
#ifndef ELVARIN_GRAMMAR_RULES_H_
#define ELVARIN_GRAMMAR_RULES_H_

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "grammar/callbacks.h"
#include "grammar/generated/names.h"
#include "grammar/pattern.h"
#include "grammar/string_map.h"

namespace elvarin::grammar {

struct RegexAction {
  RegexCondFn cond = nullptr;               // null: unconditional
  char32_t kind = U' ';                     // '-' error, '~' rewrite, '>' guard
  std::variant<std::string, RegexStrFn> what;  // template, or a bound string function
  std::size_t group = 0;                    // capture group, 0 = whole match
  std::variant<std::string, RegexStrFn> message;
  std::string url;
};

struct RegexRule {
  Pat pattern;
  std::string line_id;
  std::string rule_id;
  std::string option;  // the option of the group that holds the rule
  std::vector<RegexAction> actions;
  std::int32_t priority = 0;
  bool case_insensitive = false;
};

struct RegexGroup {
  std::string option;  // empty: always runs
  std::vector<RegexRule> rules;
};

struct GraphGroup {
  std::vector<std::pair<std::string, std::string>> graphs;  // (graph name, line id), in order
};

using RuleGroup = std::variant<RegexGroup, GraphGroup>;

// A pattern arc: on a token value, its morphologies or those of its multi-word unit.
struct ReArc {
  Pat pattern;
  std::optional<Pat> exclusion;  // present exactly when the image has one, even empty
  std::uint32_t target = 0;
};

// A morphology substring arc: "text¬exclusion" split at its first "¬".
struct MorphArc {
  std::string text;
  std::optional<std::string> exclusion;
  std::uint32_t target = 0;
};

using NamedArc = std::pair<std::string, std::uint32_t>;

struct GraphNode {
  StringMap<std::uint32_t> values;
  std::vector<ReArc> regex_values;
  StringMap<std::uint32_t> lemmas;
  std::vector<NamedArc> phonetic;
  std::vector<MorphArc> morphs;
  std::vector<ReArc> regex_morphs;
  std::vector<ReArc> multi_token_morphs;
  StringMap<std::uint32_t> tags;
  std::vector<NamedArc> token_types;
  std::optional<std::uint32_t> jump;
  std::vector<NamedArc> rule_arcs;  // (line id, node holding the actions)
  std::vector<std::string> action_ids;
};

// Index = node number; node 0 is the root. Every target is below the node count.
using Graph = std::vector<GraphNode>;

struct GraphRule {
  std::string line_id;
  std::string option;  // empty: always on
  std::variant<std::string, GraphStrFn, GraphDaFn> what;
  std::variant<std::monostate, std::string, GraphStrFn> message;  // errors only
  std::string url;
  GraphCondFn cond = nullptr;  // null: no condition
  std::int64_t start = 0;      // token positions
  std::int64_t end = 0;
  char32_t kind = U' ';  // '-' '~' '=' '/' '!' '&' '>'
  char32_t start_boundary = U'<';
  char32_t end_boundary = U'>';
  std::int32_t priority = 0;
  bool flag = false;  // adapt the case of suggestions or replacements
};

struct OptionLabel {
  std::string label;
  std::string description;
};

struct OptionCategory {
  std::string category;
  std::vector<std::vector<std::string>> rows;  // each row a list of options
};

struct Rules {
  std::vector<RuleGroup> paragraph_groups;
  std::vector<RuleGroup> sentence_groups;
  StringMap<Graph> graphs;
  StringMap<GraphRule> graph_actions;
  Options option_defaults;
  StringMap<OptionLabel> option_labels;  // options, categories and "__optiontitle__"
  std::vector<OptionCategory> option_layout;

  // The compiled-in rule base. A broken image or an unknown function name stops the
  // program with its message on the standard error stream.
  static Rules load();

  // Decodes `image` and binds its names in `tables`. The error is the French message:
  // "règles binaires invalides: …", "fonction inconnue …" or
  // "fonction de désambiguïsation inconnue …".
  static std::expected<Rules, std::string> decode(std::span<const std::uint8_t> image,
                                                  const generated::NameTables& tables = generated::tables());

  // The graph of that name, or null.
  const Graph* graph(std::string_view name) const;
};

// The compiled-in image.
std::span<const std::uint8_t> builtin_image();

}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_RULES_H_
