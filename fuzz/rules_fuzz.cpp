// The rule base decoder on arbitrary bytes: it must answer Rules or a French message, and
// the Rules it answers must be consistent (every arc target inside its graph, every graph
// of a group present). A good seed is the compiled rule base, build/grammar/generated/rules.bin.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <variant>

#include "grammar/rules.h"

namespace {

using elvarin::grammar::Graph;

void check(bool ok) {
  if (!ok) std::abort();
}

void check_graph(const Graph& g) {
  for (std::size_t n = 0; n < g.size(); ++n) {
    const auto& node = g.node(n);
    for (const auto& a : g.arcs(node.values.arcs)) check(a.target < g.size());
    for (const auto& a : g.arcs(node.regex_values)) check(a.target < g.size());
    for (const auto& a : g.arcs(node.morphs)) check(a.target < g.size());
    for (const auto& a : g.arcs(node.rule_arcs)) check(a.target < g.size());
    if (node.jump) check(*node.jump < g.size());
    for (const auto& a : g.arcs(node.values.arcs)) check(g.find(node.values, a.text).has_value());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto rules = elvarin::grammar::Rules::decode(std::span(data, size));
  if (!rules) {
    check(!rules.error().empty());
    return 0;
  }
  for (const auto name : rules->graph_names()) check_graph(*rules->graph(name));
  for (const auto& group : rules->sentence_groups) {
    if (const auto* g = std::get_if<elvarin::grammar::GraphGroup>(&group)) {
      for (const auto& [name, line] : g->graphs) check(rules->graph(name) != nullptr);
    }
  }
  return 0;
}
