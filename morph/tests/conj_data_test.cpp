/*
 * Feeds parse_data small JSON documents and checks either the tables it builds or the French
 * reason it gives for refusing. doc() assembles a valid document whose parts a test can replace
 * one at a time, so a failure points at the part replaced. error_of and code_at turn results into
 * plain text that an expectation can compare or search.
 */
#include "morph/conj_data.h"

#include <gtest/gtest.h>

#include <string>

namespace elvarin::morph::conj {
namespace {

// A small document in the shape the generator writes.
std::string doc(
    std::string_view vtyp = R"(["1_it_q__a","0ei_____a"])",
    std::string_view tags = R"([[0,0,0,0,0,0,0,0,0,0],[1,1,1,1,1,1,1,1,1,1]])",
    std::string_view verbs = R"([["aimer",0,1],["être",1,0]])",
    std::string_view patterns = R"({":P":[{":P":""},{":P":"2ant"}],":Ip":[{":1s":""},{":1s":"1",":1p":"2ons"}]})") {
  // Patterns are the last argument, though they precede the verbs in the text, so most tests can
  // leave them at their default. In the default document "aimer" has type code 0 and tag row 1,
  // whose ten 1s select object 1 in each column.
  return std::string("{\"lVtyp\":") + std::string(vtyp) + ",\"lTags\":" + std::string(tags) +
         ",\"dPatternConj\":" + std::string(patterns) + ",\"dVerb\":" + std::string(verbs) +
         R"(,"dVerbNames":{"abattre":["abattis","abat"]}})";
}

// The text for an accepted document matches none of the expected reasons, so a wrong acceptance
// fails the search and shows in the message.
std::string error_of(const std::string& document) {
  auto d = parse_data(document);
  return d ? std::string("(accepté)") : d.error();
}

// at() throws when the column has too few objects. A missing person gives "(absent)", which stays
// distinct from a code that is present but empty.
std::string code_at(const ConjData& d, std::size_t column, std::size_t object, std::string_view person) {
  for (const auto& [p, c] : d.patterns[column].at(object))
    if (p == person) return c;
  return "(absent)";
}

TEST(ConjData, ReadsEveryMember) {
  auto d = parse_data(doc());
  ASSERT_TRUE(d) << d.error();
  EXPECT_EQ(d->vtyps, (std::vector<std::string>{"1_it_q__a", "0ei_____a"}));
  ASSERT_EQ(d->tag_rows.size(), 2u);
  EXPECT_EQ(d->tag_rows[1][9], 1);
  EXPECT_EQ(d->verb_index.at("aimer").vtyp, 0u);
  EXPECT_EQ(d->verb_index.at("aimer").tags, 1u);
  // Column 2 is ":Ip" and column 0 is ":P": positions are fixed by the tense, not by the order of
  // keys in the document.
  EXPECT_EQ(code_at(*d, 2, 1, ":1p"), "2ons");
  EXPECT_EQ(code_at(*d, 0, 1, ":P"), "2ant");
  EXPECT_EQ(d->verb_names.at("abattre"), (std::vector<std::string>{"abattis", "abat"}));
}

TEST(ConjData, MissingTenseKeyLeavesItsColumnEmpty) {
  auto d = parse_data(doc());
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->patterns[1].empty());  // ":Q" absent
  EXPECT_TRUE(d->patterns[9].empty());  // ":E" absent
  EXPECT_EQ(d->patterns[2].size(), 2u);
}

// The tree reader takes over for the shapes the fast reader does not expect; both must
// give the same table.
TEST(ConjData, OtherValidShapesGiveTheSameTable) {
  // The array form gives the five members by position, without their names.
  const std::string array_form =
      std::string(R"([["1_it_q__a","0ei_____a"],[[0,0,0,0,0,0,0,0,0,0],[1,1,1,1,1,1,1,1,1,1]],)") +
      R"({":P":[{":P":""},{":P":"2ant"}],":Ip":[{":1s":""},{":1s":"1",":1p":"2ons"}]},)" +
      R"([["aimer",0,1],["être",1,0]],{"abattre":["abattis","abat"]}])";
  std::string with_unknown = doc();
  // Position 1 is just after the opening brace, so the unknown member comes first and its nested
  // value must be skipped whole.
  with_unknown.insert(1, R"("version":{"x":[1,{"y":null}]},)");
  std::string unknown_tense = doc();
  // The first match is the brace that opens dPatternConj. The unknown tense holds a number where
  // an object is usual, which must not matter since the column is ignored.
  unknown_tense.replace(unknown_tense.find("{\":P\""), 1, "{\":Zz\":[1],");
  const auto reference = parse_data(doc());
  ASSERT_TRUE(reference);
  for (const std::string& variant : {array_form, with_unknown, unknown_tense, doc() + "\n\r\t "}) {
    auto d = parse_data(variant);
    ASSERT_TRUE(d) << variant << " : " << d.error();
    EXPECT_EQ(d->vtyps, reference->vtyps);
    EXPECT_EQ(d->tag_rows, reference->tag_rows);
    EXPECT_EQ(d->verb_names, reference->verb_names);
    EXPECT_EQ(d->verb_index.size(), reference->verb_index.size());
    EXPECT_EQ(d->verb_index.at("être").tags, 0u);
    for (std::size_t c = 0; c < kTenseColumns; ++c) ASSERT_EQ(d->patterns[c].size(), reference->patterns[c].size());
    EXPECT_EQ(code_at(*d, 2, 1, ":1p"), "2ons");
  }
}

// Repeated verbs are list entries, so the second replaces the first and type code 1 is kept; a
// repeated member name is refused instead, as the cases below show.
TEST(ConjData, LaterEntryOfAnInfinitiveWins) {
  auto d = parse_data(doc(R"(["1_it_q__a","0ei_____a"])", R"([[0,0,0,0,0,0,0,0,0,0],[1,1,1,1,1,1,1,1,1,1]])",
                          R"([["aimer",0,1],["aimer",1,0]])"));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->verb_index.at("aimer").vtyp, 1u);
}

