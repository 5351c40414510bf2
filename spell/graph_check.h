// Structural check of a word graph, run once at load so that walks, morphology reads and
// graph searches can index the items without bounds checks of their own.
#ifndef ELVARIN_SPELL_GRAPH_CHECK_H_
#define ELVARIN_SPELL_GRAPH_CHECK_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace elvarin::spell {

struct GraphShape {
  std::uint32_t arc_mask, last_arc_mask;
  std::uint32_t n_char;        // arc values 1..n_char are characters
  std::uint64_t n_aff;         // when non-zero: stemming codes are n_char+1..n_char+n_aff
  std::uint64_t n_arc_values;  // size of lArcVal
};

// Every node reachable from the root through character arcs, and every tag node behind
// its stemming codes, lies inside `items`, ends with a last-arc bit, holds only arc values
// of its kind inside lArcVal, and no character arc leads back to a node on its own path.
// Returns the French reason for the first fault found, or nothing when the graph is sound.
std::optional<std::string> check_graph(std::span<const std::uint32_t> items, const GraphShape& shape);

}  // namespace elvarin::spell

#endif  // ELVARIN_SPELL_GRAPH_CHECK_H_
