#include "grammar/cregex.h"

#include <gtest/gtest.h>

#include <vector>

namespace elvarin::grammar::cregex {
namespace {

using Morphs = std::vector<std::string>;
using GN = std::pair<std::string_view, std::string_view>;

TEST(CregexTest, GenderAndNumber) {
  struct Case {
    Morphs morphs;
    GN expected;
  };
  const Case cases[] = {
      {{}, {"", ""}},
      {{">de/:R/*"}, {"", ""}},
      {{">les/:D:e:p/*"}, {":e", ":p"}},
      {{">grand/:A:m:s/*", ">grand/:A:m:p/*"}, {":m", ":i"}},
      {{">petit/:N:m:s/*", ">petite/:N:f:s/*"}, {":e", ":s"}},
      {{">a/:N:e:s/*", ">b/:N:m:s/*", ">c/:N:m:s/*"}, {":e", ":s"}},  // once ":e", stays ":e"
      {{">de/:R/*", ">x/:N:f:i/*"}, {":f", ":i"}},
  };
  for (const auto& c : cases) EXPECT_EQ(get_gender_number(c.morphs), c.expected) << testing::PrintToString(c.morphs);
}

TEST(CregexTest, AgreementComparesGenderAndNumberOfReadings) {
  // ":e" agrees with the masculine, but ":i" cannot make up for a clash of gender, so ms and fi
  // disagree. Having no gender or number agrees with the same lack, not with ms.
  const Morphs ms{">a/:N:m:s/*"}, fi{">b/:N:f:i/*"}, es{">c/:N:e:s/*"}, mp{">d/:N:m:p/*"}, none{">de/:R/*"};
  EXPECT_FALSE(agreement(ms, fi));
  EXPECT_TRUE(agreement(ms, es));
  EXPECT_FALSE(agreement(ms, mp));
  EXPECT_TRUE(agreement(none, none));
  EXPECT_FALSE(agreement(none, ms));
}

TEST(CregexTest, LemmaOfMorphology) {
  EXPECT_EQ(get_lemma_of_morph(">avoir/:V0ait____a:Ip:2s/*"), "avoir");
  EXPECT_EQ(get_lemma_of_morph(">Jean-Pierre/:M1/*"), "Jean-Pierre");
  // The lemma stops at the typographic apostrophe, whereas the hyphen above is kept. Without the
  // opening ">" or any letters after it, the result is empty.
  EXPECT_EQ(get_lemma_of_morph(">aujourd’hui/:W/*"), "aujourd");
  EXPECT_EQ(get_lemma_of_morph("avoir/:V"), "");
  EXPECT_EQ(get_lemma_of_morph(">/:V"), "");
}

TEST(CregexTest, StaticPatternsUseTheirEngines) {
  EXPECT_EQ(GENDER_NUMBER.compiled().kind, Compiled::Kind::Automaton);
  EXPECT_EQ(PN_NOT_A.compiled().kind, Compiled::Kind::Backtracking);
  EXPECT_TRUE(PN_NOT_A.search(">x/:N:m:s/*"));
  // The added ":A" is enough to rule out a reading that matched through ":N".
  EXPECT_FALSE(PN_NOT_A.search(">x/:N:A:m:s/*"));
  EXPECT_TRUE(AD.search(">x/:B:e:p/*"));
}

}  // namespace
}  // namespace elvarin::grammar::cregex
