/*
 * Checks irregular plurals and feminine forms, first on a small table whose codes can be followed
 * by hand, then on the compiled-in one. A word maps to an index, the index selects an entry of
 * suffix codes, and the codes are applied to the word. Look-ups by word alone use the compiled-in
 * data; those given an MfspData use that table.
 */
#include "morph/mfsp.h"

#include <gtest/gtest.h>

namespace elvarin::morph::mfsp {
namespace {

using Words = std::vector<std::string>;

// "/" parts singular from plural and "|" parts alternatives. "acteur" has index 3, so
// "3rice/3rices" cuts "eur" and gives "actrice" or "actrices".
MfspData fixture() {
  auto d = parse_data(R"({"lTagMiscPlur":["1ux","0s|2a"],"lTagFemForm":["0e/0es","0e|","0ne","3rice/3rices"],)"
                      R"("dMiscPlur":{"animal":0,"addendum":1},"dMasForm":{"grand":0,"odd":1,"lion":2,"acteur":3}})");
  EXPECT_TRUE(d) << d.error();
  return std::move(*d);
}

TEST(Mfsp, CodesApplyToTheWord) {
  const MfspData d = fixture();
  EXPECT_EQ(get_fem_form(d, "acteur", false), Words{"actrice"});
  EXPECT_EQ(get_fem_form(d, "acteur", true), Words{"actrices"});
  EXPECT_EQ(get_fem_form(d, "odd", true), (Words{"odde", ""}));  // an empty piece stays
  // The entry "0e|" loses its "|" before it is split into alternatives, which leaves "0e" and a
  // single form.
  EXPECT_EQ(get_fem_form(d, "odd", false), Words{"odde"});       // no "/": the last character goes
  // No "/": the plural is the whole entry, the singular drops its last character.
  EXPECT_EQ(get_fem_form(d, "lion", true), Words{"lionne"});
  EXPECT_EQ(get_fem_form(d, "lion", false), Words{"lionn"});
  // "0s|2a" gives "addendum" plus "s", then "addend" plus "a".
  EXPECT_EQ(get_misc_plural(d, "addendum"), (Words{"addendums", "addenda"}));
  EXPECT_TRUE(get_fem_form(d, "actrice", false).empty());
  EXPECT_TRUE(get_misc_plural(d, "animaux").empty());
}

TEST(Mfsp, ReaderAcceptsBothShapesAndRefusesBrokenOnes) {
  // The array form gives the two code lists and two word maps by position; white space after it is
  // accepted.
  auto array = parse_data(R"([["1ux"],["0e/0es"],{"animal":0},{"grand":0}] )"
                          "\n");
  ASSERT_TRUE(array) << array.error();
  EXPECT_EQ(get_misc_plural(*array, "animal"), Words{"animaux"});
  // The unknown member "autre" is skipped, and empty lists are valid as long as no word refers to
  // them.
  auto repeated_word = parse_data(R"({"lTagMiscPlur":[],"lTagFemForm":[],"dMiscPlur":{},"dMasForm":{},"autre":1})");
  EXPECT_TRUE(repeated_word);
  struct Case {
    std::string_view doc, reason;
  } cases[] = {
      {R"({"lTagMiscPlur":[],"lTagFemForm":[],"dMiscPlur":{}})", "membre manquant « dMasForm »"},
      {R"({"lTagMiscPlur":[],"lTagFemForm":[],"dMiscPlur":{"a":-1},"dMasForm":{}})", "entier positif attendu"},
      {R"({"lTagMiscPlur":[],"lTagFemForm":[],"dMiscPlur":{"a":0.5},"dMasForm":{}})", "« dMiscPlur »"},
      {R"({"lTagMiscPlur":[],"lTagFemForm":[],"dMiscPlur":{"a":0},"dMasForm":{}})", "indice 0 hors limites pour « a »"},
      {R"({"lTagMiscPlur":[1],"lTagFemForm":[],"dMiscPlur":{},"dMasForm":{}})", "« lTagMiscPlur » : texte attendu"},
      {R"({"lTagMiscPlur":[],"lTagFemForm":[],"dMiscPlur":{},"dMasForm":{}} x)", "texte après la fin du document"},
  };
  // An index is checked against its list, so even 0 is refused when the list is empty.
  for (const auto& c : cases) {
    auto d = parse_data(c.doc);
    ASSERT_FALSE(d) << c.doc;
    EXPECT_NE(d.error().find(c.reason), std::string::npos) << d.error();
  }
}

TEST(Mfsp, CompiledInTable) {
  EXPECT_TRUE(is_mas_form("acteur"));
  // Words match exactly and by their base form: a capital, a feminine or a plural finds nothing.
  EXPECT_FALSE(is_mas_form("Acteur"));
  EXPECT_FALSE(is_mas_form("actrice"));
  EXPECT_EQ(get_fem_form("acteur", false), Words{"actrice"});
  EXPECT_EQ(get_fem_form("acteur", true), Words{"actrices"});
  EXPECT_EQ(get_fem_form("beau", false), Words{"belle"});
  // One entry can hold two accepted spellings, returned in the order of the table.
  EXPECT_EQ(get_fem_form("frais", false), (Words{"fraîche", "fraiche"}));
  EXPECT_EQ(get_fem_form("frais", true), (Words{"fraîches", "fraiches"}));
  EXPECT_TRUE(get_fem_form("actrice", true).empty());
  EXPECT_TRUE(has_misc_plural("animal"));
  EXPECT_FALSE(has_misc_plural("animaux"));
  EXPECT_EQ(get_misc_plural("animal"), Words{"animaux"});
  EXPECT_EQ(get_misc_plural("cheval"), Words{"chevaux"});
  EXPECT_TRUE(get_misc_plural("maison").empty());
  EXPECT_TRUE(get_misc_plural("").empty());
}

// The irregular plurals are read apart from the feminine forms: they answer as the whole
// table does for every word of either list.
TEST(Mfsp, CompiledInPluralsAnswerAsTheWholeTable) {
  const MfspData& whole = data();
  // Without this check an empty table would let the loop below pass without comparing anything.
  ASSERT_FALSE(whole.dMiscPlur.empty());
  for (const auto& [word, index] : whole.dMiscPlur) {
    EXPECT_TRUE(has_misc_plural(word)) << word;
    EXPECT_EQ(get_misc_plural(word), get_misc_plural(whole, word)) << word;
  }
  // Covers the other direction: a word known for its feminine form must not be reported as having
  // an irregular plural unless the whole table lists one.
  for (const auto& [word, index] : whole.dMasForm) {
    EXPECT_EQ(has_misc_plural(word), whole.dMiscPlur.contains(word)) << word;
  }
}

}  // namespace
}  // namespace elvarin::morph::mfsp
