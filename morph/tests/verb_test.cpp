/*
 * Checks a single Verb: its construction from an infinitive, the bare forms and properties it
 * holds, and the phrases built from them. The helpers verb(), conj() and imp() create a fresh Verb
 * for each call, so cases do not depend on one another. Two results besides a normal phrase recur
 * in the tables: an empty string when the verb lacks the form, and "# erreur" when the tense or
 * person code does not exist.
 */
#include "morph/verb.h"

#include <gtest/gtest.h>

#include <string>

namespace elvarin::morph::conj {
namespace {

// For infinitives the lexicon must know; refusals are tested on Verb::make directly.
Verb verb(std::string_view infinitive) {
  auto v = Verb::make(infinitive);
  EXPECT_TRUE(v) << infinitive;
  return std::move(*v);
}

// Options of the display forms, named at the call site.
struct Opt {
  // The order is that of the flags of conjugue, and designated initializers must follow it:
  // .negative before .compound, for example.
  bool pronominal = false, negative = false, compound = false, interrogative = false, feminine = false;
};

std::string conj(std::string_view inf, std::string_view tense, std::string_view person, Opt o) {
  return verb(inf).conjugue(tense, person, o.pronominal, o.negative, o.compound, o.interrogative, o.feminine);
}

// The imperative has no interrogative flag, so that option is ignored here.
std::string imp(std::string_view inf, std::string_view person, Opt o) {
  return verb(inf).imperatif(person, o.pronominal, o.negative, o.compound, o.feminine);
}

TEST(Verb, MakeRefusesEmptyAndUnknown) {
  EXPECT_EQ(Verb::make("").error(), "Empty string.");
  // Lookup is exact: a capital or a bare pronoun is not normalized before the search.
  for (std::string_view bad : {"aimerr", "se ", "Aimer", "\xFF"})
    EXPECT_EQ(Verb::make(bad).error(), "Unknown verb.") << bad;
  EXPECT_EQ(Verb::make(std::string(10240, 'x')).error(), "Unknown verb.");
}

TEST(Verb, HoldsEveryBareForm) {
  Verb v = verb("aimer");
  ASSERT_EQ(v.tenses().size(), 11u);
  std::size_t count = 0;
  for (const auto& t : v.tenses()) count += t.forms.size();
  // 1 infinitive, 1 present participle, 4 past participles, 7 + 6 + 6 + 6 for the indicative, 7 +
  // 7 for the subjunctive, 6 for the conditional and 3 for the imperative make 54.
  EXPECT_EQ(count, 54u);
  EXPECT_EQ(v.tenses()[0].code, ":Y");
  EXPECT_EQ(v.tenses()[0].forms[0].second, "aimer");
  EXPECT_EQ(v.tenses()[6].label, "Futur");
  // ":1ś" is the form used before an inverted "je", as in "aimé-je".
  EXPECT_EQ(v.form(":Ip", ":1ś"), "aimé");
  EXPECT_EQ(v.aux_verb(), "avoir");
  EXPECT_EQ(v.description(), "1ᵉʳ groupe · transitif (+ usage pronominal)");
  EXPECT_EQ(v.pronominable(), 0);
  EXPECT_TRUE(v.aux_tags().has_value());
  EXPECT_EQ(verb("aller").aux_verb(), "être");
  EXPECT_TRUE(verb("aller").pro_with_en());
  EXPECT_EQ(verb("méfier").pronominable(), 1);
  EXPECT_EQ(verb("entraider").pronominable(), 1);
  // The expected value follows the lexicon's own type code, so the test holds whether or not finir
  // is given a pronominal use.
  EXPECT_EQ(verb("finir").pronominable(), verb("finir").type_code()[5] == '_' ? -1 : 0);
}

TEST(Verb, DisplayForms) {
  struct Case {
    std::string_view inf, tense, person;
    Opt opt;
    // Several rows pin a rule that is easy to break. "finis-je" keeps the ordinary form because
    // the verb has no separate inverted one. "on s’est entraidés" is plural although the person is
    // :3s, because the verb is reciprocal. falloir at :1s stays empty in the compound too,
    // although the auxiliary has that person. "m’aimé-je" needs the reflexive pronoun to be found
    // for ":1ś" as well as ":1s".
    std::string_view result;
  } cases[] = {
      {"aimer", ":Ip", ":1s", {}, "j’aime"},
      {"aimer", ":Ip", ":1s", {.compound = true}, "j’ai aimé"},
      {"aimer", ":Ip", ":1s", {.negative = true}, "je n’aime pas"},
      {"aimer", ":Ip", ":1s", {.negative = true, .compound = true}, "je n’ai pas aimé"},
      {"aimer", ":Ip", ":1s", {.interrogative = true}, "aimé-je … ?"},
      {"aimer", ":Ip", ":3s", {.interrogative = true}, "aime-t-il … ?"},
      {"aimer", ":Ip", ":3s", {.negative = true, .interrogative = true}, "n’aime-t-il pas … ?"},
      {"aimer", ":Ip", ":3s", {.interrogative = true, .feminine = true}, "aime-t-elle … ?"},
      {"prendre", ":Ip", ":3s", {.interrogative = true}, "prend-il … ?"},
      {"pouvoir", ":Ip", ":1s", {.interrogative = true}, "puis-je … ?"},
      {"finir", ":Ip", ":1s", {.interrogative = true}, "finis-je … ?"},
      {"aimer", ":Iq", ":2p", {}, "vous aimiez"},
      {"aller", ":Ip", ":1p", {.compound = true}, "nous sommes allés"},
      {"aller", ":Ip", ":3p", {.compound = true, .feminine = true}, "elles sont allées"},
      {"lever", ":Ip", ":3s", {.pronominal = true, .compound = true}, "il s’est levé"},
      {"lever", ":Ip", ":1s", {.pronominal = true, .compound = true}, "je me suis levé"},
      {"lever", ":Ip", ":1s", {.pronominal = true}, "je me lève"},
      {"aimer", ":Ip", ":1s", {.pronominal = true}, "je m’aime"},
      {"aller", ":Ip", ":1s", {.pronominal = true}, "je m’en vais"},
      {"aller", ":Ip", ":1p", {.pronominal = true}, "nous nous en allons"},
      {"entraider", ":Ip", ":3s", {.pronominal = true}, "on s’entraide"},
      {"entraider", ":Ip", ":3s", {.pronominal = true, .compound = true}, "on s’est entraidés"},
      {"falloir", ":Ip", ":1s", {}, ""},
      {"falloir", ":Ip", ":1s", {.compound = true}, ""},
      {"falloir", ":Ip", ":3s", {}, "il faut"},
      {"falloir", ":Ip", ":3s", {.compound = true}, "il a fallu"},
      {"aimer", ":X", ":1s", {}, "# erreur"},
      {"aimer", ":Ip", ":4s", {}, "# erreur"},
      {"aimer", ":Ip", ":1s", {.pronominal = true, .interrogative = true}, "m’aimé-je … ?"},
  };
  // The message names verb, tense and person but not the options; the expected phrase tells the
  // rows apart.
  for (const auto& c : cases)
    EXPECT_EQ(conj(c.inf, c.tense, c.person, c.opt), c.result) << c.inf << c.tense << c.person;
}

TEST(Verb, Imperatives) {
  struct Case {
    std::string_view inf, person;
    Opt opt;
    // The pronoun follows the verb in an affirmative order and precedes it in a negative one:
    // "lève-toi" but "ne te lève pas". :3s is an error because the imperative has no such person,
    // whereas :2s of falloir is a valid person without a form.
    std::string_view result;
  } cases[] = {
      {"aimer", ":2s", {}, "aime"},
      {"aimer", ":2s", {.compound = true}, "aie aimé"},
      {"aimer", ":2s", {.negative = true}, "n’aime pas"},
      {"lever", ":2s", {.pronominal = true}, "lève-toi"},
      {"lever", ":2s", {.pronominal = true, .negative = true}, "ne te lève pas"},
      {"lever", ":1p", {.pronominal = true}, "levons-nous"},
      {"aimer", ":2s", {.pronominal = true, .negative = true}, "ne t’aime pas"},
      {"aller", ":2s", {.pronominal = true}, "va-t’en"},
      {"aller", ":1p", {.pronominal = true}, "allons-nous-en"},
      {"aller", ":2p", {.pronominal = true}, "allez-vous-en"},
      {"aller", ":2s", {.pronominal = true, .negative = true}, "ne t’en va pas"},
      {"aller", ":1p", {.pronominal = true, .negative = true}, "ne nous en allons pas"},
      {"être", ":2p", {.compound = true}, "ayez été"},
      {"aimer", ":3s", {}, "# erreur"},
      {"falloir", ":2s", {}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(imp(c.inf, c.person, c.opt), c.result) << c.inf << c.person;
}

TEST(Verb, InfinitiveAndPresentParticiple) {
  Verb aimer = verb("aimer"), aller = verb("aller"), lever = verb("lever");
  EXPECT_EQ(aimer.infinitif(true, false, false, false, false), "s’aimer");
  EXPECT_EQ(aller.infinitif(true, false, false, false, false), "s’en aller");
  // Both negative words precede the infinitive and its pronoun, while around a present participle
  // they enclose it: "ne se levant pas".
  EXPECT_EQ(aller.infinitif(true, true, false, false, false), "ne pas s’en aller");
  EXPECT_EQ(aimer.infinitif(false, false, true, false, false), "avoir aimé");
  // With être the participle agrees, so the feminine flag shows; in "avoir aimé" it would change
  // nothing.
  EXPECT_EQ(lever.infinitif(true, false, true, false, true), "s’être levée");
  // A question only adds the ending here, since there is no subject to invert.
  EXPECT_EQ(lever.infinitif(true, false, false, true, false), "se lever … ?");
  EXPECT_EQ(lever.participe_present(true, false, false, false, false), "se levant");
  EXPECT_EQ(lever.participe_present(true, true, false, false, false), "ne se levant pas");
  EXPECT_EQ(aimer.participe_present(false, true, true, false, false), "n’ayant pas aimé");
  EXPECT_EQ(aller.participe_present(true, false, false, false, false), "s’en allant");
  EXPECT_EQ(verb("falloir").participe_present(false, false, false, false, false), "");
  // The auxiliary does have a present participle, but the compound is refused because falloir has
  // none of its own.
  EXPECT_EQ(verb("falloir").participe_present(false, false, true, false, false), "");
}

TEST(Verb, PastParticipleAgreesOnlyWhenItShould) {
  Verb prendre = verb("prendre"), aller = verb("aller");
  EXPECT_EQ(prendre.seek_ppas(false, true, true), "pris");  // avoir: no agreement
  EXPECT_EQ(prendre.seek_ppas(true, true, true), "prises");
  // The lexicon leaves this slot empty, and the masculine singular is returned in its place.
  EXPECT_EQ(prendre.seek_ppas(true, false, true), "pris");  // no distinct masculine plural
  EXPECT_EQ(aller.seek_ppas(false, true, false), "allée");
  EXPECT_EQ(aller.seek_ppas(false, false, true), "allés");
}

TEST(Verb, SubjectPronouns) {
  Verb aimer = verb("aimer");
  EXPECT_EQ(aimer.get_pronom_sujet(":1ś", false), "je");
  EXPECT_EQ(aimer.get_pronom_sujet(":3p", true), "elles");
  EXPECT_EQ(aimer.get_pronom_sujet(":P", false), "# erreur");
  // The feminine flag has no effect on the "on" of a reciprocal verb.
  EXPECT_EQ(verb("entraider").get_pronom_sujet(":3s", true), "on");
}

}  // namespace
}  // namespace elvarin::morph::conj
