/*
 * Runs the conjugation queries against the compiled-in data: suffix codes, pattern look-up,
 * finished forms, infinitives and derived names. Expected values separate two kinds of failure, no
 * value for an unknown verb and empty text for a known verb that lacks the form.
 */
#include "morph/conj.h"

#include <gtest/gtest.h>

#include <string>

namespace elvarin::morph::conj {
namespace {

// The first character of a code, less "0", is the number of characters to cut, and the rest is
// appended: "2ons" turns "aimer" into "aim", then "aimons". Cutting more than the word holds
// leaves just the ending. An empty code gives empty text, whereas "0" gives the word unchanged.
TEST(SuffixCode, CutsCharactersAndAppends) {
  struct Case {
    std::string_view word, code, result;
  } cases[] = {
      {"aimer", "2ons", "aimons"},
      {"aimer", "1z", "aimez"},
      {"aimer", "0ai", "aimerai"},
      {"aimer", "0", "aimer"},
      {"aimer", "", ""},
      {"créer", "2é", "créé"},
      {"être", "4sommes", "sommes"},
      {"être", "2es", "êtes"},
      {"va", "9x", "x"},
      {"aimer", "5", ""},
      {"anticonstitutionnel", ":x", "anticonstx"},  // ":" cuts 10
      {"aimer", "/x", "aimerx"},                    // before "0": cuts nothing
      {"aimer",
       "\xFF"
       "a",
       "a"},  // broken lead byte: counts as 255 − 48
      {"\xFF\xFE", "1a",
       "\xFF"
       "a"},  // broken word: bytes are counted
      {"", "3ez", "ez"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(modify_string_with_suffix_code(c.word, c.code), c.result) << c.word << " + " << c.code;
}

TEST(ConjQueries, PatternCodeKnowsOnlyTheTenTenses) {
  auto tags = get_tags("aimer");
  ASSERT_TRUE(tags);
  EXPECT_FALSE(pattern_code(*tags, ":Y", ":1s"));
  EXPECT_FALSE(pattern_code(*tags, ":X", ":1s"));
  EXPECT_FALSE(pattern_code(*tags, ":Ip", ":4s"));
  EXPECT_EQ(pattern_code(*tags, ":Ip", ":1p"), "2ons");
  // ":Y" has no pattern column, yet get_conj answers it with the infinitive itself.
  EXPECT_EQ(get_conj("aimer", ":Y", ":1s"), "aimer");
  // Indices of 0xFFFF lie past the objects of the column, which must give no code rather than read
  // outside it.
  TagRow beyond;
  beyond.fill(0xFFFF);
  EXPECT_FALSE(pattern_code(beyond, ":Ip", ":1s"));
  EXPECT_EQ(get_conj_with_tags("aimer", beyond, ":Ip", ":1s"), "");
}

// ":1ś" is a person of its own, not a variant spelling of ":1s": for "aimer" they give "aimé" and
// "aime".
TEST(ConjQueries, Forms) {
  struct Case {
    std::string_view verb, tense, person;
    std::optional<std::string> form;
  } cases[] = {
      {"aimer", ":Ip", ":1s", "aime"},      {"aimer", ":Ip", ":1ś", "aimé"},       {"aimer", ":If", ":1s", "aimerai"},
      {"aimer", ":Sq", ":1ś", ""},          {"pouvoir", ":Ip", ":1ś", "puis"},     {"pouvoir", ":Sp", ":1ś", "puissé"},
      {"avoir", ":Sq", ":1ś", "eussé"},     {"finir", ":Ip", ":1ś", ""},           {"finir", ":E", ":1s", ""},
      {"finir", ":Ip", ":1p", "finissons"}, {"Finir", ":Ip", ":1s", std::nullopt}, {"prendre", ":Q", ":m:s", "pris"},
      {"prendre", ":Q", ":m:p", ""},        {"prendre", ":Q", ":f:p", "prises"},   {"être", ":Ip", ":2p", "êtes"},
      {"être", ":Ip", ":1p", "sommes"},     {"falloir", ":Ip", ":3s", "faut"},     {"falloir", ":Ip", ":1s", ""},
      {"falloir", ":P", ":P", ""},          {"falloir", ":E", ":2s", ""},          {"", ":Ip", ":1s", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(get_conj(c.verb, c.tense, c.person), c.form) << c.verb << c.tense << c.person;
}

TEST(ConjQueries, InfinitivesMatchExactly) {
  EXPECT_TRUE(is_verb("aimer"));
  EXPECT_TRUE(is_verb("méfier"));
  // Case, surrounding spaces and the reflexive pronoun all count, so callers must normalise the
  // text first.
  for (std::string_view v : {"Aimer", " aimer", "aimer ", "se méfier", "", "aimerr"}) EXPECT_FALSE(is_verb(v)) << v;
  EXPECT_EQ(get_vtyp("aimer")->size(), 9u);
  EXPECT_FALSE(get_vtyp("Aimer"));
  EXPECT_FALSE(get_tags(std::string(10000, 'a')));
}

TEST(ConjQueries, NamesFallBackToParticiples) {
  EXPECT_TRUE(get_names_from("aimerr").empty());
  EXPECT_EQ(get_names_from("chanter"), (std::vector<std::string>{"chanté", "chantée", "chantés", "chantées"}));
  // The masculine plural of "prendre" is empty and is left out, hence three names instead of four.
  EXPECT_EQ(get_names_from("prendre"), (std::vector<std::string>{"pris", "prise", "prises"}));
  // Only "fallu": a lone participle is not offered.
  EXPECT_TRUE(get_names_from("falloir").empty());
}

TEST(ConjQueries, EuphonicT) {
  for (std::string_view f : {"est", "prend", "vainc"}) EXPECT_TRUE(need_teuph(f)) << f;
  for (std::string_view f : {"", "aime", "a", "va"}) EXPECT_FALSE(need_teuph(f)) << f;
}

}  // namespace
}  // namespace elvarin::morph::conj
