/*
 * Checks the functions that offer a French word in another gender or number, and those that choose
 * a determiner or a noun-group tag, against small hand-made data. tables() supplies conjugated
 * participles, feminines, irregular plurals and homophones, while words() supplies the Lexicon's
 * readings. Each test builds its own fixture, parses a short text to get a Parser, and passes it
 * with a word to the functions. Alternatives come back joined by "|", and an empty text means that
 * nothing is offered.
 */
#include "grammar/functions/gender_number.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "grammar/tests/helper_fixture.h"

namespace elvarin::grammar::functions {
namespace {

using testing::FakeTables;
using testing::ParserFixture;

// A verb form is written as the number of letters to drop from the infinitive, then the ending to
// add: "manger" with "2é" gives "mangé", "prendre" with "5is" gives "pris".
FakeTables tables() {
  FakeTables t;
  // The tests of "souri" rest on the empty feminine of "sourire", which stands for a participle
  // that does not exist. "prendre" has no :m:p row, so the plural of "pris" has to come from its
  // singular.
  t.verb("manger", {{":Q", ":m:s", "2é"}, {":Q", ":m:p", "2és"}, {":Q", ":f:s", "2ée"}, {":Q", ":f:p", "2ées"}})
      .verb("sourire", {{":Q", ":m:s", "2"}, {":Q", ":f:s", ""}})
      .verb("prendre", {{":Q", ":m:s", "5is"}, {":Q", ":f:s", "5ise"}, {":Q", ":f:p", "5ises"}})
      .feminine("acteur", {"actrice"}, {"actrices"})
      .feminine("grand", {"grande"}, {"grandes"})
      .plurals("bail", {"baux"})
      .plurals("ciel", {"cieux", "ciels"})
      .homophones({"vert", "verre", "vers", "verte"})
      .homophone_morphs("vert", {">vert/:A:m:s/*", ">vert/:N:m:s/*"})
      .homophone_morphs("verre", {">verre/:N:m:s/*"})
      .homophone_morphs("vers", {">vers/:N:m:i/*", ">vers/:G:R/*"})
      .homophone_morphs("verte", {">vert/:A:f:s/*"});
  return t;
}

// What is absent matters as much as what is listed: "mangés", "mangées" and lower-case "cieux"
// have no entry, so a test that expects them shows a table form offered without the Lexicon.
// "élèves" and "verts" are absent too, and there nothing is offered. "brebis" carries the lemma
// "acteur", which gives an invariable feminine noun a masculine in the tables.
ParserFixture words() {
  return ParserFixture(
      {
          {"cheval", {">cheval/:N:m:s/*"}},
          {"chevaux", {">cheval/:N:m:p/*"}},
          {"travail", {">travail/:N:m:s/*"}},
          {"travaux", {">travail/:N:m:p/*"}},
          {"bail", {">bail/:N:m:s/*"}},
          {"baux", {">bail/:N:m:p/*"}},
          {"chat", {">chat/:N:m:s/*"}},
          {"chats", {">chat/:N:m:p/*"}},
          {"acteur", {">acteur/:N:m:s/*"}},
          {"acteurs", {">acteur/:N:m:p/*"}},
          {"actrice", {">acteur/:N:f:s/*"}},
          {"actrices", {">acteur/:N:f:p/*"}},
          {"mangé", {">manger/:V1_it:Q:A:m:s/*"}},
          {"mangée", {">manger/:V1_it:Q:A:f:s/*", ">mangée/:N:f:s/*"}},
          {"souri", {">sourire/:V3_i:Q:m:s/*"}},
          {"pris", {">prendre/:V3_it:Q:A:m:i/*"}},
          {"vert", {">vert/:A:m:s/*"}},
          {"grand", {">grand/:A:m:s/*"}},
          {"grands", {">grand/:A:m:p/*"}},
          {"grande", {">grand/:A:f:s/*"}},
          {"grandes", {">grand/:A:f:p/*"}},
          {"brebis", {">acteur/:N:f:i/*"}},
          {"souris", {">souris/:N:f:s/*", ">souris/:N:f:p/*"}},
          {"les", {">le/:D:e:p/*"}},
          {"la", {">le/:D:f:s/*"}},
          {"le", {">le/:D:m:s/*"}},
          {"arbre", {">arbre/:N:m:s/*"}},
          {"pomme", {">pomme/:N:f:s/*"}},
          {"élève", {">élève/:N:e:s/*"}},
      },
      {"CIEUX", "ABCS"});
}

// Finds a "|" with nothing on one side, as in "a|", "|a" or "a||b". A wholly empty text passes,
// since it offers nothing at all.
bool has_empty_alternative(std::string_view text) {
  return text.starts_with('|') || text.ends_with('|') || text.find("||") != std::string_view::npos;
}

TEST(NumberSuggestionTest, Singular) {
  ParserFixture f = words();
  const Parser& p = f.parse("x");
  EXPECT_EQ(sugg_sing(p, "chevaux", false), "cheval");
  // This is a reference to the Lexicon's growing record, so it has to be compared before the next
  // call adds to it. All three candidates are asked although the first is already valid.
  const auto& asked = f.lexicon().asked;
  EXPECT_EQ(asked, (std::vector<std::string>{"cheval", "chevail", "chevau"})) << "l, il, then without the x";
  EXPECT_EQ(sugg_sing(p, "travaux", false), "travail");
  EXPECT_EQ(sugg_sing(p, "chats", false), "chat");
  EXPECT_EQ(sugg_sing(p, "ABCX", true), "ABCX") << "nothing valid: the word itself";
  EXPECT_EQ(sugg_sing(p, "ABCX", false), "");
}

TEST(NumberSuggestionTest, Plural) {
  ParserFixture f = words();
  const Parser& p = f.parse("x");
  const FakeTables t = tables();
  EXPECT_EQ(sugg_plur(p, "cheval", false, t), "chevaux");
  EXPECT_EQ(sugg_plur(p, "travail", false, t), "travaux");
  EXPECT_EQ(sugg_plur(p, "chat", false, t), "chats");
  EXPECT_EQ(sugg_plur(p, "bail", false, t), "baux|baux") << "ending rule and irregular plural, both kept";
  EXPECT_EQ(sugg_plur(p, "ciel", false, t), "cieux|ciels") << "irregular plurals need no validity";
  // Drops the questions of the calls above, so that the record holds those for "al" alone.
  f.lexicon().asked.clear();
  EXPECT_EQ(sugg_plur(p, "al", false, t), "");
  EXPECT_EQ(f.lexicon().asked, (std::vector<std::string>{"als", "alx"})) << "too short for -aux";
  EXPECT_EQ(sugg_plur(p, "ABC", false, t), "ABCS") << "upper-case candidates after an upper-case letter";
  EXPECT_EQ(sugg_plur(p, "sous", true, t), "sous") << "offered itself: it ends in s";
  // The flag is not enough by itself: "abc" has no valid plural and does not end in s, so it is
  // not offered back as "sous" is.
  EXPECT_EQ(sugg_plur(p, "abc", true, t), "");
}

// Each source of a form has its case: the feminine table for "acteur", the lemma of the reading
// for "actrice", and the conjugation table for the participles of "manger".
TEST(GenderSuggestionTest, FromEachMorphology) {
  ParserFixture f = words();
  const Parser& p = f.parse("x");
  const FakeTables t = tables();
  EXPECT_EQ(sugg_fem_sing(p, "acteur", false, t), "actrice");
  EXPECT_EQ(sugg_fem_plur(p, "acteur", false, t), "actrices");
  EXPECT_EQ(sugg_mas_sing(p, "actrice", false, t), "acteur") << "the lemma from the gender table";
  EXPECT_EQ(sugg_mas_plur(p, "actrice", false, t), "acteurs") << "the lemma's plural";
  EXPECT_EQ(sugg_fem_sing(p, "mangé", false, t), "mangée");
  // Of the two readings of "mangée", the participle gives "mangés" and the feminine noun adds
  // nothing.
  EXPECT_EQ(sugg_mas_plur(p, "mangée", false, t), "mangés");
  EXPECT_EQ(sugg_mas_sing(p, "grands", false, t), "grand") << "a masculine word in the other number";
  EXPECT_EQ(sugg_mas_plur(p, "élève", false, t), "") << "epicene: the plural forms, none valid here";
}

TEST(GenderSuggestionTest, ParticiplesThatDoNotExist) {
  ParserFixture f = words();
  const Parser& p = f.parse("x");
  const FakeTables t = tables();
  EXPECT_EQ(sugg_mas_sing(p, "souri", false, t), "") << "no feminine participle, no masculine suggestion";
  EXPECT_EQ(sugg_fem_sing(p, "souri", false, t), "");
  EXPECT_EQ(sugg_mas_plur(p, "souri", false, t), "") << "the singular does not end in s";
  EXPECT_EQ(sugg_mas_plur(p, "pris", false, t), "pris") << "the same in both numbers";
}

// The flag set to true adds the homophones whose readings fit the gender and number asked for.
// "vert" has two fitting readings, adjective and noun, and still appears once.
TEST(GenderSuggestionTest, Homophones) {
  ParserFixture f = words();
  const Parser& p = f.parse("x");
  const FakeTables t = tables();
  EXPECT_EQ(sugg_fem_sing(p, "vert", true, t), "verte");
  EXPECT_EQ(sugg_mas_sing(p, "vert", true, t), "vert|verre|vers") << "each homophone once, in set order";
  // "verts" is not in words(), so what remains is the homophone "vers", whose :m:i reading fits
  // the plural as well as the singular.
  EXPECT_EQ(sugg_mas_plur(p, "vert", true, t), "vers");
}

TEST(GenderSuggestionTest, NeverAnEmptyAlternative) {
  // "mangée" is a participle (plural "mangées") and a feminine noun whose plural the
  // Lexicon does not know: the noun adds an empty text, which must not become "mangées|".
  ParserFixture f = words();
  const Parser& p = f.parse("x");
  const FakeTables t = tables();
  const std::string text = sugg_fem_plur(p, "mangée", false, t);
  EXPECT_EQ(text, "mangées");
  // The words take different paths: a participle that is also a noun, a participle without
  // feminine, a word with homophones, an invariable, an epicene and a word without readings.
  for (const char* w : {"mangée", "souri", "vert", "brebis", "élève", "inconnu"}) {
    for (const std::string& s :
         {sugg_fem_sing(p, w, true, t), sugg_fem_plur(p, w, true, t), sugg_mas_sing(p, w, true, t),
          sugg_mas_plur(p, w, true, t), switch_gender(p, w, std::nullopt, t), switch_plural(p, w, t)}) {
      EXPECT_FALSE(has_empty_alternative(s)) << w << ": " << s;
    }
  }
}

// The optional argument is the number wanted: true for plural, false for singular, and nullopt to
// keep the word's own, so "grands" gives "grandes".
TEST(GenderSuggestionTest, SwitchGenderAndNumber) {
  ParserFixture f = words();
  const Parser& p = f.parse("x");
  const FakeTables t = tables();
  EXPECT_EQ(switch_gender(p, "grande", std::nullopt, t), "grand");
  EXPECT_EQ(switch_gender(p, "grands", std::nullopt, t), "grandes");
  EXPECT_EQ(switch_gender(p, "grand", true, t), "grandes");
  EXPECT_EQ(switch_gender(p, "grandes", false, t), "grand");
  EXPECT_EQ(switch_gender(p, "brebis", std::nullopt, t), "acteur|acteurs") << "invariable: both numbers";
  EXPECT_EQ(switch_gender(p, "les", std::nullopt, t), "") << "epicene: neither :f nor :m";
  EXPECT_EQ(switch_plural(p, "chat", t), "chats");
  EXPECT_EQ(switch_plural(p, "chevaux", t), "cheval");
}

// Only the gender and number tags of the model count here, so its lemma can be a mere "x". An
// epicene plural model leaves the word its gender and sets the number: "chat" gives "chats".
TEST(GenderSuggestionTest, AgreementWithAModel) {
  ParserFixture f = words();
  const Parser& p = f.parse("les grand");
  const FakeTables t = tables();
  const std::vector<std::string> mp = {">x/:N:m:p/*"}, fs = {">x/:A:f:s/*"}, ei = {">x/:N:e:i/*"},
                                 ep = {">les/:D:e:p/*"}, none = {">de/:R/*"};
  EXPECT_EQ(sugg_agree_from(p, "grand", mp, t), "grands");
  EXPECT_EQ(sugg_agree_from(p, "grand", fs, t), "grande");
  EXPECT_EQ(sugg_agree_from(p, "grand", ei, t), "grand") << "epicene invariable: the word itself";
  EXPECT_EQ(sugg_agree_from(p, "chat", ep, t), "chats");
  EXPECT_EQ(sugg_agree_from(p, "grand", none, t), "");
  EXPECT_EQ(sugg_agree_from(p, "grand", std::vector<std::string>{}, t), "");
  EXPECT_EQ(g_sugg_agree(p, 2, 1, t), "grands") << "the model's Lexicon readings";
  // Gives token 1, "les", a feminine singular reading of its own. The same call on the same tokens
  // then follows this list instead of the Lexicon's plural.
  f.set_morph(1, {">la/:D:f:s/*"});
  EXPECT_EQ(g_sugg_agree(p, 2, 1, t), "grande") << "the model's own list";
}

// "souris" is read as singular and as plural, hence both articles; a word without readings falls
// back to "la".
TEST(DeterminerSuggestionTest, LesLaAndCeCet) {
  ParserFixture f = words();
  const Parser& p = f.parse("x");
  EXPECT_EQ(sugg_les_la(p, "souris"), "les|la");
  EXPECT_EQ(sugg_les_la(p, "pomme"), "la");
  EXPECT_EQ(sugg_les_la(p, "inconnu"), "la");
  // An initial h gets both forms, whether mute as in "homme" or aspirated as in "Hibou". The
  // capitals É, Î and Œ check that the vowel test goes beyond ASCII, and the empty word that no
  // first letter is needed.
  const struct {
    const char* word;
    const char* det;
  } cases[] = {
      {"homme", "ce|cet"}, {"Hibou", "ce|cet"}, {"arbre", "cet"}, {"Éléphant", "cet"}, {"ÎLOT", "cet"},
      {"sapin", "ce"},     {"", "ce"},          {"œil", "cet"},   {"Œuvre", "cet"},    {"yeux", "cet"},
  };
  for (const auto& c : cases) EXPECT_EQ(sugg_ce_or_cet(p, c.word), c.det) << c.word;
}

// The tag for two joined nouns is plural. Masculine prevails over feminine, an epicene word takes
// the gender of the other, and a word without readings makes the group epicene even beside the
// masculine "arbre".
TEST(DeterminerSuggestionTest, NounGroupTag) {
  ParserFixture f = words();
  const Parser& p = f.parse("x");
  EXPECT_EQ(query_names_pos(p, "arbre", "pomme"), ":N:m:p");
  EXPECT_EQ(query_names_pos(p, "pomme", "actrice"), ":N:f:p");
  EXPECT_EQ(query_names_pos(p, "pomme", "élève"), ":N:f:p");
  EXPECT_EQ(query_names_pos(p, "élève", "les"), ":N:e:p");
  EXPECT_EQ(query_names_pos(p, "arbre", "inconnu"), ":N:e:p");
}

}  // namespace
}  // namespace elvarin::grammar::functions
