/*
 * Builds the shared graph from sorted forms, then flattens it into pairs of 32-bit items. add
 * keeps only the path of the latest form open and has close_down_to pass finished nodes to intern,
 * which stores a node or returns the id of an equal one. finish interns the root, and only then do
 * item_count and lay_out see the whole graph. Children are interned before their parents, so two
 * subtrees are equal exactly when their ids are.
 */
#include "tools/dawg/minimal_graph.h"

#include <algorithm>

namespace elvarin::tools::dawg {
namespace {

// Adds the running hash to the value before scrambling, so the result depends on the order of the
// arcs.
std::size_t mix(std::size_t h, std::uint64_t v) {
  v += 0x9E3779B97F4A7C15ull + h;
  v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9ull;
  v = (v ^ (v >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::size_t>(v ^ (v >> 31));
}

// Cannot clash with a real address: those grow by two items per arc and are even, while this value
// is odd.
constexpr std::uint32_t kUnplaced = UINT32_MAX;

}  // namespace

// Hashing the target ids is enough to cover the whole subtree, since equal children already share
// one id.
std::size_t MinimalGraph::NodeHash::operator()(std::uint32_t id) const {
  std::size_t h = g->nodes_[id].final ? 1 : 2;
  for (const Arc& a : g->arcs_of(id)) h = mix(h, (std::uint64_t{a.value} << 32) | a.target);
  return h;
}

// The words count needs no comparison, as it follows from the final flag and the targets.
bool MinimalGraph::NodeEq::operator()(std::uint32_t a, std::uint32_t b) const {
  const auto x = g->arcs_of(a), y = g->arcs_of(b);
  return g->nodes_[a].final == g->nodes_[b].final && std::equal(x.begin(), x.end(), y.begin(), y.end());
}

// Hash and equality hold a pointer to this graph and read its nodes by id, so the object must stay
// where it is. path_ starts with one slot, the root.
MinimalGraph::MinimalGraph(std::uint32_t n_char) : n_char_(n_char), registry_(1 << 16, NodeHash{this}, NodeEq{this}) {
  path_.resize(1);
}

// Stores the node with its heaviest character arcs first, or finds its equal.
std::uint32_t MinimalGraph::intern(PathNode& node) {
  // Equal nodes must list their arcs in the same order to be recognised. Ties in weight are
  // therefore settled by value, which differs between the character arcs of one node.
  std::sort(node.arcs.begin(), node.arcs.end(), [this](const Arc& a, const Arc& b) {
    const auto wa = nodes_[a.target].words, wb = nodes_[b.target].words;
    return wa != wb ? wa > wb : a.value < b.value;
  });
  std::uint32_t words = node.final ? 1 : 0;
  for (const Arc& a : node.arcs) words += nodes_[a.target].words;
  const auto id = static_cast<std::uint32_t>(nodes_.size());
  // The node is stored before the lookup because the registry holds bare ids and reads the arcs
  // through them. If an equal node exists, the arcs and the node are taken off again, arcs first,
  // since their start is read from that node.
  nodes_.push_back({static_cast<std::uint32_t>(pool_.size()),
                    static_cast<std::uint32_t>(node.arcs.size() + node.morph.size()), words, node.final});
  pool_.insert(pool_.end(), node.arcs.begin(), node.arcs.end());
  pool_.insert(pool_.end(), node.morph.begin(), node.morph.end());
  const auto [it, fresh] = registry_.insert(id);
  if (fresh) return id;
  pool_.resize(nodes_.back().first);
  nodes_.pop_back();
  return *it;
}

// Registers the unfinished nodes deeper than `depth` and links them to their parents.
void MinimalGraph::close_down_to(std::size_t depth) {
  // Works from the deepest node up: a parent can be hashed only once its last arc carries the
  // child's final id.
  while (depth_ > depth) {
    const std::uint32_t id = intern(path_[depth_]);
    --depth_;
    path_[depth_].arcs.back().target = id;
  }
}

// Everything below the common prefix can no longer change, because the input is sorted. If "chien"
// follows "chats", the prefix "ch" has length 2, so the nodes at depths 5, 4 and 3 are interned
// and "ien" is opened below depth 2.
void MinimalGraph::add(std::span<const std::uint32_t> codes, std::span<const Arc> morph_arcs) {
  std::size_t common = 0;
  while (common < codes.size() && common < previous_.size() && codes[common] == previous_[common]) ++common;
  close_down_to(common);
  for (std::size_t i = common; i < codes.size(); ++i) {
    // The target 0 is a placeholder until close_down_to fills it in.
    path_[depth_].arcs.push_back({codes[i], 0});
    // Growing path_ may move its slots, so the reference is taken only afterwards.
    if (++depth_ == path_.size()) path_.emplace_back();
    PathNode& fresh = path_[depth_];
    fresh.arcs.clear();
    fresh.morph.clear();
    fresh.final = false;
  }
  path_[depth_].final = true;
  path_[depth_].morph.assign(morph_arcs.begin(), morph_arcs.end());
  previous_.assign(codes.begin(), codes.end());
}

void MinimalGraph::finish() {
  close_down_to(0);
  root_ = intern(path_[0]);
  path_.clear();
  depth_ = 0;
}

// Two items per arc plus the closing pair: 15 stored arcs and one tag node with one tag give 30 +
// 2 + 2 = 34.
std::uint64_t MinimalGraph::item_count(std::span<const std::vector<std::uint32_t>> tag_nodes) const {
  std::uint64_t n = 2 * pool_.size() + 2;
  for (const auto& t : tag_nodes) n += 2 * t.size();
  return n;
}

Layout MinimalGraph::lay_out(std::span<const std::vector<std::uint32_t>> tag_nodes, std::uint32_t final_mask,
                             std::uint32_t last_arc_mask) const {
  // Addresses: depth first from the root, the first arc's target right after its parent.
  std::vector<std::uint32_t> address(nodes_.size(), kUnplaced);
  std::vector<std::uint32_t> placed;
  std::vector<std::uint32_t> stack{root_};
  std::uint32_t next = 0;
  while (!stack.empty()) {
    const std::uint32_t id = stack.back();
    stack.pop_back();
    // A shared node can be pushed by several parents before it is placed; the later pops are
    // dropped here.
    if (address[id] != kUnplaced) continue;
    address[id] = next;
    next += 2 * nodes_[id].count;
    placed.push_back(id);
    const auto arcs = arcs_of(id);
    // Pushed in reverse, so the first arc's target is popped next and lands right after its
    // parent.
    for (auto a = arcs.rbegin(); a != arcs.rend(); ++a) {
      if (is_char(a->value) && address[a->target] == kUnplaced) stack.push_back(a->target);
    }
  }
  std::vector<std::uint32_t> tag_address(tag_nodes.size(), kUnplaced);
  std::vector<std::uint32_t> tag_order;
  // Tag nodes are addressed in the order the placed nodes first refer to them; one that is not
  // referred to gets no address and is not written.
  for (std::uint32_t id : placed) {
    for (const Arc& a : arcs_of(id)) {
      if (is_char(a.value) || tag_address[a.target] != kUnplaced) continue;
      tag_address[a.target] = next;
      next += static_cast<std::uint32_t>(2 * tag_nodes[a.target].size());
      tag_order.push_back(a.target);
    }
  }
  const std::uint32_t closing = next;

  Layout out;
  out.items.reserve(next + 2);
  auto put = [&out, last_arc_mask](std::uint32_t word, bool last, std::uint32_t target) {
    out.items.push_back(word | (last ? last_arc_mask : 0));
    out.items.push_back(target);
  };
  for (std::uint32_t id : placed) {
    const auto arcs = arcs_of(id);
    for (std::size_t k = 0; k < arcs.size(); ++k) {
      const Arc& a = arcs[k];
      // The final flag travels on the node's first arc, so a final node needs at least one arc to
      // show it.
      const std::uint32_t word = a.value | (k == 0 && nodes_[id].final ? final_mask : 0);
      put(word, k + 1 == arcs.size(), is_char(a.value) ? address[a.target] : tag_address[a.target]);
    }
  }
  for (std::uint32_t t : tag_order) {
    const auto& tags = tag_nodes[t];
    for (std::size_t k = 0; k < tags.size(); ++k) put(tags[k], k + 1 == tags.size(), closing);
  }
  put(0, true, 0);  // the closing pair: target of every tag arc, never walked
  out.nodes = placed.size() + tag_order.size();
  out.arcs = pool_.size();
  for (std::uint32_t t : tag_order) out.arcs += tag_nodes[t].size();
  return out;
}

}  // namespace elvarin::tools::dawg
