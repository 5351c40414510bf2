/*
 * Checks the functions that narrow, replace or rewrite the readings of a token, then the ordered
 * set and the helpers that join alternatives. Each disambiguation test parses a short text over a
 * tiny lexicon, applies functions to tokens by position from 1, and reads the list stored on the
 * token itself. That stored list stays null until a function really changes something, so a null
 * one proves that nothing was written. Calls within a test build on each other: a later one starts
 * from what the earlier one stored.
 */
#include "grammar/functions/disambiguation.h"

#include <gtest/gtest.h>

#include "grammar/functions/ord_set.h"
#include "grammar/tests/helper_fixture.h"

namespace elvarin::grammar::functions {
namespace {

using testing::ParserFixture;

constinit const StaticPat N(":N");
constinit const StaticPat V(":V");
constinit const StaticPat VQ(":V[^:]+:Q");
constinit const StaticPat ANY(":");
constinit const StaticPat E(":E");
constinit const StaticPat IP(":Ip");
constinit const StaticPat W(":W");
// The group captures the gender, which a replacement can put back as \1.
constinit const StaticPat N_GENDER(":N:([mf])");

// The tests name these readings by index, so the order matters: 0 the noun, 1 the indicative, 2
// the imperative.
const lexicon::MorphList kPorte = {">porte/:N:f:s/*", ">porter/:V1_it:Ip:3s/*", ">porter/:V1_it:E:2s/*"};

ParserFixture words() {
  return ParserFixture({
      {"porte", kPorte},
      {"chat", {">chat/:N:m:s/*"}},
      {"aimé", {">aimer/:V1_it:Q:A:m:s/*", ">aimé/:N:m:s/*"}},
      {"numéro", {">numéro/:N:m:s/*"}},
  });
}

// Dereferences the stored list, so call it only after a function or set_morph has stored one; the
// tests of an unchanged token look at the pointer instead.
const lexicon::MorphList& own(const ParserFixture& f, std::size_t i) { return *f.token(i).morph; }

TEST(SelectTest, KeepsTheMatchingReadings) {
  ParserFixture f = words();
  const Parser& p = f.parse("porte");
  EXPECT_TRUE(g_select(p, 1, V));
  EXPECT_EQ(own(f, 1), (lexicon::MorphList{kPorte[1], kPorte[2]}));
  // With an empty pattern the exclusion alone decides: of the two verbs just stored, the one
  // holding ":E" goes.
  EXPECT_TRUE(g_select(p, 1, pattern::EMPTY_PAT, NegPattern::pat(E)));
  EXPECT_EQ(own(f, 1), lexicon::MorphList{kPorte[1]});
}

TEST(SelectTest, NeverEmptiesNorKeepsAllNorNarrowsOneReading) {
  ParserFixture f = words();
  const Parser& p = f.parse("porte chat");
  // The result is true even though no reading matches, so it doesn't tell whether the token
  // changed.
  EXPECT_TRUE(g_select(p, 1, W));
  EXPECT_FALSE(f.token(1).morph) << "nothing matches: unchanged, no list stored";
  EXPECT_TRUE(g_select(p, 1, ANY));
  EXPECT_FALSE(f.token(1).morph) << "everything matches: unchanged";
  EXPECT_TRUE(g_select(p, 2, V));
  EXPECT_FALSE(f.token(2).morph) << "a single reading is never narrowed";
  EXPECT_TRUE(g_select(p, 1, pattern::EMPTY_PAT, NegPattern::all()));
  EXPECT_FALSE(f.token(1).morph) << "All counts as no exclusion, and there is no pattern";
}

TEST(SelectTest, AnExclusionAlone) {
  ParserFixture f = words();
  const Parser& p = f.parse("porte");
  EXPECT_TRUE(g_select(p, 1, pattern::EMPTY_PAT, NegPattern::pat(N)));
  EXPECT_EQ(own(f, 1), (lexicon::MorphList{kPorte[1], kPorte[2]}));
  // The next selection starts from the stored list; a list handed out earlier survives.
  const lexicon::Morphs held = f.token(1).morph;
  // Both conditions apply: the indicative matches ":V" but also the excluded ":Ip", so only the
  // imperative remains.
  EXPECT_TRUE(g_select(p, 1, V, NegPattern::pat(IP)));
  EXPECT_EQ(own(f, 1), (lexicon::MorphList{kPorte[2]}));
  // The selection stored a new list instead of editing the shared one, so the earlier holder still
  // sees two readings.
  EXPECT_EQ(held->size(), 2u);
}

TEST(DefineTest, SplitsAtEveryBar) {
  ParserFixture f = words();
  const Parser& p = f.parse("numéro chat");
  EXPECT_TRUE(g_define(p, 1, ":N:m:s"));
  EXPECT_EQ(own(f, 1), lexicon::MorphList{":N:m:s"});
  EXPECT_TRUE(g_define(p, 1, "a||b"));
  EXPECT_EQ(own(f, 1), (lexicon::MorphList{"a", "", "b"}));
  // An empty definition gives one empty reading, not an empty list.
  EXPECT_TRUE(g_define(p, 2, ""));
  EXPECT_EQ(own(f, 2), lexicon::MorphList{""});
}

TEST(DefineTest, FromTheLexiconOfTheValueOrItsSlice) {
  ParserFixture f = words();
  const Parser& p = f.parse("chatxyz porte");
  f.set_morph(1, {":V"});
  // The slice from 0 to -3 drops "xyz", so the lexicon is asked for "chat".
  EXPECT_TRUE(g_definefrom(p, 1, 0, -3));
  EXPECT_EQ(f.lexicon().asked.back(), "chat");
  EXPECT_EQ(own(f, 1), lexicon::MorphList{">chat/:N:m:s/*"}) << "the own list plays no part";
  EXPECT_TRUE(g_definefrom(p, 1));
  EXPECT_TRUE(own(f, 1).empty()) << "an unknown word stores an empty list";
  // Even ":", which all the lexicon's readings here hold, finds nothing in an empty list.
  EXPECT_FALSE(g_morph(p, 1, ANY, NegPattern::none()));
}

TEST(DefineTest, AddAppendsWithoutMerging) {
  ParserFixture f = words();
  const Parser& p = f.parse("aimé");
  // The token has no list of its own yet, so the lexicon's two readings come first; the repeated
  // noun then makes four entries, not three.
  EXPECT_TRUE(g_addmorph(p, 1, ">Concorde/:MP:m:i|>aimé/:N:m:s/*"));
  EXPECT_EQ(own(f, 1),
            (lexicon::MorphList{">aimer/:V1_it:Q:A:m:s/*", ">aimé/:N:m:s/*", ">Concorde/:MP:m:i", ">aimé/:N:m:s/*"}));
}

TEST(RewriteTest, PlainTextAndPatterns) {
  ParserFixture f = words();
  const Parser& p = f.parse("porte aimé");
  // The text goes from the two verbs, while the noun, which lacks it, stays in the list as it was.
  EXPECT_TRUE(g_rewrite(p, 1, ":V1_it", ""));
  EXPECT_EQ(own(f, 1), (lexicon::MorphList{">porte/:N:f:s/*", ">porter/:Ip:3s/*", ">porter/:E:2s/*"}));
  f.set_morph(1, {":A:A:m", ":N"});
  EXPECT_TRUE(g_rewrite(p, 1, ":A", ""));
  EXPECT_EQ(own(f, 1), (lexicon::MorphList{":m", ":N"})) << "every occurrence, other characters in place";
  EXPECT_TRUE(g_rewrite_re(p, 2, VQ, ""));
  EXPECT_EQ(own(f, 2), (lexicon::MorphList{">aimer/:A:m:s/*", ">aimé/:N:m:s/*"}));
  f.set_morph(2, {">a/:N:m:s/*"});
  EXPECT_TRUE(g_rewrite_re(p, 2, N_GENDER, ":A:\\1"));
  EXPECT_EQ(own(f, 2), lexicon::MorphList{">a/:A:m:s/*"});
}

TEST(OrdSetTest, InsertionOrderAndByteEquality) {
  OrdSet s;
  s.add("b");
  s.add("a");
  s.add("b");
  EXPECT_EQ(s.items(), (std::vector<std::string>{"b", "a"}));
  s.add("B");
  EXPECT_EQ(s.items(), (std::vector<std::string>{"b", "a", "B"}));
  s.remove("b");
  EXPECT_EQ(s.items(), (std::vector<std::string>{"a", "B"}));
  s.remove("z");
  EXPECT_EQ(s.size(), 2u);
}

TEST(OrdSetTest, NoEmptyAlternativeIsEverOffered) {
  // Bars inside an item count as separators too: "b|c" gives two alternatives, and "|d|" just one.
  EXPECT_EQ(join_alternatives(std::vector<std::string>{"a", "", "b|c", "|d|", "e||f"}), "a|b|c|d|e|f");
  EXPECT_EQ(join_alternatives(std::vector<std::string>{"", ""}), "");
  EXPECT_EQ(join_alternatives(std::vector<std::string>{"a", "a"}), "a|a") << "duplicates stay";
  EXPECT_EQ(clean_alternatives("|x||y|"), "x|y");
  EXPECT_EQ(clean_alternatives("|"), "");
  EXPECT_EQ(clean_alternatives("chat"), "chat");
}

}  // namespace
}  // namespace elvarin::grammar::functions
