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
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    const auto index = GraphIndex::open(std::span(bytes).first(n), image);
    ASSERT_FALSE(index) << n;
    EXPECT_THAT(index.error(), StartsWith("index des graphes invalide : ")) << n;
  }
  auto longer = bytes;
  longer.push_back(0);
  EXPECT_FALSE(GraphIndex::open(longer, image));
}

struct Corruption {
  std::string_view what;
  std::function<void(std::vector<std::uint8_t>&)> apply;
  std::string_view reason;
};

TEST(GraphIndex, RefusesACorruptIndexWithItsReason) {
  const std::vector<Corruption> cases = {
      {"signature", [](auto& b) { b[0] = 'X'; }, "signature absente"},
      {"version", [](auto& b) { add_at(b, 8, 1); }, "version 4"},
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
       "nœud 0 du graphe 0 hors d’ordre"},
      {"nodes out of order",
       [](auto& b) {
         std::swap_ranges(b.begin() + node_start_at(b, 1), b.begin() + node_start_at(b, 2),
                          b.begin() + node_start_at(b, 2));
       },
       "nœud 2 du graphe 0 hors d’ordre"},
      {"node past its graph", [](auto& b) { add_at(b, node_start_at(b, u32_at(b, node_count_at(b)) - 1), 1u << 30); },
       "hors d’ordre"},
      {"action count", [](auto& b) { add_at(b, action_count_at(b), 1); }, "tronqué ou allongé"},
      {"action on the action count",
       [](auto& b) {
         const std::uint32_t graphs_end = u32_at(b, 20);
         std::memcpy(b.data() + action_count_at(b) + 4, &graphs_end, 4);
       },
       "action 0 hors des actions"},
      {"action past the actions", [](auto& b) { add_at(b, action_count_at(b) + 8, 1u << 30); },
       "action 1 hors des actions"},
  };
  for (const Corruption& c : cases) {
    auto bytes = embedded_index();
    c.apply(bytes);
    const auto index = GraphIndex::open(bytes, rules_data::image().size());
    ASSERT_FALSE(index) << c.what;
    EXPECT_THAT(index.error(), HasSubstr(c.reason)) << c.what;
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
