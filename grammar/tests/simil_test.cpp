/*
 * Checks the suggestions of words that sound like a given word, joined by "|" in the order of the
 * tables. Made-up tables supply the homophones and the verbs' derived nouns, while a small parser
 * fixture supplies the morphologies of the other words. The word is passed as an argument, so the
 * parsed sentence "x" only provides a parser. The first flag allows derived nouns, the second
 * compounds with a hyphen.
 */
#include "grammar/functions/simil.h"

#include <gtest/gtest.h>

#include "grammar/tests/helper_fixture.h"

namespace elvarin::grammar::functions {
namespace {

using testing::FakeTables;
using testing::ParserFixture;

constinit const StaticPat NOUN_SING(":[NA].*:[si]");
constinit const StaticPat NOUN_M(":N.*:m");
constinit const StaticPat VERB(":V");
// An unclosed group, which does not compile as a pattern.
constinit const StaticPat INVALID("(");
constinit const StaticPat INF(":Y");
constinit const StaticPat IP3S(":Ip:3s");

FakeTables tables() {
  FakeTables t;
  t.verb("manger", {}, {"mangeaille", "mangeur"})
      .verb("vers", {})
      .homophones({"vert", "verre", "vers", "ver"})
      .homophone_morphs("vert", {">vert/:A:m:s/*", ">vert/:N:m:s/*"})
      .homophone_morphs("verre", {">verre/:N:m:s/*"})
      .homophone_morphs("vers", {">vers/:G:R/*"})
      .homophone_morphs("ver", {">ver/:N:m:s/*"})
      .homophones({"manger", "mangé", "mangez", "mange"})
      .homophone_morphs("mange", {">manger/:V1_it:Ip:3s/*"})
      .homophone_morphs("manger", {">manger/:V1_it:Y/*"})
      .homophone_morphs("mangé", {">manger/:V1_it:Q:A:m:s/*"})
      .homophone_morphs("mangez", {">manger/:V1_it:Ip:2p/*", ">manger/:V1_it:E:2p/*"})
      .homophones({"va", "vas"})
      .homophone_morphs("va", {">aller/:V3_i:Ip:3s/*"});
  return t;
}

// "mangeons" leads to its lemma manger, whose derived nouns are listed in tables(). Those nouns
// need entries here because a pattern is tested on their morphologies.
ParserFixture words() {
  return ParserFixture({
      {"mangeons", {">manger/:V1_it:Ip:1p/*", ">manger/:V1_it:E:1p/*"}},
      {"mangeaille", {">mangeaille/:N:f:s/*"}},
      {"mangeur", {">mangeur/:N:m:s/*"}},
      {"chat", {">chat/:N:m:s/*"}},
  });
}

TEST(SimilTest, HomophonesOfTheExpectedCategory) {
  ParserFixture f = words();
  const Parser& p = f.parse("x");
  const FakeTables t = tables();
  EXPECT_EQ(sugg_simil(p, "vers", NOUN_SING, false, false, t), "vert|verre|ver")
      << "the word itself is left out by its own morphologies; vert matches twice, offered once";
  EXPECT_EQ(sugg_simil(p, "vert", NOUN_SING, false, false, t), "vert|verre|ver") << "the word itself when it fits";
  // Without a pattern even "vers", a preposition in the tables, is kept.
  EXPECT_EQ(sugg_simil(p, "vert", pattern::EMPTY_PAT, false, false, t), "vert|verre|vers|ver");
  EXPECT_EQ(sugg_simil(p, "chat", NOUN_SING, false, false, t), "");
  EXPECT_EQ(sugg_simil(p, "vert", INVALID, true, false, t), "") << "an invalid pattern matches nothing";
}

TEST(SimilTest, DerivedNounsWhenNoHomophoneFits) {
  ParserFixture f = words();
  const Parser& p = f.parse("x");
  const FakeTables t = tables();
  // "mangeons" has no homophones in the tables, so the nouns of manger are tried: "mangeaille" is
  // feminine and fails NOUN_M, "mangeur" passes.
  EXPECT_EQ(sugg_simil(p, "mangeons", NOUN_M, true, false, t), "mangeur") << "the nouns of manger that fit";
  EXPECT_EQ(sugg_simil(p, "mangeons", pattern::EMPTY_PAT, true, false, t), "mangeaille|mangeur")
      << "no homophone at all; without a pattern every derived noun";
  EXPECT_EQ(sugg_simil(p, "mangeons", NOUN_M, false, false, t), "");
  EXPECT_EQ(sugg_simil(p, "chat", NOUN_M, true, false, t), "") << "not a verb for the Lexicon";
  EXPECT_EQ(sugg_simil(p, "mangé", VERB, true, false, t), "manger|mangé|mangez|mange")
      << "fitting homophones: no derived nouns";
}

TEST(SimilTest, CompoundsAreRejoined) {
  ParserFixture f = words();
  const Parser& p = f.parse("x");
  const FakeTables t = tables();
  // The part before the hyphen is looked up and the rest put back on each result. "mange" takes an
  // s before "-en".
  EXPECT_EQ(sugg_simil(p, "mangé-en", VERB, false, true, t), "manger-en|mangé-en|mangez-en|manges-en");
  EXPECT_EQ(sugg_simil(p, "va-y", VERB, false, true, t), "vas-y");
  // Only "manger" has :Y among the four homophones, so the pattern alone decides what is rejoined.
  EXPECT_EQ(sugg_simil(p, "mangez-il", INF, false, true, t), "manger-il");
  // "mange" is the one third person singular, and it takes "-t-" before "-il".
  EXPECT_EQ(sugg_simil(p, "mangez-il", IP3S, false, true, t), "mange-t-il");
}

}  // namespace
}  // namespace elvarin::grammar::functions
