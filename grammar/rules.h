// The decoded rule base that one grammar checker owns.
//
// Rules::load decodes the compiled-in image and binds every function name it holds to a
// generated function, so the passes never search by name. Texts are views into the image,
// which the Rules keep alive (the compiled-in one lives as long as the program); patterns
// compile on first use, once per distinct text (see pattern_pool.h), and the compiled-in
// graph actions and each graph node are decoded by their first use (a text without sentences
// needs none, a letter a fraction of the nodes). Every engine build decodes its own copy,
// but for the compiled-in regex and graph groups: the rule compiler wrote them as tables of
// these structs, their functions bound and their patterns process-wide (generated/groups.h),
// which every load takes as they are.
// Shared by threads: read-only after the load but for those first uses, each behind a
// one-time initialisation or a lock of its own.
#ifndef ELVARIN_GRAMMAR_RULES_H_
#define ELVARIN_GRAMMAR_RULES_H_

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "grammar/callbacks.h"
#include "grammar/engine.h"
#include "grammar/generated/names.h"
#include "grammar/graph.h"
#include "grammar/image_reader.h"
#include "grammar/pattern.h"
#include "grammar/pattern_pool.h"
#include "grammar/string_map.h"

namespace elvarin::grammar {

// What a regular-expression action does (written "-", "~", ">" in the image).
enum class RegexActionKind : std::uint8_t {
  None,     // an unknown letter: the action does nothing
  Error,    // reports the match
  Rewrite,  // rewrites the working text
  Guard,    // a failed condition stops the rule's remaining actions
};

struct RegexAction {
  RegexCondFn cond = nullptr;  // null: unconditional
  RegexActionKind kind = RegexActionKind::None;
  std::variant<std::string_view, RegexStrFn> what;  // template, or a bound string function
  std::size_t group = 0;                            // capture group, 0 = whole match
  std::variant<std::string_view, RegexStrFn> message;
  std::string_view url;
};

struct RegexRule {
  const Pat* pattern = nullptr;  // the holding Rules' Pat of that text
  std::string_view line_id;      // "#357p"
  std::string_view rule_id;
  std::string_view option;  // the option of the group that holds the rule
  std::span<const RegexAction> actions;
  std::int32_t priority = 0;
  bool case_insensitive = false;
};

struct RegexGroup {
  std::string_view option;  // empty: always runs
  std::span<const RegexRule> rules;
};

struct GraphGroup {
  std::span<const std::pair<std::string_view, std::string_view>> graphs;  // (graph name, line id)
};

using RuleGroup = std::variant<RegexGroup, GraphGroup>;

// The error type of the errors of the rules that no option gates.
inline constexpr std::string_view kNoOptionType = "notype";

struct OptionLabel {
  std::string_view label;
  std::string_view description;
};

struct OptionCategory {
  std::string_view category;
  std::vector<std::vector<std::string_view>> rows;  // each row a list of options
};

class Rules {
 public:
  Rules() = default;
  // Moved only: the graphs point into graph_actions(), whose entries a move keeps in place.
  Rules(Rules&&) = default;
  Rules& operator=(Rules&&) = default;
  Rules(const Rules&) = delete;
  Rules& operator=(const Rules&) = delete;

  // The groups of each pass: the rule compiler's tables for the compiled-in rule base, else
  // the decoded ones that the Rules hold.
  std::span<const RuleGroup> paragraph_groups;
  std::span<const RuleGroup> sentence_groups;
  Options option_defaults;
  std::unordered_map<std::string_view, OptionLabel> option_labels;  // options, categories, "__optiontitle__"
  std::vector<OptionCategory> option_layout;
  // What the findings of each error type are: by option, kNoOptionType for the rules
  // without one (declared for "" in the image).
  std::unordered_map<std::string_view, FindingKind> option_findings;

  // The error type of the errors of a rule gated by `option` ("" for none).
  static std::string_view error_type(std::string_view option) { return option.empty() ? kNoOptionType : option; }
  // option_findings of an error type; an undeclared one is a grammar error.
  FindingKind finding_kind(std::string_view error_type) const;

  // The compiled-in rule base, its texts taken as the valid UTF-8 the rule compiler wrote,
  // its graphs and graph actions deferred by the compiled-in graph index (decode_deferred). A
  // broken image or index, or an unknown function name, stops the program with its message on
  // the standard error stream: at the load, or for the deferred parts at their first use.
  static Rules load();

  // Decodes a copy of `image` and binds its names in `tables`. The error is the French
  // message: "règles binaires invalides: …", "fonction inconnue …" or
  // "fonction de désambiguïsation inconnue …".
  static std::expected<Rules, std::string> decode(std::span<const std::uint8_t> image,
                                                  const generated::NameTables& tables = generated::tables());
  // The same without the copy: the texts view `image`, which must outlive the Rules.
  static std::expected<Rules, std::string> decode_in_place(std::span<const std::uint8_t> image,
                                                           const generated::NameTables& tables);

