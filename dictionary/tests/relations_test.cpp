/*
 * Checks how Dictionary::relations gathers related words into groups for one kind of relation,
 * such as "syn" or "ant". Groups from the entries come first, and for synonyms the thesaurus
 * groups follow. The short builders w, wiki and thes write the expected groups, and ElementsAre
 * compares them in order. The failure tests open their own patched databases and check that damage
 * empties the affected answer while other queries keep working.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dictionary/dictionary.h"
#include "dictionary/tests/database.h"

namespace elvarin::dictionary {
namespace {

using ::testing::ElementsAre;
using testing::FixtureTest;
using ::testing::IsEmpty;
using testing::open_patched;
using testing::TempDir;

RelatedWord w(std::string word, std::vector<std::string> labels = {}) { return {std::move(word), std::move(labels)}; }

// A group from the entries; a label of nullopt stands for relations without a sense label.
RelatedGroup wiki(std::string pos, std::optional<std::string> label, std::vector<RelatedWord> words) {
  return {std::move(pos), std::move(label), std::move(words), "Wiktionnaire"};
}

// Thesaurus groups carry no label, so none can be passed.
RelatedGroup thes(std::string pos, std::vector<RelatedWord> words) {
  return {std::move(pos), std::nullopt, std::move(words), "Thésaurus"};
}

class Relations : public FixtureTest {};

// The word "destrier" appears twice because its labels differ, and nothing merges the two. The
// last group is empty: a thesaurus row without synonyms still gives its group.
TEST_F(Relations, GroupsByLabelInOrderOfFirstAppearanceThenThesaurus) {
  EXPECT_THAT(db().relations("cheval", "syn"),
              ElementsAre(wiki("nom commun", std::nullopt, {w("équidé"), w("canasson", {"familier"})}),
                          wiki("nom commun", "Animal", {w("destrier", {"littéraire", "vieilli"}), w("destrier")}),
                          thes("nom", {w("équidé"), w("monture")}), thes("nom", {})));
}

TEST_F(Relations, OtherKindsNeverReadTheThesaurus) {
  EXPECT_THAT(db().relations("cheval", "ant"), ElementsAre(wiki("nom commun", "Animal", {w("âne")})));
  EXPECT_THAT(db().relations("cheval", "hyper"), ElementsAre(wiki("nom commun", std::nullopt, {w("animal")})));
  // The kind is compared with its case, so "SYN" is unknown and gives an empty result instead of
  // an error.
  EXPECT_THAT(db().relations("cheval", "SYN"), IsEmpty());
}

// Both entries label their group "Saison", yet each keeps its own, under its own part of speech.
TEST_F(Relations, GroupsAreNeverMergedAcrossEntries) {
  EXPECT_THAT(db().relations("été", "ant"), ElementsAre(wiki("nom commun", "Saison", {w("hiver")}),
                                                        wiki("forme de verbe", "Saison", {w("non-être")})));
}

// The fallback to lower case applies only when the typed spelling has no entries. "Rose" has one,
// so the synonyms of "rose" are not mixed in.
TEST_F(Relations, CapitalisedWordWithEntriesOfItsOwnKeepsToThem) {
  EXPECT_THAT(db().relations("Rose", "syn"), ElementsAre(wiki("prénom", std::nullopt, {w("Rosalie")})));
  EXPECT_THAT(db().relations("rose", "syn"), ElementsAre(wiki("nom commun", std::nullopt, {w("églantine")})));
}

TEST_F(Relations, InflectedFormUsesItsLemmasEntries) {
  // avions has thesaurus rows of its own: the lemma avion's rows are not added.
  EXPECT_THAT(db().relations("avions", "syn"),
              ElementsAre(wiki("nom commun", std::nullopt, {w("aéroplane")}), thes("forme", {w("volons")})));
  // chantait has none: the thesaurus rows of its lemma follow.
  EXPECT_THAT(db().relations("chantait", "syn"), ElementsAre(wiki("verbe", std::nullopt, {w("chantonner")}),
                                                             thes("verbe", {w("fredonner"), w("entonner")})));
}

TEST_F(Relations, UnknownOrBlankWordsGiveNothing) {
  EXPECT_THAT(db().relations("inconnu", "syn"), IsEmpty());
  EXPECT_THAT(db().relations("  ", "syn"), IsEmpty());
}

TEST(RelationsFailures, MissingThesaurusEmptiesSynonymsOnly) {
  TempDir dir;
  auto d = open_patched(dir, "DROP TABLE thesaurus;");
  ASSERT_TRUE(d);
  // The groups from the entries are lost too: a partial list of synonyms is not returned when the
  // thesaurus cannot be read. Antonyms do not touch that table and survive.
  EXPECT_THAT(d->relations("cheval", "syn"), IsEmpty());
  EXPECT_THAT(d->relations("cheval", "ant"), ElementsAre(wiki("nom commun", "Animal", {w("âne")})));
  EXPECT_EQ(d->lookup("cheval").size(), 1u);
}

TEST(RelationsFailures, WrongStorageClassesEmptyTheResult) {
  // The kind next to each patch is the one whose query reads the damaged row. The last patch hits
  // the variants of the entry, which do not appear in any group, but a bad entry still empties the
  // answer.
  const std::pair<const char*, const char*> cases[] = {
      {"UPDATE relations SET word = NULL WHERE id = 3;", "syn"},
      {"UPDATE relations SET labels = 3 WHERE id = 1;", "syn"},
      {"UPDATE relations SET sense_label = 3 WHERE id = 5;", "ant"},
      {"UPDATE thesaurus SET pos = NULL WHERE id = 2;", "syn"},
      {"UPDATE thesaurus SET synonyms = X'41' WHERE id = 1;", "syn"},
      {"UPDATE entries SET variants = 7 WHERE id = 1;", "ant"},
  };
  for (const auto& [patch, kind] : cases) {
    TempDir dir;
    auto d = open_patched(dir, patch);
    ASSERT_TRUE(d);
    EXPECT_THAT(d->relations("cheval", kind), IsEmpty()) << patch;
    // The same open dictionary must still answer for a word whose rows are intact.
    EXPECT_FALSE(d->relations("rose", "syn").empty()) << "after " << patch;
  }
}

}  // namespace
}  // namespace elvarin::dictionary
