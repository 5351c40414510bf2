// The index of the graphs of a rule base image, written beside it by the rule compiler:
// where the graph sequence starts and ends, where each graph's name, nodes and end lie and
// where the graph actions end, so that the load steps over the nodes and the actions and
// they are decoded when a sentence first needs them; and where each node of each graph
// starts, so that a node is decoded only when the matching first reaches it; and where each
// graph action starts, by identifier, so that a node's first decoding decodes its actions
// only.
//
// Little-endian 32-bit numbers: the signature "ELGRAPHS", the version, the image's size, the
// sequence's start and end, the end of the graph actions that follow it, the graph count,
// (name, nodes, end) per graph, then per graph its node count and its nodes' starts, then
// the count of action identifiers and where the action of each starts, sorted by the bytes
// of the identifiers; then, per graph and per node, where the node's laid-out maps start in
// the area that follows (0: none), and that area: its size in bytes (its own four counted),
// then the maps (LaidMaps). A view of the index bytes, which must outlive it; read-only,
// usable from any thread.
#ifndef ELVARIN_GRAMMAR_GRAPH_INDEX_H_
#define ELVARIN_GRAMMAR_GRAPH_INDEX_H_

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <vector>

namespace elvarin::grammar {

class GraphIndex {
 public:
  static constexpr std::uint32_t kVersion = 5;

  struct Extent {
    std::uint32_t name = 0;   // where the graph's name starts
    std::uint32_t nodes = 0;  // where its node sequence starts
    std::uint32_t end = 0;    // where the next value starts
  };

  // How much open checks: the whole index, or (for the index this build wrote and compiled in
  // beside its image, which a test checks whole) its frame only: signature, version, sizes,
  // counts and extents, leaving the starts of each node, laid-out map and action as written.
  enum class Check : bool { Whole, Frame };

  // The index of an image of `image_size` bytes, or the French reason it is not one
  // (truncated, another version, another image, extents or node starts out of order or
  // outside their graph).
  // Whether the extents fall on the image's values is the loader's check.
  static std::expected<GraphIndex, std::string> open(std::span<const std::uint8_t> index, std::size_t image_size,
                                                     Check check = Check::Whole);

  std::uint32_t begin() const { return begin_; }              // the graph count's first byte
  std::uint32_t end() const { return end_; }                  // the first byte after the last graph
  std::uint32_t actions_end() const { return actions_end_; }  // the first byte after the graph actions
  std::uint32_t size() const { return count_; }
  Extent extent(std::uint32_t i) const;
  // The node count of graph i and where its node k starts: after the count, each after the one
  // before, before the graph's end.
  std::uint32_t node_count(std::uint32_t i) const;
  std::uint32_t node_start(std::uint32_t i, std::uint32_t k) const;
  // The same starts as they lie in the index: node_count(i) little-endian 32-bit numbers.
  const std::uint8_t* node_start_bytes(std::uint32_t i) const { return node_starts_[i] + 4; }
  // The number of action identifiers, and where the action of the k-th (in the order of their
  // bytes) starts: after the graphs' end, before the actions' end. That it is the action of
  // that identifier is the loader's check.
  std::uint32_t action_count() const { return action_count_; }
  const std::uint8_t* action_start_bytes() const { return action_starts_; }
  // Where the laid-out maps of graph i's nodes start in laid_area(), node_count(i)
  // little-endian 32-bit numbers: 0 for a node that has none, else a multiple of four inside
  // the area, after its size.
  const std::uint8_t* laid_start_bytes(std::uint32_t i) const { return laid_starts_[i]; }
  std::span<const std::uint8_t> laid_area() const { return laid_area_; }

 private:
  const std::uint8_t* extents_ = nullptr;
  std::vector<const std::uint8_t*> node_starts_;  // per graph, its node count's first byte
  const std::uint8_t* action_starts_ = nullptr;
  std::vector<const std::uint8_t*> laid_starts_;  // per graph
  std::span<const std::uint8_t> laid_area_;
  std::uint32_t action_count_ = 0;
  std::uint32_t begin_ = 0;
  std::uint32_t end_ = 0;
  std::uint32_t actions_end_ = 0;
  std::uint32_t count_ = 0;
};

}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_GRAPH_INDEX_H_