  // The same as decode_in_place, the graphs' nodes stepped over as `graph_index` (the
  // rule compiler's rules-graphs.bin) tells and decoded by their first look-up. An index
  // that does not describe the image is refused: "index des graphes invalide : …".
  static std::expected<Rules, std::string> decode_deferred(std::span<const std::uint8_t> image,
                                                           std::span<const std::uint8_t> graph_index,
                                                           const generated::NameTables& tables = generated::tables());

  // The graph of that name, or null. The compiled-in graphs' nodes are decoded by their
  // first use (Graph::node), one thread decoding and the others waiting for it; a broken one
  // stops the program as the load would.
  const Graph* graph(std::string_view name) const;
  // The names of the graphs, sorted.
  std::vector<std::string_view> graph_names() const;
  // The graph action of that identifier, or null.
  const GraphRule* graph_action(std::string_view id) const;
  // The texts of the rule base's patterns decoded so far (all of them once every graph node
  // is decoded, as by decode), in no order.
  std::vector<std::string_view> pattern_texts() const;
  // Every graph action by identifier. A deferred load decodes and binds each by the decoding
  // of the first node that runs it, and all of them by the first call here (an unknown name
  // then stops the program).
  const std::unordered_map<std::string_view, GraphRule>& graph_actions() const;

 private:
  friend class RulesLoader;
  friend class Graph;
  friend class GraphReader;

  // A graph, decoded with the rest or, when the load deferred it, node by node from its
  // first get() on (which binds it to the graph actions).
  class LazyGraph {
   public:
    void set(Graph g) { graph_ = std::move(g); }
    const Graph& get(const Rules& rules) const;

   private:
    friend class RulesLoader;
    mutable std::once_flag bound_;
    mutable Graph graph_;
  };

  // Decoded groups, which the group spans view: a move keeps every buffer in place.
  struct DecodedGroups {
    std::vector<RuleGroup> paragraph;
    std::vector<RuleGroup> sentence;
    std::vector<std::vector<RegexRule>> rules;      // each regex group's
    std::vector<std::vector<RegexAction>> actions;  // each regex rule's, in image order
    std::vector<std::vector<std::pair<std::string_view, std::string_view>>> graphs;  // each graph group's
  };

  // The addresses of the error messages' links, by number.
  using Links = std::unordered_map<std::int64_t, std::string_view>;

  // The graph actions of a deferred load: each decoded and bound by the decoding of the first
  // node that runs it, found through the graph index's action starts; every one by the first
  // graph_actions(). Held by a pointer that a move keeps, as the graphs' nodes use it.
  struct DeferredActions {
    std::span<const std::uint8_t> bytes;   // the action count and the actions
    std::span<const std::uint8_t> image;   // the image the action starts are in
    const std::uint8_t* starts = nullptr;  // in the index: the action starts, by identifier
    std::uint32_t count = 0;
    ImageReader::Texts texts = ImageReader::Texts::Checked;
    generated::NameTables tables;  // a copy: a set of views of static tables
    Links links;
    std::unordered_map<std::string_view, GraphRule>* actions = nullptr;  // the Rules' graph_actions_
    std::deque<std::string> made_texts;  // the texts of the actions that the image holds as numbers
    std::mutex lock;                     // held while actions are decoded and bound
    std::once_flag all;

    // The action of that identifier, decoded and bound by the first call; null when the image
    // has none. A broken action or an unknown name stops the program.
    const GraphRule* find(std::string_view id);
    // Every action, decoded and bound by the first call.
    void decode_all();
  };

  DecodedGroups decoded_groups_;  // empty for the compiled-in rule base
  std::unordered_map<std::string_view, LazyGraph> graphs_;
  // Filled by the load, or action by action by a deferred load's first uses (the only writes
  // through a const Rules, under deferred_actions_->lock). A pointer: the graphs' nodes
  // look their actions up there, and a move keeps it.
  std::unique_ptr<std::unordered_map<std::string_view, GraphRule>> graph_actions_ =
      std::make_unique<std::unordered_map<std::string_view, GraphRule>>();
  std::unique_ptr<DeferredActions> deferred_actions_;                // none when decoded with the rest
  ImageReader::Texts deferred_texts_ = ImageReader::Texts::Checked;  // of the deferred graphs and actions
  std::vector<std::uint8_t> image_copy_;                             // the bytes the texts view, unless compiled in
  std::vector<std::uint8_t> index_copy_;                             // the graph index the graphs view, the same
  mutable std::deque<std::string> made_texts_;                       // texts that the image holds only as numbers
  // The patterns of the regex rules and graph arcs, one per text (a pointer: a move keeps them).
  std::unique_ptr<PatternPool> patterns_ = std::make_unique<PatternPool>();
};

}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_RULES_H_
