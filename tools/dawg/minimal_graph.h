// Incremental construction of a minimal acyclic word graph from sorted forms: each node
// is registered once its subtree is complete, and equal nodes (same final flag, same arcs
// to the same targets) are shared, so common suffixes are stored once.
#ifndef ELVARIN_TOOLS_DAWG_MINIMAL_GRAPH_H_
#define ELVARIN_TOOLS_DAWG_MINIMAL_GRAPH_H_

#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

namespace elvarin::tools::dawg {

// A character arc (value 1..n_char, target a node id) or a morphology arc (stemming-code
// value, target a tag-node id).
struct Arc {
  std::uint32_t value;
  std::uint32_t target;
  bool operator==(const Arc&) const = default;
};

// The stored layout: arc pairs with their flags, for one item width.
struct Layout {
  std::vector<std::uint32_t> items;
  std::uint64_t nodes = 0;  // character nodes and tag nodes
  std::uint64_t arcs = 0;
};

class MinimalGraph {
 public:
  explicit MinimalGraph(std::uint32_t n_char);
  MinimalGraph(const MinimalGraph&) = delete;
  MinimalGraph& operator=(const MinimalGraph&) = delete;

  // Forms come in increasing order, each once, as character codes, with the morphology
  // arcs of their final node.
  void add(std::span<const std::uint32_t> codes, std::span<const Arc> morph_arcs);
  // Registers the root; no form may be added afterwards.
  void finish();

  // Items the layout will hold with these tag nodes (a closing pair included).
  std::uint64_t item_count(std::span<const std::vector<std::uint32_t>> tag_nodes) const;
  // The root at address 0, character nodes depth first with the heaviest arc first, then
  // the tag nodes, then one closing pair that every tag arc points to.
  Layout lay_out(std::span<const std::vector<std::uint32_t>> tag_nodes, std::uint32_t final_mask,
                 std::uint32_t last_arc_mask) const;

 private:
  struct Node {
    std::uint32_t first;  // first arc in pool_
    std::uint32_t count;
    std::uint32_t words;  // forms below, to order arcs by weight
    bool final;
  };
  struct PathNode {
    std::vector<Arc> arcs;  // character arcs; the last one's target is still open
    std::vector<Arc> morph;
    bool final = false;
  };
  struct NodeHash {
    const MinimalGraph* g;
    std::size_t operator()(std::uint32_t id) const;
  };
  struct NodeEq {
    const MinimalGraph* g;
    bool operator()(std::uint32_t a, std::uint32_t b) const;
  };

  bool is_char(std::uint32_t value) const { return value <= n_char_; }
  std::span<const Arc> arcs_of(std::uint32_t id) const { return {pool_.data() + nodes_[id].first, nodes_[id].count}; }
  std::uint32_t intern(PathNode& node);
  void close_down_to(std::size_t depth);

  std::uint32_t n_char_;
  std::vector<Node> nodes_;
  std::vector<Arc> pool_;
  std::unordered_set<std::uint32_t, NodeHash, NodeEq> registry_;
  // The unfinished nodes along the last form: path_[0..depth_]; deeper slots are kept
  // only to reuse their storage.
  std::vector<PathNode> path_;
  std::size_t depth_ = 0;
  std::vector<std::uint32_t> previous_;
  std::uint32_t root_ = 0;
};

}  // namespace elvarin::tools::dawg

#endif  // ELVARIN_TOOLS_DAWG_MINIMAL_GRAPH_H_
