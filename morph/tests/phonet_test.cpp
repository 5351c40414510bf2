/*
 * Checks lookup of like-sounding words, their set numbers, and their selection by a pattern over
 * morphologies. Most tests run on a three-set table parsed from inline JSON, so the expected lists
 * can be read off the fixture; the last one queries the compiled-in table through the overloads
 * that take no data argument. The pattern cache returned by regex() is shared by the tests and
 * outlives each of them, so its size is compared with an earlier reading.
 */
#include "morph/phonet.h"

#include <gtest/gtest.h>

#include <thread>

namespace elvarin::morph::phonet {
namespace {

using Words = std::vector<std::string>;

Words list(std::span<const std::string> s) { return {s.begin(), s.end()}; }

// Set 0 holds a, as, ha, à; set 1 Loire and loir; set 2 abhorre and abord. "as" has two
// morphologies, a noun and a verb, which the selection tests rely on.
PhonetData fixture() {
  auto d =
      parse_data(R"({"dWord":{"a":0,"as":0,"ha":0,"à":0,"Loire":1,"loir":1,"abord":2,"abhorre":2},)"
                 R"("lSet":[["a","as","ha","à"],["Loire","loir"],["abhorre","abord"]],)"
                 R"("dMorph":{"a":[">avoir/:V0ait____a:Ip:3s/*"],"as":[">as/:N:m:i/*",">avoir/:V0ait____a:Ip:2s/*"],)"
                 R"("ha":[">ha/:N:m:i/*"],"à":[">à/:G:R:Rv/*"],"Loire":[">Loire/:MP:f:s/*"],"loir":[">loir/:N:m:s/*"],)"
                 R"("abord":[">abord/:N:m:s/*"],"abhorre":[">abhorrer/:V1__t_q__a:Ip:3s/*"]}})");
  EXPECT_TRUE(d) << d.error();
  return std::move(*d);
}

TEST(Phonet, SimilarWordsAndCase) {
  const PhonetData d = fixture();
  EXPECT_EQ(list(get_simil(d, "a")), (Words{"a", "as", "ha", "à"}));
  EXPECT_EQ(list(get_simil(d, "A")), (Words{"a", "as", "ha", "à"}));
  EXPECT_TRUE(get_simil(d, "").empty());
  EXPECT_TRUE(get_simil(d, "LOIRE").empty());  // "loire" is not a key
  // Unlike get_simil, get_morph does not fall back to lower case: "a" has an entry, "A" finds
  // nothing.
  EXPECT_TRUE(get_morph(d, "A").empty());
  EXPECT_EQ(get_morph(d, "as").size(), 2u);
}

TEST(Phonet, SetNumbers) {
  const PhonetData d = fixture();
  EXPECT_EQ(get_set_number(d, "a"), 0);
  EXPECT_EQ(get_set_number(d, "À"), 0);
  EXPECT_EQ(get_set_number(d, "LOIRE"), 1);  // through "Loire"
  EXPECT_EQ(get_set_number(d, "Abord"), 2);  // through "abord"
  // Lower-casing would give the key "abord", but this mixed-case spelling gets no fallback.
  EXPECT_EQ(get_set_number(d, "aBORD"), -1);
  EXPECT_EQ(get_set_number(d, "ABORDS"), -1);
  EXPECT_EQ(get_set_number(d, "\xFF"), -1);
}

TEST(Phonet, SelectionByMorphology) {
  const PhonetData d = fixture();
  EXPECT_EQ(select_simil(d, "a", ":V"), (Words{"a", "as"}));
  EXPECT_EQ(select_simil(d, "a", ":N"), (Words{"as", "ha"}));
  // A word is returned once for each morphology that matches: "as" matches as :N and again as :V,
  // so it appears twice. With no pattern, or an empty one, the set comes back unfiltered and "as"
  // appears once.
  EXPECT_EQ(select_simil(d, "à", ":[NV]"), (Words{"a", "as", "as", "ha"}));
  EXPECT_EQ(select_simil(d, "a", std::nullopt), (Words{"a", "as", "ha", "à"}));
  EXPECT_EQ(select_simil(d, "a", ""), (Words{"a", "as", "ha", "à"}));
  // Matches an "a" right after ">": ">avoir" for a, ">as" and ">avoir" for as. In ">ha" the "a"
  // follows "h", so ha is left out.
  EXPECT_EQ(select_simil(d, "a", "(?<=>)a"), (Words{"a", "as", "as"}));  // look-behind: backtracking engine
  EXPECT_TRUE(select_simil(d, "inconnu", ":V").empty());
}

TEST(Phonet, BadPatternsAreCachedOnce) {
  const PhonetData d = fixture();
  const std::size_t before = regex().size();
  EXPECT_TRUE(select_simil(d, "a", "(").empty());
  EXPECT_TRUE(select_simil(d, "a", "(").empty());
  EXPECT_TRUE(select_simil(d, "a", "\xFF").empty());
  // Three calls add two entries: "(" is stored once although used twice, and "\xFF" once. A
  // pattern that does not compile keeps its entry, and get returns null for it.
  EXPECT_EQ(regex().size(), before + 2);
  EXPECT_EQ(regex().get("("), nullptr);
}

TEST(Phonet, CacheIsSharedAcrossThreads) {
  const PhonetData d = fixture();
  std::vector<std::jthread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&d, t] {
      // The threads start at different offsets but share the five patterns ":V:0" to ":V:4", so
      // they compete to insert the same keys. No fixture morphology contains these, hence the
      // empty results.
      for (int i = 0; i < 50; ++i) EXPECT_EQ(select_simil(d, "a", ":V:" + std::to_string((t + i) % 5)).size(), 0u);
    });
  // Destroying the jthreads joins them, so the cache is read only after the last insertion.
  threads.clear();
  for (int k = 0; k < 5; ++k) EXPECT_NE(regex().get(":V:" + std::to_string(k)), nullptr);
}

TEST(Phonet, ReaderChecksSetNumbers) {
  // The table has one set, so 0 is the only valid set number.
  auto bad = parse_data(R"({"dWord":{"a":3},"lSet":[["a"]],"dMorph":{}})");
  ASSERT_FALSE(bad);
  EXPECT_NE(bad.error().find("ensemble 3 hors limites"), std::string::npos) << bad.error();
  // The array form gives the same three members by position: words, sets, morphologies.
  auto array = parse_data(R"([{"a":0},[["a","à"]],{"a":[]}])");
  ASSERT_TRUE(array) << array.error();
  EXPECT_EQ(list(get_simil(*array, "a")), (Words{"a", "à"}));
  EXPECT_FALSE(parse_data(R"({"dWord":{},"lSet":[]})"));
  // Shapes the fast reader leaves to the tree reader: an unknown member, a repeated word.
  auto extra = parse_data(R"({"version":[1],"dWord":{"a":0},"lSet":[["a","à"]],"dMorph":{"a":[]}})");
  ASSERT_TRUE(extra) << extra.error();
  EXPECT_EQ(list(get_simil(*extra, "a")), (Words{"a", "à"}));
  auto repeated = parse_data(R"({"dWord":{"a":0,"a":0},"lSet":[["a"]],"dMorph":{}})");
  ASSERT_FALSE(repeated);
  EXPECT_NE(repeated.error().find("membre en double « a »"), std::string::npos) << repeated.error();
}

TEST(Phonet, CompiledInTable) {
  EXPECT_EQ(list(get_simil("a")), (Words{"a", "ah", "as", "ha", "à"}));
  EXPECT_EQ(list(get_simil("A")), list(get_simil("a")));
  EXPECT_EQ(select_simil("a", ":V"), (Words{"a", "as"}));
  EXPECT_EQ(get_set_number("son"), get_set_number("sont"));
  EXPECT_NE(get_set_number("son"), -1);
  EXPECT_EQ(get_set_number("ou"), get_set_number("où"));
  EXPECT_NE(get_set_number("et"), get_set_number("ou"));
  for (std::string_view w : {"vert", "verre", "ver", "vers"}) EXPECT_EQ(get_set_number(w), get_set_number("vert")) << w;
  ASSERT_FALSE(get_morph("à").empty());
  EXPECT_TRUE(get_morph("à")[0].starts_with(">à/:G:R")) << get_morph("à")[0];
  // Every word of every set has its morphologies.
  for (const auto& set : data().lSet)
    for (const auto& w : set) EXPECT_FALSE(get_morph(w).empty()) << w;
}

}  // namespace
}  // namespace elvarin::morph::phonet
