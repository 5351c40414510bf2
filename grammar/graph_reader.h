// The reader of the rule graphs of a rule base image: a graph decoded whole, or deferred (its
// nodes stepped over at the load and each decoded by its first look-up, from where the graph
// index says it lies).
//
// Internal to the grammar's rule loading (grammar/rules_loader.cpp). Errors of a whole read
// are returned in `invalid`; a deferred node that does not decode stops the program with its
// message, as the load would. A deferred graph decodes under its own lock, so that any number
// of threads may look nodes up at once.
#ifndef ELVARIN_GRAMMAR_GRAPH_READER_H_
#define ELVARIN_GRAMMAR_GRAPH_READER_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "grammar/graph.h"
#include "grammar/image_reader.h"
#include "grammar/pattern_pool.h"
#include "grammar/rules.h"

namespace elvarin::grammar {

// Where the nodes of one graph of a deferred load lie, as the graph index tells. The image,
// the index and the pattern pool must outlive the graph.
struct GraphPlace {
  std::span<const std::uint8_t> image;
  const std::uint8_t* starts = nullptr;       // in the index: where each node starts, the last ending at `end`
  const std::uint8_t* laid_starts = nullptr;  // in the index: where each node's laid-out maps start
  std::span<const std::uint8_t> laid_area;
  std::uint32_t nodes = 0;
  std::uint32_t end = 0;
  ImageReader::Texts texts = ImageReader::Texts::Checked;
  PatternPool* patterns = nullptr;
  std::string_view name;
};

class GraphReader {
 public:
  // Decodes the nodes of the graph `name` (what follows its name in the image) into `g`,
  // decoded whole; a target outside the graph sets `invalid` when it is still empty.
  static void read(ImageReader& r, std::optional<std::string>& invalid, PatternPool& patterns, Graph& g,
                   std::string_view name);
  // Binds each node of a graph decoded whole to the actions of its ids (null for an id that
  // names none).
  static void bind_actions(Graph& g, const std::unordered_map<std::string_view, GraphRule>& actions);

  // A graph of place.nodes nodes, decoded node by node once start() has been called.
  static Graph deferred(const GraphPlace& place);
  // Before the first look-up of a deferred graph: where its nodes find the actions they run
  // (decoded and bound by the first node that runs each). Nothing for a graph decoded whole.
  static void start(Graph& g, Rules::DeferredActions* actions);

 private:
  friend class Graph;
  class NodeReader;

  // Node n of a deferred graph, decoded and bound by the first call.
  static const GraphNode& decode(const Graph& g, std::size_t n);
};

}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_GRAPH_READER_H_
