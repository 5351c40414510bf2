// Malformed graphs are refused at load, before any walk can leave the item array.
#include <gtest/gtest.h>

#include <functional>

#include "spell/ibdawg.h"
#include "spell/tests/dictionary_fixture.h"

namespace elvarin::spell {
namespace {

using testing::TinyGraph;

// Each case spoils a fresh tiny graph and expects the exact reason, so an error caught by a
// different check also fails the test.
TEST(GraphCheck, MalformedGraphsAreRefused) {
  const struct {
    std::string_view what;
    std::function<void(TinyGraph&)> spoil;
    std::string_view reason;
  } cases[] = {
      {"no items", [](TinyGraph& t) { t.items.clear(); }, "graphe vide"},
      {"root target past the end", [](TinyGraph& t) { t.items[1] = 8; }, "adresse hors du graphe"},
      {"huge target", [](TinyGraph& t) { t.items[1] = 0xFFFFFF; }, "adresse hors du graphe"},
      {"stemming target past the end", [](TinyGraph& t) { t.items[3] = 9; }, "adresse hors du graphe"},
      {"arc value past lArcVal", [](TinyGraph& t) { t.items[0] = 9 | t.last_bit; }, "valeur d'arc hors de lArcVal"},
      {"arc value 0", [](TinyGraph& t) { t.items[0] = t.last_bit; }, "valeur d'arc nulle"},
      {"tag past lArcVal", [](TinyGraph& t) { t.items[4] = 4 | t.last_bit; }, "étiquette hors de lArcVal"},
      {"tag that is a character", [](TinyGraph& t) { t.items[4] = 1 | t.last_bit; }, "étiquette hors de lArcVal"},
      {"tag where a stemming code goes", [](TinyGraph& t) { t.items[2] = 3 | t.final_bit | t.last_bit; },
       "code de lemme invalide"},
      {"node running off the end",
       [](TinyGraph& t) {
         // Both pairs lose the last-arc flag but keep the valid tag 3, so the scan from node 4
         // runs through pair 6 to the end of the array.
         t.items[4] = 3;
         t.items[6] = 3;
       },
       "nœud sans dernier arc"},
      {"odd item count",
       [](TinyGraph& t) {
         // The root's first pair is not flagged as last, and the next one has a value but no
         // target.
         t.items = {1, 2, 1};
       },
       "nœud sans dernier arc"},
      {"character arc back to the root",
       [](TinyGraph& t) {
         // Value 1 is a character, so node 2 leads back to the root and words would have no end.
         t.items[2] = 1 | t.final_bit | t.last_bit;
         t.items[3] = 0;
       },
       "graphe cyclique"},
      {"self loop", [](TinyGraph& t) { t.items[1] = 0; }, "graphe cyclique"},
  };
  for (const auto& c : cases) {
    auto t = testing::tiny_graph();
    c.spoil(t);
    auto d = Ibdawg::from_eldawg(t.image());
    // Must stop here if the graph loads, since there is then no error to read below.
    ASSERT_FALSE(d) << c.what;
    EXPECT_EQ(d.error().text(), "graphe invalide : " + std::string(c.reason)) << c.what;
  }
}

TEST(GraphCheck, SharedNodesAndUnreachedItemsAreFine) {
  // Root: "a" and "b" both lead to the same final node; a stray pair after the closing one
  // is never looked at.
  auto t = testing::tiny_graph();
  t.header["nChar"] = 2;
  t.header["lArcVal"] = {"", "a", "b", "0", ":N/*"};
  // Values 3 and 4 are now the stemming code and the tag. Reaching node 4 twice is sharing, not a
  // cycle. The stray 99 lies past the five arc values, so it would be refused if it were checked.
  t.items = {1, 4, 2 | t.last_bit, 4, 3 | t.final_bit | t.last_bit, 6, 4 | t.last_bit, 8, t.last_bit, 0, 99, 99};
  auto d = Ibdawg::from_eldawg(t.image());
  ASSERT_TRUE(d) << d.error().debug();
  EXPECT_TRUE((*d)->lookup("a"));
  EXPECT_TRUE((*d)->lookup("b"));
  // After a, the shared node has only the stemming arc 3, which the code 2 of b does not match.
  EXPECT_FALSE((*d)->lookup("ab"));
}

}  // namespace
}  // namespace elvarin::spell
