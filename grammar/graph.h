// The rule graphs of the sentence pass: nodes, their arcs, and the graph actions that
// accepting nodes run.
//
// A graph is decoded by grammar/graph_reader.h, whole or node by node at first use, and owned
// by the Rules that hold it (grammar/rules.h). Texts and patterns are views into the rule base
// image and its pattern pool, valid as long as those Rules. Shared by threads: read-only but
// for the first decoding of a node, under the graph's own lock.
#ifndef ELVARIN_GRAMMAR_GRAPH_H_
#define ELVARIN_GRAMMAR_GRAPH_H_

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "grammar/callbacks.h"
#include "grammar/pattern.h"
#include "grammar/reading_tails.h"

namespace elvarin::grammar {

// "¬" between a morphology and its exclusion, and before the excluded types of a type arc.
inline constexpr std::string_view kNot = "\xC2\xAC";

// (text, target node)
struct TextArc {
  std::string_view text;
  std::uint32_t target = 0;
};

// A pattern arc: on a token value, its morphologies or those of its multi-word unit.
// Its patterns are the holding Rules' Pats of their texts.
struct ReArc {
  const Pat* pattern = nullptr;
  const Pat* exclusion = nullptr;  // non-null exactly when the image has one, even empty
  std::uint32_t target = 0;
};

// A morphology substring arc: "text¬exclusion" split at its first "¬". With the answers by
// tail number of each part that starts with ":" (reading_tails::answers_of_part), else null.
struct MorphArc {
  std::string_view text;
  std::optional<std::string_view> exclusion;
  std::uint32_t target = 0;
  reading_tails::TailAnswers* text_answers = nullptr;
  reading_tails::TailAnswers* exclusion_answers = nullptr;
};

// Consecutive elements of a node's storage; Graph::arcs gives them.
template <class T>
struct Slice {
  const T* data = nullptr;
  std::uint32_t count = 0;
  bool empty() const { return count == 0; }
};

// Exact-match arcs, sorted by text; a text given twice keeps its later target. A map of more
// than a few arcs also has an open-addressing index (mask + 1 slots), searched instead of the
// sorted arcs: the root's map is asked for every token. A slot keeps the high bits of its
// arc's text hash, so that a probe reads an arc and its text only when they agree; four bytes
// a slot keep the indexes of the roots in the processor's caches.
struct ArcSlot {
  std::uint16_t arc = 0;  // 1 + arc position, 0 when free
  std::uint16_t tag = 0;  // the high bits of the arc text's hash
};

// An arc of a map that the rule compiler laid out beside the image (the graph index): where
// its text lies in the image, and its target.
struct LaidArc {
  std::uint32_t text_at = 0;
  std::uint32_t text_size = 0;
  std::uint32_t target = 0;
};

// Decoded arcs, or (for a large map of the compiled-in rule base) the laid-out arcs and slots
// read where they lie, their texts in `texts`: always with an index.
struct ArcMap {
  Slice<TextArc> arcs;  // none when laid out
  const ArcSlot* slots = nullptr;
  std::uint32_t mask = 0;  // 0: no index
  Slice<LaidArc> laid;
  const std::uint8_t* texts = nullptr;
  bool empty() const { return arcs.empty() && laid.empty(); }
  std::uint32_t size() const { return arcs.count + laid.count; }
};

struct GraphRule;

// The arcs of one node, in image order unless sorted for look-up.
struct GraphNode {
  ArcMap values;
  Slice<ReArc> regex_values;
  ArcMap lemmas;
  Slice<TextArc> phonetic;
  Slice<MorphArc> morphs;
  Slice<ReArc> regex_morphs;
  Slice<ReArc> multi_token_morphs;
  ArcMap tags;
  Slice<TextArc> token_types;
  std::optional<std::uint32_t> jump;
  Slice<TextArc> rule_arcs;  // (line id, node holding the actions)
  Slice<std::string_view> action_ids;
  // The actions of those ids, bound in the same order: null for an id that names no action
  // of the Rules that hold the graph.
  Slice<const GraphRule*> action_rules;
};

// Node 0 is the root; every target is below the node count. Each node owns its arcs but its
// laid-out maps, which view the graph index that the Rules keep (grammar/graph_reader.h
// decodes them). A graph of a deferred load
// decodes each node by its first node() call, one thread decoding and the others waiting for
// it (a broken node stops the program as the load would); a decoded node stays in place
// until the graph goes, so its references may be kept as long as the graph.
class Graph {
 public:
  Graph();
  ~Graph();
  Graph(Graph&&) noexcept;
  Graph& operator=(Graph&&) noexcept;

  std::size_t size() const { return size_; }
  // Node n (below size()), decoded and its actions bound by the first call.
  const GraphNode& node(std::size_t n) const {
    if (const GraphNode* decoded = nodes_[n].load(std::memory_order_acquire)) return *decoded;
    return decode(n);
  }

  template <class T>
  static std::span<const T> arcs(Slice<T> s) {
    return std::span<const T>(s.data, s.count);
  }
  static std::span<const GraphRule* const> actions(const GraphNode& n) { return arcs(n.action_rules); }

  // The target of the arc with exactly that text; `hash` is text_hash(text), which a caller
  // that asks many maps for one text works out once.
  static std::optional<std::uint32_t> find(const ArcMap& m, std::string_view text, std::uint32_t hash);
  static std::optional<std::uint32_t> find(const ArcMap& m, std::string_view text) {
    return find(m, text, m.mask != 0 ? text_hash(text) : 0);
  }

  // A map of at least this many arcs, and fewer than 65,535, gets an index.
  static constexpr std::uint32_t kIndexedArcs = 4;
  // Hash of an arc text for the indexes (FNV-1a, 32 bits).
  static std::uint32_t text_hash(std::string_view text);

 private:
  friend class GraphReader;
  struct Node;       // a node and its arcs
  struct Undecoded;  // where the nodes not decoded yet lie
  const GraphNode& decode(std::size_t n) const;

  std::size_t size_ = 0;
  std::unique_ptr<std::atomic<const GraphNode*>[]> nodes_;  // owned Nodes; null until decoded
  std::unique_ptr<Undecoded> undecoded_;                    // none when decoded whole
};

// What a graph action does (written "-", "~", "=", "/", "!", "&", ">" in the image).
enum class GraphActionKind : std::uint8_t {
  None,          // an unknown letter: the action does nothing
  Error,         // reports the tokens
  Rewrite,       // rewrites the sentence text
  Disambiguate,  // runs a disambiguation function on the readings
  Tag,           // sets a tag on tokens
  Immunity,      // keeps later errors off tokens
  MultiToken,    // joins tokens into one unit
  Guard,         // a failed condition stops the node's remaining actions
};

struct GraphRule {
  std::string_view line_id;
  std::string_view option;  // empty: always on
  std::variant<std::string_view, GraphStrFn, GraphDaFn> what;
  std::variant<std::monostate, std::string_view, GraphStrFn> message;  // errors only
  std::string_view url;
  GraphCondFn cond = nullptr;  // null: no condition
  std::string_view cond_key;   // the names of the condition and of a disambiguation, for the trace
  std::string_view da_key;
  std::int64_t start = 0;  // token positions
  std::int64_t end = 0;
  GraphActionKind kind = GraphActionKind::None;
  char32_t start_boundary = U'<';
  char32_t end_boundary = U'>';
  std::int32_t priority = 0;
  bool flag = false;  // adapt the case of suggestions or replacements
};

}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_GRAPH_H_
