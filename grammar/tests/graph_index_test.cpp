// The index of the compiled-in rule base's graphs: read against its image, and refused with
// its reason when truncated, of another version or image, out of order, or when its extents
// do not fall on the image's graphs.
#include "grammar/graph_index.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "grammar/rules.h"
#include "grammar/rules_data.h"

namespace elvarin::grammar {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr std::size_t kExtentsAt = 8 + 6 * 4;

std::vector<std::uint8_t> embedded_index() {
  const auto bytes = rules_data::graph_index();
  return {bytes.begin(), bytes.end()};
}

std::uint32_t u32_at(const std::vector<std::uint8_t>& b, std::size_t at) {
  std::uint32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}

void add_at(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t delta) {
  const std::uint32_t v = u32_at(b, at) + delta;
  std::memcpy(b.data() + at, &v, 4);
}

// Where graph 0's node count lies, its node starts following it.
std::size_t node_count_at(const std::vector<std::uint8_t>& b) { return kExtentsAt + 12 * std::size_t{u32_at(b, 28)}; }

// Where node k of graph 0 starts.
std::size_t node_start_at(const std::vector<std::uint8_t>& b, std::size_t k) { return node_count_at(b) + 4 + 4 * k; }

// Where the action count lies, the action starts following it: after the last graph's nodes.
std::size_t action_count_at(const std::vector<std::uint8_t>& b) {
  std::size_t at = node_count_at(b);
  for (std::uint32_t i = 0; i < u32_at(b, 28); ++i) at += 4 + 4 * std::size_t{u32_at(b, at)};
  return at;
}

// Where the nodes' laid-out map starts lie (graph 0's first), the area following them.
std::size_t laid_starts_at(const std::vector<std::uint8_t>& b) {
  const std::size_t at = action_count_at(b);
  return at + 4 + 4 * std::size_t{u32_at(b, at)};
}

std::size_t laid_area_at(const std::vector<std::uint8_t>& b) {
  std::size_t nodes = 0;
  std::size_t at = node_count_at(b);
  for (std::uint32_t i = 0; i < u32_at(b, 28); ++i) {
    nodes += u32_at(b, at);
    at += 4 + 4 * std::size_t{u32_at(b, at)};
  }
  return laid_starts_at(b) + 4 * nodes;
}

// Where the first laid-out map lies in the index: its arc count, where its node goes on,
// its mask, then its arcs.
std::size_t first_laid_map_at(const std::vector<std::uint8_t>& b) {
  for (std::size_t at = laid_starts_at(b); at < laid_area_at(b); at += 4) {
    if (const std::uint32_t start = u32_at(b, at); start != 0) {
      std::size_t map = laid_area_at(b) + start;
      while (u32_at(b, map) == 0) map += 4;  // maps the node holds itself
      return map;
    }
  }
  return 0;
}

// The load opens the compiled-in index by its frame only: checked whole here.
TEST(GraphIndex, TheEmbeddedIndexDescribesTheEmbeddedImage) {
  const auto index = GraphIndex::open(rules_data::graph_index(), rules_data::image().size());
  ASSERT_TRUE(index) << index.error();
  ASSERT_GE(index->size(), 10u);
  const auto deferred = Rules::decode_deferred(rules_data::image(), rules_data::graph_index());
  ASSERT_TRUE(deferred) << deferred.error();
  EXPECT_EQ(deferred->graph_names().size(), index->size());
}

TEST(GraphIndex, RefusesEveryTruncationAndAnAppendedByte) {
  const auto bytes = embedded_index();
  const std::size_t image = rules_data::image().size();
  for (const GraphIndex::Check check : {GraphIndex::Check::Whole, GraphIndex::Check::Frame}) {
    for (std::size_t n = 0; n < bytes.size(); ++n) {
      const auto index = GraphIndex::open(std::span(bytes).first(n), image, check);
      ASSERT_FALSE(index) << n;
      EXPECT_THAT(index.error(), StartsWith("index des graphes invalide : ")) << n;
    }
    auto longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(GraphIndex::open(longer, image, check));
  }
}

struct Corruption {
  std::string_view what;
  std::function<void(std::vector<std::uint8_t>&)> apply;
  std::string_view reason;
  bool in_frame = true;  // refused by the frame's check too (else only by the whole's)
};

TEST(GraphIndex, RefusesACorruptIndexWithItsReason) {
  const std::vector<Corruption> cases = {
      {"signature", [](auto& b) { b[0] = 'X'; }, "signature absente"},
      {"version", [](auto& b) { add_at(b, 8, 1); }, "version 5"},
      {"image size", [](auto& b) { add_at(b, 12, 1); }, "ne vient pas de cette base"},
      {"count", [](auto& b) { add_at(b, 28, 1); }, "tronqué ou allongé"},
      {"actions' end past the image", [](auto& b) { add_at(b, 24, 1u << 30); }, "fin des actions incohérente"},
      {"graphs out of order",
       [](auto& b) {
         std::swap_ranges(b.begin() + kExtentsAt, b.begin() + kExtentsAt + 12, b.begin() + kExtentsAt + 12);
       },
       "graphe 1 hors d’ordre"},
      {"end before the last graph", [](auto& b) { add_at(b, 20, static_cast<std::uint32_t>(-1)); },
       "fin des graphes incohérente"},
      {"node count", [](auto& b) { add_at(b, node_count_at(b), 1); }, "tronqué ou allongé"},
      {"node on the node count",
       [](auto& b) {
         const std::uint32_t nodes = u32_at(b, kExtentsAt + 4);
         std::memcpy(b.data() + node_start_at(b, 0), &nodes, 4);
       },
       "nœud 0 du graphe 0 hors d’ordre", false},
      {"nodes out of order",
       [](auto& b) {
         std::swap_ranges(b.begin() + node_start_at(b, 1), b.begin() + node_start_at(b, 2),
                          b.begin() + node_start_at(b, 2));
       },
       "nœud 2 du graphe 0 hors d’ordre", false},
      {"node past its graph", [](auto& b) { add_at(b, node_start_at(b, u32_at(b, node_count_at(b)) - 1), 1u << 30); },
       "hors d’ordre", false},
      {"action count", [](auto& b) { add_at(b, action_count_at(b), 1); }, "tronqué ou allongé"},
      {"action on the action count",
       [](auto& b) {
         const std::uint32_t graphs_end = u32_at(b, 20);
         std::memcpy(b.data() + action_count_at(b) + 4, &graphs_end, 4);
       },
       "action 0 hors des actions", false},
      {"action past the actions", [](auto& b) { add_at(b, action_count_at(b) + 8, 1u << 30); },
       "action 1 hors des actions", false},
      {"laid-out maps' area size", [](auto& b) { add_at(b, laid_area_at(b), 4); }, "tronqué ou allongé"},
      {"laid-out maps on the area's size",
       [](auto& b) {
         const std::uint32_t on_size = 2;
         for (std::size_t at = laid_starts_at(b);; at += 4) {
           if (u32_at(b, at) != 0) {
             std::memcpy(b.data() + at, &on_size, 4);
             return;
           }
         }
       },
       "hors de leur zone", false},
  };
  for (const Corruption& c : cases) {
    auto bytes = embedded_index();
    c.apply(bytes);
    const auto index = GraphIndex::open(bytes, rules_data::image().size());
    ASSERT_FALSE(index) << c.what;
    EXPECT_THAT(index.error(), HasSubstr(c.reason)) << c.what;
    const auto frame = GraphIndex::open(bytes, rules_data::image().size(), GraphIndex::Check::Frame);
    EXPECT_EQ(frame.has_value(), !c.in_frame) << c.what;
    if (c.in_frame && !frame) {
      EXPECT_THAT(frame.error(), HasSubstr(c.reason)) << c.what;
    }
  }
}

// An index in order but off the image's values is refused by the load, not read.
TEST(GraphIndex, TheLoadRefusesExtentsOffTheImagesGraphs) {
  const std::vector<Corruption> cases = {
      {"first name", [](auto& b) { add_at(b, kExtentsAt, 1); }, "graphe 0 décalé"},
      {"nodes of the second graph", [](auto& b) { add_at(b, kExtentsAt + 12 + 4, 1); }, "nom du graphe 1 décalé"},
      {"sequence start", [](auto& b) { add_at(b, 16, static_cast<std::uint32_t>(-1)); },
       "il ne décrit pas cette base de règles"},
      {"first node", [](auto& b) { add_at(b, node_start_at(b, 0), 1); }, "nœuds du graphe 0 décalés"},
  };
  for (const Corruption& c : cases) {
    auto bytes = embedded_index();
    c.apply(bytes);
    ASSERT_TRUE(GraphIndex::open(bytes, rules_data::image().size())) << c.what;
    const auto rules = Rules::decode_deferred(rules_data::image(), bytes);
    ASSERT_FALSE(rules) << c.what;
    EXPECT_THAT(rules.error(), HasSubstr("index des graphes invalide : ")) << c.what;
    EXPECT_THAT(rules.error(), HasSubstr(c.reason)) << c.what;
  }
}

// The large maps a deferred load reads where the index lays them out are, for an image not
// compiled in, decoded and compared with the index's; a laid-out arc that differs from the
// node's stops the program at the node's first use.
TEST(GraphIndexDeathTest, ALaidOutMapThatDiffersFromItsNodeStopsItsFirstUse) {
  const auto every_node = [](const Rules& rules) {
    for (const std::string_view name : rules.graph_names()) {
      const Graph& g = *rules.graph(name);
      for (std::size_t n = 0; n < g.size(); ++n) g.node(n);
    }
  };
  const auto sound = Rules::decode_deferred(rules_data::image(), rules_data::graph_index());
  ASSERT_TRUE(sound) << sound.error();
  every_node(*sound);  // every laid-out map agrees with its node
  const struct {
    std::string_view what;
    std::size_t offset;  // of the number changed, from the map's start
  } cases[] = {{"arc count", 0}, {"where the node goes on", 4}, {"mask", 8}, {"text", 12}, {"target", 20}};
  for (const auto& c : cases) {
    auto bytes = embedded_index();
    const std::size_t map = first_laid_map_at(bytes);
    ASSERT_NE(map, 0u);
    add_at(bytes, map + c.offset, c.offset == 0 ? 0x1000000 : 1);
    const auto rules = Rules::decode_deferred(rules_data::image(), bytes);
    ASSERT_TRUE(rules) << c.what << ": " << rules.error();
    EXPECT_DEATH(every_node(*rules), "index des graphes invalide : cartes d’arcs d’un nœud du graphe .* décalées")
        << c.what;
  }
}

// A node start in order but off the node's value is found when the node is first decoded:
// the program stops with the reason, as for a broken compiled-in image.
TEST(GraphIndexDeathTest, ANodeOffItsValueStopsItsFirstUse) {
  auto bytes = embedded_index();
  add_at(bytes, node_start_at(bytes, 1), 1);
  const auto rules = Rules::decode_deferred(rules_data::image(), bytes);
  ASSERT_TRUE(rules) << rules.error();
  const auto first_nodes = [&] {
    for (const std::string_view name : rules->graph_names()) rules->graph(name)->node(0);
  };
  EXPECT_DEATH(first_nodes(), "index des graphes invalide : nœud 0 du graphe .* décalé");
}

}  // namespace
}  // namespace elvarin::grammar
