// The helpers on the compiled-in dictionary and morphology tables.
#include <gtest/gtest.h>

#include "grammar/functions.h"
#include "grammar/tests/helper_fixture.h"
#include "grammar/tests/spell_lexicon.h"
#include "morph/mfsp.h"

namespace elvarin::grammar::functions {
namespace {

using testing::ParserFixture;

constinit const StaticPat NOUN_PLURAL(":N:m:p");

ParserFixture real() { return ParserFixture(std::make_shared<const testing::SpellLexicon>()); }

TEST(RealLexiconTest, LesChevals) {
  ParserFixture f = real();
  const Parser& p = f.parse("les chevals");
  EXPECT_FALSE(g_morph(p, 2, pattern::EMPTY_PAT, NegPattern::none())) << "chevals is no word";
  const std::string singular = sugg_sing(p, *p.value_at(2), false);
  EXPECT_EQ(singular, "cheval");
  // The ending rule gives "chevaux"; the irregular plurals of the table follow it, even
  // when they repeat it.
  std::string expected = "chevaux";
  for (const std::string& plural : builtin_tables().get_misc_plural("cheval")) expected += "|" + plural;
  EXPECT_EQ(sugg_plur(p, singular, false), expected);
  EXPECT_EQ(switch_plural(p, "cheval"), expected);
  const Parser& q = f.parse("les chevaux");
  EXPECT_TRUE(g_morph(q, 2, NOUN_PLURAL, NegPattern::none()));
  EXPECT_TRUE(g_agreement(q, 1, 2));
}

TEST(RealLexiconTest, VerbForms) {
  ParserFixture f = real();
  const Parser& p = f.parse("x");
  EXPECT_EQ(sugg_verb(p, "chante-t-il", ":3p", true), "chantent-il");
  EXPECT_EQ(sugg_verb_ppas(p, "chanter", ":f:p"), "chantées");
  EXPECT_EQ(sugg_verb_tense(p, "chantait", ":Ip", ":1p"), "chantons");
  // Forms shared with another verb: the auxiliary comes first, the written word never.
  EXPECT_TRUE(sugg_verb_mode(p, "suis", ":S", "je").starts_with("sois|")) << sugg_verb_mode(p, "suis", ":S", "je");
  EXPECT_TRUE(sugg_verb_mode(p, "sommes", ":S", "nous").starts_with("soyons|"));
  EXPECT_EQ(sugg_verb_tense(p, "sauraient", ":Iq", ":3p"), "savaient");
  // "surferiez" is a conditional of "surfer" and of "surfaire": the verb whose infinitive it holds first.
  EXPECT_TRUE(sugg_verb_tense(p, "surferiez", ":Iq", ":2p").starts_with("surfiez"))
      << sugg_verb_tense(p, "surferiez", ":Iq", ":2p");
  EXPECT_TRUE(sugg_verb_mode(p, "surferiez", ":Ip", "vous").starts_with("surfez|"))
      << sugg_verb_mode(p, "surferiez", ":Ip", "vous");
  EXPECT_EQ(sugg_verb_infi(p, "chantons"), "chanter");
  EXPECT_TRUE(has_fem_form(p, "chantait")) << "chanter has a feminine participle";
  EXPECT_EQ(sugg_fem_sing(p, "chanté", false), "chantée");
}

}  // namespace
}  // namespace elvarin::grammar::functions
