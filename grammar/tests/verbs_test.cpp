/*
 * Checks how a verb suggestion is put together: a word is split into verb and pronoun suffix, the
 * tenses are read from its morphology strings, the lemma is conjugated in them for the wanted
 * person, and the forms are rejoined to the suffix and listed between bars. Two small fixtures
 * feed the suggestion tests: tables() holds endings by infinitive, tense and person, and words()
 * holds the readings. The parsed sentence is just "x", because the word to correct is passed as an
 * argument. Expected strings depend on both fixtures, so changing one entry can alter several
 * tests.
 */
#include "grammar/functions/verbs.h"

#include <gtest/gtest.h>

#include "grammar/tests/helper_fixture.h"

namespace elvarin::grammar::functions {
namespace {

using testing::FakeTables;
using testing::ParserFixture;

// An ending starts with the number of characters to drop from the infinitive, followed by the text
// to add: "2eant" turns manger into mangeant, "0a" gives mangera, and "4est" replaces the whole of
// être, whose ê is one character but two bytes. Gaps matter as much as entries: manger has no :Iq
// form for :1ś or :2p, and tests below rely on that.
FakeTables tables() {
  FakeTables t;
  t.verb("manger",
         {{":P", ":P", "2eant"},    {":Q", ":m:s", "2é"},    {":Q", ":m:p", "2és"},     {":Q", ":f:s", "2ée"},
          {":Q", ":f:p", "2ées"},   {":Ip", ":1s", "1"},     {":Ip", ":1ś", "2é"},      {":Ip", ":2s", "1s"},
          {":Ip", ":3s", "1"},      {":Ip", ":1p", "1ons"},  {":Ip", ":2p", "2ez"},     {":Ip", ":3p", "2ent"},
          {":Iq", ":1s", "2eais"},  {":Iq", ":3s", "2eait"}, {":Iq", ":3p", "2eaient"}, {":Is", ":3s", "2ea"},
          {":Is", ":3p", "2èrent"}, {":If", ":3s", "0a"},    {":K", ":3s", "0ait"},     {":Sp", ":1s", "1"},
          {":Sp", ":3s", "1"},      {":Sp", ":3p", "2ent"},  {":E", ":2s", "1"},        {":E", ":1p", "1ons"},
          {":E", ":2p", "2ez"}})
      .verb("aller", {{":Ip", ":1s", "5vais"},
                      {":Ip", ":1ś", "2é"},
                      {":Ip", ":3s", "5va"},
                      {":Ip", ":3p", "5vont"},
                      {":E", ":2s", "5va"},
                      {":E", ":1p", "2ons"},
                      {":E", ":2p", "2ez"}})
      .verb("ester", {{":E", ":2s", "5va"}})
      .verb("être", {{":Ip", ":3s", "4est"}, {":Ip", ":3p", "4sont"}, {":Sp", ":3s", "4soit"}, {":Sq", ":3s", "4fût"}})
      .verb("sourire", {{":Q", ":m:s", "2"}, {":Q", ":f:s", ""}})
      .verb("porter", {{":Ip", ":3s", "1"}})
      .verb("faire", {{":Ip", ":1s", "2s"},
                      {":Ip", ":3s", "2t"},
                      {":Ip", ":3p", "5font"},
                      {":Sp", ":1s", "3sse"},
                      {":Sp", ":3s", "3sse"},
                      {":P", ":P", "2sant"}});
  return t;
}

// The order of readings matters, as suggestions follow the order of the lemmas and tenses found
// here. The word inconnu has no entry, which makes it the unknown word of the tests.
ParserFixture words() {
  return ParserFixture({
      {"mange",
       {">manger/:V1_it:Ip:1s/*", ">manger/:V1_it:Ip:3s/*", ">manger/:V1_it:Sp:1s/*", ">manger/:V1_it:Sp:3s/*",
        ">manger/:V1_it:E:2s/*"}},
      {"mangé", {">manger/:V1_it:Q:A:m:s/*"}},
      {"mangeant", {">manger/:V1_it:P/*"}},
      {"manger", {">manger/:V1_it:Y/*"}},
      {"mangeais", {">manger/:V1_it:Iq:1s/*", ">manger/:V1_it:Ip:1s/*"}},  // tenses in this order
      {"mangeâmes", {">manger/:V1_it:Iq:1s/*", ">aller/:V3_i:Ip:1s/*"}},   // two lemmas
      {"est", {">être/:V0e:Ip:3s/*"}},
      {"souri", {">sourire/:V3_i:Q:m:s/*"}},
      {"porte", {">porte/:N:f:s/*", ">porter/:V1_it:Ip:3s/*"}},
      {"va", {">aller/:V3_i:E:2s/*", ">ester/:V1_i:E:2s/*"}},
      {"grand", {">grand/:A:m:s/*"}},
  });
}

// The split falls at the first hyphen, so a chain of pronouns stays in one suffix. A word without
// a hyphen gives up its last character instead, and a whole one: the final é of été takes two
// bytes that must stay together.
TEST(SplitVerbTest, VerbAndPronouns) {
  const struct {
    const char *word, *verb, *suffix;
  } cases[] = {
      {"mange-t-il", "mange", "-t-il"},
      {"donne-le-moi", "donne", "-le-moi"},
      {"allez-vous-en", "allez", "-vous-en"},
      {"va-t-en", "va", "-t-en"},
      {"dis-le", "dis", "-le"},
      {"prends-les-lui", "prends", "-les-lui"},
      {"chante", "chant", "e"},
      {"été", "ét", "é"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(split_verb(c.word), std::make_pair(std::string(c.verb), std::string(c.suffix))) << c.word;
  }
}

// The end of the form and the pronoun decide the linking letters, whatever their case: "-t-" is
// dropped after a final t or d, and added between mange or convainc and a pronoun such as il or
// on, while va and donne gain an s before -y and -en. Other pairs are simply concatenated.
TEST(SplitVerbTest, JoinFormAndSuffix) {
  const struct {
    const char *form, *suffix, *joined;
  } cases[] = {
      {"met", "-t-il", "met-il"},
      {"prend", "-T-IL", "prend-IL"},
      {"va", "-y", "vas-y"},
      {"Va", "-Y", "Vas-Y"},
      {"donne", "-en", "donnes-en"},
      {"mange", "-il", "mange-t-il"},
      {"parle", "-elle", "parle-t-elle"},
      {"convainc", "-on", "convainc-t-on"},
      {"mange", "-t-il", "mange-t-il"},
      {"finit", "-il", "finit-il"},
      {"", "-il", "-il"},
      {"donne", "-le-moi", "donne-le-moi"},
  };
  for (const auto& c : cases) EXPECT_EQ(join_verb_and_suffix(c.form, c.suffix), c.joined) << c.form << c.suffix;
}

// The lazy ".*?" makes group 1 the first tense code of a reading, here :Q once :V1 is skipped. The
// alternation has no :E, so an imperative reading yields no tense.
TEST(SplitVerbTest, TensePatternOfAStem) {
  const morphapi::PatRef p = tense_regex_for_stem("a+b+");
  EXPECT_EQ(p->source(), ">a\\+b\\+/.*?(:(?:Y|I[pqsf]|S[pq]|K|P|Q))");
  const auto m = p->find_at(">a+b+/:V1:Q:A:m:s/*", 0);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->group(1), ":Q");
  EXPECT_FALSE(p->search(">aab/:V1:Ip:3s/*")) << "the stem is matched literally";
  EXPECT_FALSE(p->search(">a+b+c/:V1:Ip:3s/*")) << "the whole lemma field";
  EXPECT_EQ(tense_regex_for_stem("a+b+"), p) << "compiled once per stem";
}

TEST(VerbSuggestionTest, SamePersonInTheWordsTenses) {
  ParserFixture f = words();
  const Parser& p = f.parse("x");
  const FakeTables t = tables();
  // The readings of mange are in :Ip and :Sp, and both give mangent for :3p. The repeated form is
  // listed once.
  EXPECT_EQ(sugg_verb(p, "mange-t-il", ":3p", true, t), "mangent-il") << "a form in t drops the euphonic t";
  EXPECT_EQ(sugg_verb(p, "mange", ":1p", false, t), "mangeons");
  EXPECT_EQ(sugg_verb(p, "mangé", ":3s", false, t), "mange|mangeait|mangea") << "a participle: Ip, Iq, Is";
  EXPECT_EQ(sugg_verb(p, "manger", ":3p", false, t), "mangent|mangeaient|mangèrent") << "an infinitive too";
  EXPECT_EQ(sugg_verb(p, "mangeant", ":3s", false, t), "mange") << "a present participle: Ip";
  EXPECT_EQ(sugg_verb(p, "grand", ":3s", false, t), "");
  EXPECT_EQ(sugg_verb(p, "inconnu", ":3s", false, t), "");
}

// If each tense tried ":1ś" afresh, the first two results would end in mangé and allé instead of
// mange and vais.
TEST(VerbSuggestionTest, TheSecondFirstPersonFallsBackForGood) {
  ParserFixture f = words();
  const Parser& p = f.parse("x");
  const FakeTables t = tables();
  // Iq has no ":1ś" form: the call goes on with ":1s", also for Ip which has one.
  EXPECT_EQ(sugg_verb(p, "mangeais", ":1ś", false, t), "mangeais|mange");
  // And for the later lemma.
  EXPECT_EQ(sugg_verb(p, "mangeâmes", ":1ś", false, t), "mangeais|vais");
  EXPECT_EQ(sugg_verb(p, "mange", ":1ś", false, t), "mangé|mange") << "Ip has it, then Sp falls back";
}

TEST(VerbSuggestionTest, AStepAfterTheVerbForms) {
  ParserFixture f = words();
  const Parser& p = f.parse("x");
  const FakeTables t = tables();
  // Five of the calls below receive a counting step, so a total of 5 means one run per call,
  // whether or not the word has verb forms. The last call passes an empty function and must match
  // sugg_verb.
  int calls = 0;
  const auto step = [&calls](std::string text) {
    // The text is captured by copy because the returned function outlives the parameter, while the
    // counter is shared by reference.
    return [&calls, text] {
      ++calls;
      return text;
    };
  };
  EXPECT_EQ(sugg_verb_impl(p, "grand", ":3s", false, step("grands|grande"), t), "grands|grande");
  EXPECT_EQ(sugg_verb_impl(p, "est", ":2s", false, step(""), t), "");
  EXPECT_EQ(sugg_verb_impl(p, "mange", ":3s", false, step("mange|mangé"), t), "mange|mange|mangé")
      << "the step's text is one entry: its first alternative is not merged with the verb form";
  EXPECT_EQ(sugg_verb_impl(p, "mange", ":3s", false, step("mange"), t), "mange");
  EXPECT_EQ(sugg_verb_impl(p, "mange-t-il", ":3p", true, step("mangé"), t), "mangent-il|mangé-t-il")
      << "compound: the step's entry is rejoined to the suffix like the verb forms";
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(sugg_verb_impl(p, "mangé", ":3s", false, {}, t), sugg_verb(p, "mangé", ":3s", false, t));
}

TEST(VerbSuggestionTest, TenseAndMood) {
  ParserFixture f = words();
  const Parser& p = f.parse("x");
  const FakeTables t = tables();
  EXPECT_EQ(sugg_verb_tense(p, "mange", ":Iq", ":3s", t), "mangeait");
  EXPECT_EQ(sugg_verb_tense(p, "mange", ":P", ":P", t), "mangeant");
  EXPECT_EQ(sugg_verb_tense(p, "mange", ":Iq", ":2p", t), "");
  EXPECT_EQ(sugg_verb_mode(p, "mange", ":I", "Elles", t), "mangent|mangeaient|mangèrent") << "Elles: :3p";
  EXPECT_EQ(sugg_verb_mode(p, "mange", ":I", "j’", t), "mange|mangeais");
  EXPECT_EQ(sugg_verb_mode(p, "mange", ":S", ":3s", t), "mange") << "a person code passes through";
  EXPECT_EQ(sugg_verb_mode(p, "mange", ":If", "il", t), "mangera") << "a longer code names one tense";
  // The tables supply soit (:Sp) and fût (:Sq); ait is in neither fixture and comes from the swap,
  // after the verb forms.
  EXPECT_EQ(sugg_verb_mode(p, "est", ":S", "il", t), "soit|fût|ait");
  EXPECT_EQ(sugg_verb_mode(p, "est", ":S", "Marie", t), "ait") << "no person, the swap still applies";
  EXPECT_EQ(sugg_verb_mode(p, "mange", ":K", "elle", t), "mangerait") << "the conditional alone";
  // The word est does have a form for il, so the empty result is due to the mode code alone:
  // empty, a bare colon, unknown, or without its colon.
  for (const char* mode : {"", ":", ":X", "I"}) EXPECT_EQ(sugg_verb_mode(p, "est", mode, "il", t), "") << mode;
}

// A bare :s or :p asks for both genders, and an empty code for all four forms, masculine first.
// Where the wanted form is missing, the masculine singular stands in: souri has no plural entry,
// so :p gives souri, and only once.
TEST(VerbSuggestionTest, PastParticiples) {
  ParserFixture f = words();
  const Parser& p = f.parse("x");
  const FakeTables t = tables();
  const struct {
    const char *word, *code, *forms;
  } cases[] = {
      {"mange", ":m:s", "mangé"},
      {"mange", ":m:p", "mangés"},
      {"mange", ":f:p", "mangées"},
      {"mange", ":s", "mangé|mangée"},
      {"mange", ":p", "mangés|mangées"},
      {"mange", "", "mangé|mangés|mangée|mangées"},
      {"mange", ":x", "mangé"},
      {"souri", ":f:p", "souri"},
      {"souri", ":p", "souri"},
      {"souri", "", "souri"},
      {"grand", ":m:s", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(sugg_verb_ppas(p, c.word, c.code, t), c.forms) << c.word << " " << c.code;
}

TEST(VerbSuggestionTest, InfinitiveImperativeAndModel) {
  ParserFixture f = words();
  const Parser& p = f.parse("x");
  const FakeTables t = tables();
  // The noun reading of porte comes first but gives no infinitive; only the verb reading counts.
  EXPECT_EQ(sugg_verb_infi(p, "porte", t), "porter");
  EXPECT_EQ(sugg_verb_infi(p, "grand", t), "");
  EXPECT_EQ(sugg_verb_impe(p, "mange-le", true, t), "mange-le|mangeons-le|mangez-le");
  EXPECT_EQ(sugg_verb_impe(p, "va", false, t), "va|allons|allez|va") << "two lemmas, one form twice";
  // The readings of mange ask for :1s and :3s in :Ip, then in :Sp: fais, fait, then fasse twice,
  // listed once. Its :E reading adds nothing, as faire has no such entry.
  EXPECT_EQ(sugg_verb_from(p, "faire", "mange", "", t), "fais|fait|fasse") << "the persons of the word";
  EXPECT_EQ(sugg_verb_from(p, "faire", "mange", ":3p", t), "font");
  EXPECT_EQ(sugg_verb_from(p, "faire", "mangeant", "", t), "faisant");
  EXPECT_EQ(sugg_verb_from(p, "inconnu", "mange", "", t), "");
}

}  // namespace
}  // namespace elvarin::grammar::functions