TEST(ConjData, RefusesBrokenDocumentsWithAFrenchReason) {
  // Each document breaks one rule, often by the smallest step: 65536 is one above the largest
  // 16-bit value, index 1 is out of range when the list has one element, and "/" is the character
  // just before "0". The repeated "1s" shows that names which are not usual persons are checked
  // for duplicates too.
  struct Case {
    std::string document;
    std::string reason;
  } cases[] = {
      {doc() + "x", "texte après la fin du document"},
      {"", "fin de texte inattendue"},
      {R"({"lVtyp":[],"lTags":[],"dPatternConj":{},"dVerb":[]})", "membre manquant « dVerbNames »"},
      {R"({"lVtyp":[],"lVtyp":[],"lTags":[],"dPatternConj":{},"dVerb":[],"dVerbNames":{}})",
       "membre en double « lVtyp »"},
      {doc(R"(["1_it_q__a"])", R"([[0,0,0,0,0,0,0,0,0]])", "[]"), "ligne de 9 nombres au lieu de 10"},
      {doc(R"(["1_it_q__a"])", R"([[0,0,0,0,0,0,0,0,0,65536]])", "[]"), "nombre trop grand"},
      {doc(R"(["1_it_q__a"])", R"([[0,0,0,0,0,0,0,0,0,-1]])", "[]"), "entier positif attendu"},
      {doc(R"(["1_it_q__a"])", R"([[0,0,0,0,0,0,0,0,0,1.0]])", "[]"), "« lTags »"},
      {doc(R"(["1_it_q__a"])", R"([[0,0,0,0,0,0,0,0,0,0]])", R"([["aimer",0]])"), "entrée de 2 valeurs au lieu de 3"},
      {doc(R"(["1_it_q__a"])", R"([[0,0,0,0,0,0,0,0,0,0]])", R"([["aimer",1,0]])"),
       "indice hors limites pour « aimer »"},
      {doc(R"(["1_it_q__a"])", R"([[0,0,0,0,0,0,0,0,0,0]])", R"([["aimer",0,1]])"),
       "indice hors limites pour « aimer »"},
      {doc(R"(["1_it_q_a"])", R"([[0,0,0,0,0,0,0,0,0,0]])", "[]"), "code de type « 1_it_q_a » invalide"},
      {doc(R"([7])"), "« lVtyp » : texte attendu"},
      {doc(R"(["1_it_q__a"])", R"([[0,0,0,0,0,0,0,0,0,0]])", "[]", R"({":Ip":[{":1s":"/x"}]})"),
       "code de suffixe invalide « /x »"},
      {doc(R"(["1_it_q__a"])", R"([[0,0,0,0,0,0,0,0,0,0]])", "[]", R"({":Ip":[{":1s":1}]})"),
       "« :Ip » : texte attendu"},
      {doc(R"(["1_it_q__a"])", R"([[0,0,0,0,0,0,0,0,0,0]])", "[]", R"({":Ip":[{":1s":"","1s":"","1s":""}]})"),
       "membre en double « 1s »"},
      {"[" + std::string(200, '[') + std::string(200, ']') + "]", "imbrication trop profonde"},
  };
  // The reason is searched for within the message, which may say more around it.
  for (const auto& c : cases)
    EXPECT_NE(error_of(c.document).find(c.reason), std::string::npos) << c.document << "\n" << error_of(c.document);
}

// The line break puts the stray comma on the second line, so lines are counted from 1.
TEST(ConjData, SyntaxErrorsNameLineAndColumn) {
  EXPECT_NE(error_of("{\n \"lVtyp\": [,]}").find("à la ligne 2"), std::string::npos);
}

}  // namespace
}  // namespace elvarin::morph::conj
