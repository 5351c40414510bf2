/*
 * Checks the analysis of forms, the word tests, prefixes, completion, provenance and the word
 * lists held in memory. The Forms tests read one shared database, while each failure test opens
 * its own copy with a patch that spoils a row or drops a table. The failure tests pin down how far
 * one bad value reaches: some calls then answer empty or false, others only skip the row. The last
 * tests build their word lists directly and need no database.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dictionary/dictionary.h"
#include "dictionary/lexicon.h"
#include "dictionary/tests/database.h"

namespace elvarin::dictionary {
namespace {

using ::testing::ElementsAre;
using testing::FixtureTest;
using ::testing::IsEmpty;
using testing::open_patched;
using testing::TempDir;

constexpr const char* kPlural = "nom masculin pluriel";
constexpr const char* kFirstPlural = "verbe, indicatif présent, 1re personne du pluriel";

// Gives the suite its name; the shared database is opened once before its first test and closed
// after its last.
class Forms : public FixtureTest {};

TEST_F(Forms, AnalysesRankedBySourceThenFrequencyWithoutDuplicates) {
  // ElementsAre checks the order too. The two verbs share one label and still count as separate
  // analyses, because their lemmas differ.
  EXPECT_THAT(db().analyze_form("avions"),
              ElementsAre(FormAnalysis{"avions", "avionner", kFirstPlural},
                          FormAnalysis{"avions", "avoir", kFirstPlural}, FormAnalysis{"avions", "avion", kPlural}));
}

TEST_F(Forms, LowerCaseSpellingIsTriedAfterTheTypedOne) {
  // The analysis carries the spelling that matched, chantait, not the one typed.
  EXPECT_THAT(db().analyze_form("Chantait"),
              ElementsAre(FormAnalysis{"chantait", "chanter", "verbe, indicatif imparfait, 3e personne du singulier"}));
  // Blanks around the word are dropped before the look-up.
  EXPECT_THAT(db().analyze_form(" cheval "), ElementsAre(FormAnalysis{"cheval", "cheval", "nom masculin singulier"}));
}

TEST_F(Forms, NothingForUnknownOrBlankWords) {
  EXPECT_THAT(db().analyze_form("inconnu"), IsEmpty());
  EXPECT_THAT(db().analyze_form(""), IsEmpty());
  EXPECT_THAT(db().analyze_form(" \t"), IsEmpty());
}

TEST_F(Forms, ProperNouns) {
  // Either apostrophe is accepted, but case counts: Rose is a proper noun here, while rose and
  // SAINT-JEAN are not.
  for (const char* word : {"Saint-Jean", "Dupont", "Rose", "l'Isle", "l’Isle"})
    EXPECT_TRUE(db().is_proper_noun(word)) << word;
  for (const char* word : {"cheval", "rose", "saint-jean", "SAINT-JEAN", "", "inconnu"})
    EXPECT_FALSE(db().is_proper_noun(word)) << word;
}

// This test is stricter than the others: Cheval is refused although analyze_form tries lower case,
// and aujourd'hui passes only with the typographic apostrophe.
TEST_F(Forms, Attestation) {
  for (const char* word : {"cheval", "chantait", "avions", "aujourd’hui"})
    EXPECT_TRUE(db().is_attested_word(word)) << word;
  // Variants, errors, proper nouns, prefixes, entries without senses, other spellings.
  for (const char* word : {"clef", "trema", "ortografe", "bizare", "Saint-Jean", "Rose", "anti-", "vide", "Cheval",
                           "aujourd'hui", "inconnu", ""})
    EXPECT_FALSE(db().is_attested_word(word)) << word;
}

TEST_F(Forms, PrefixesWithoutHyphensLongestFirst) {
  // hyper and inter have five bytes, anti and néo four: ties keep the database's order.
  EXPECT_THAT(db().prefixes(), ElementsAre("hyper", "inter", "anti", "néo"));
}

TEST_F(Forms, SearchCompletesByKeyMostFrequentFirst) {
  EXPECT_THAT(db().search("che", 60), ElementsAre("cheval", "chevaux"));
  EXPECT_THAT(db().search("CHE", 1), ElementsAre("cheval"));
  // Matching goes by word key, so case, accents and outer blanks do not matter, and the stored
  // spelling comes back.
  EXPECT_THAT(db().search(" ETE ", 60), ElementsAre("été"));
  EXPECT_THAT(db().search("aujourd'h", 5), ElementsAre("aujourd’hui"));
  EXPECT_THAT(db().search("che", 0), IsEmpty());
  EXPECT_THAT(db().search("  ", 60), IsEmpty());
}

TEST_F(Forms, ProvenanceInIdOrder) {
  const auto rows = db().provenance();
  // ASSERT stops the test here, since the lines below would read past the end of a shorter list.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (Provenance{"Définitions", "Wiktionnaire", "extrait", "2026-01-10", "CC BY-SA 4.0",
                                 "https://fr.wiktionary.org/", "cd34"}));
  EXPECT_EQ(rows[1].component, "Formes fléchies");
}

TEST(FormsFailures, AnalysesAreEmptyOnAnyError) {
  // Each patch breaks a different read: a source that is not a number, a missing label, a
  // fractional frequency, a missing table. The first touches only the avoir row, yet the other two
  // analyses must go as well.
  for (const char* patch : {"UPDATE forms SET source = 'x' WHERE form = 'avions' AND lemma = 'avoir';",
                            "UPDATE form_tags SET description = NULL WHERE id = 7;",
                            "UPDATE entries SET freq = 1.5 WHERE word = 'avion';", "DROP TABLE form_tags;"}) {
    TempDir dir;
    auto d = open_patched(dir, patch);
    ASSERT_TRUE(d);
    EXPECT_THAT(d->analyze_form("avions"), IsEmpty()) << patch;
    // An ordinary error must not put the connection out of use, as running past the time budget
    // does.
    EXPECT_EQ(d->lookup("cheval").size(), 1u) << "after " << patch;
  }
}

TEST(FormsFailures, TypedSpellingWithRowsStopsTheSearch) {
  TempDir dir;
  // The typed spelling now has a row of its own, so lower-case chevaux is not tried and adds
  // nothing to the answer.
  auto d = open_patched(dir, "INSERT INTO forms VALUES ('Chevaux', 'Chevaux', 1, 5);");
  ASSERT_TRUE(d);
  EXPECT_THAT(d->analyze_form("Chevaux"), ElementsAre(FormAnalysis{"Chevaux", "Chevaux", "nom masculin singulier"}));
}

TEST(FormsFailures, WordTestsAreFalseOnErrors) {
  TempDir dir;
  auto d = open_patched(dir, "DROP TABLE forms;");
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->is_attested_word("cheval"));  // the lemma statement cannot be prepared
  // Proper nouns are found without the forms table, so its loss does not affect them.
  EXPECT_TRUE(d->is_proper_noun("Dupont"));
  TempDir dir2;
  auto d2 = open_patched(dir2, "UPDATE forms SET lemma = 3 WHERE form = 'chantait';");
  ASSERT_TRUE(d2);
  EXPECT_FALSE(d2->is_attested_word("chantait"));
  // Only the rows of chantait were changed, so other words keep their answer.
  EXPECT_TRUE(d2->is_attested_word("cheval"));
}

TEST(FormsFailures, NullLabelsNeverAttest) {
  TempDir dir;
  auto d = open_patched(dir, "UPDATE senses SET labels = NULL WHERE entry_id = 12;");
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->is_attested_word("chanter"));
  // An inflected form is attested through its lemma, so it falls together with chanter.
  EXPECT_FALSE(d->is_attested_word("chantait"));
}

TEST(FormsFailures, PrefixRowsThatAreNotTextAreSkipped) {
  TempDir dir;
  // The cast leaves the same bytes but stores them as BLOB, which a strict text read refuses.
  // Unlike analyze_form, prefixes() drops that row and keeps the others.
  auto d = open_patched(dir, "UPDATE entries SET word = CAST('anti-' AS BLOB) WHERE id = 20;");
  ASSERT_TRUE(d);
  EXPECT_THAT(d->prefixes(), ElementsAre("hyper", "inter", "néo"));
  TempDir dir2;
  auto d2 = open_patched(dir2, "DROP TABLE entries;");
  ASSERT_TRUE(d2);
  EXPECT_THAT(d2->prefixes(), IsEmpty());
  EXPECT_FALSE(d2->is_proper_noun("Dupont"));
  EXPECT_THAT(d2->search("che", 10), IsEmpty());
}

// A prefix of thousands of entries walks the frequency index when the database has it; the
// words and their order are those of the grouped query of a database without it.
TEST(Completions, AWideRangeWalksTheFrequencyIndexInTheSameOrder) {
  std::string rows = "INSERT INTO entries(id, word, pos_title, freq) VALUES ";
  for (int i = 0; i < 3000; ++i) {
    // Every third entry has no frequency; ties are frequent; some words come twice, once
    // without frequency and once with one.
    const std::string freq = i % 3 == 0 ? "NULL" : std::to_string((i * 7919) % 50);
    // For i = 7 the word is pa6 again: row 6 has no frequency and row 7 has 55433 % 50 = 33. For i
    // = 0 the word is pa-1, which nothing repeats, so of the 429 multiples of 7 below 3000 only
    // 428 make a repeat.
    const int word = i % 7 == 0 ? i - 1 : i;
    rows += (i ? ", (" : "(") + std::to_string(1000 + i) + ", 'pa" + std::to_string(word) + "', 'Nom commun', " + freq +
            ")";
  }
  // The keys are filled by the SQL function key(), which exists only while the file is being
  // written.
  rows += "; UPDATE entries SET word_key = key(word) WHERE id >= 1000;";
  TempDir plain_dir, indexed_dir;
  auto plain = open_patched(plain_dir, rows);
  // The index is the only difference between the two databases, so a differing answer can come
  // only from the way the rows are walked.
  auto indexed =
      open_patched(indexed_dir, rows + "CREATE INDEX entries_by_freq ON entries(freq DESC, word_key, word);");
  ASSERT_TRUE(plain && indexed);
  // Of the 2572 words, 1857 have a frequency. A limit of 1700 stops among them, while 2600 and
  // 5000 also need the 715 words without one, down to the last.
  for (const std::uint32_t limit : {1u, 60u, 1700u, 2600u, 5000u}) {
    const auto expected = plain->search("pa", limit);
    EXPECT_EQ(expected.size(), std::min<std::size_t>(limit, 2572)) << limit;  // 3000 less 428 repeats
    // PA has the same key as pa, so case must not change the answer.
    EXPECT_EQ(indexed->search("PA", limit), expected) << limit;
  }
  // Narrow ranges keep the grouped query.
  EXPECT_EQ(indexed->search("pa12", 60), plain->search("pa12", 60));
  EXPECT_THAT(indexed->search("che", 60), ElementsAre("cheval", "chevaux"));
}

// The first two patches spoil one row each, and the other row must disappear with it; the last two
// leave no rows or no table.
TEST(ProvenanceFailures, OneNullMakesTheListEmpty) {
  for (const char* patch :
       {"UPDATE provenance SET sha256 = NULL WHERE id = 2;", "UPDATE provenance SET url = 0 WHERE id = 1;",
        "DELETE FROM provenance;", "DROP TABLE provenance;"}) {
    TempDir dir;
    auto d = open_patched(dir, patch);
    ASSERT_TRUE(d);
    EXPECT_THAT(d->provenance(), IsEmpty()) << patch;
  }
}

TEST(SortedWords, BinarySearchOverTheLayout) {
  using lexicon::SortedWords;
  // Without offsets, or with a single one, the list holds no word, so even the empty word is not
  // found.
  EXPECT_FALSE((SortedWords{"", {}}).contains(""));
  EXPECT_FALSE((SortedWords{"", {0}}).contains(""));
  // Each word ends in a NUL, and the offsets give the starts and then the end: abc at 0, de at 4,
  // end at 7. The length 7 is passed because the string would otherwise stop at the first NUL.
  const SortedWords hand{std::string("abc\0de\0", 7), {0, 4, 7}};
  EXPECT_TRUE(hand.contains("abc"));
  EXPECT_TRUE(hand.contains("de"));
  EXPECT_FALSE(hand.contains("ab"));
  EXPECT_FALSE(hand.contains("d"));
  // from_words takes words in any order and with repeats. Neither a beginning such as cha nor a
  // longer word such as chatons may match.
  const auto list = SortedWords::from_words({"été", "Zoé", "avoir", "été", "chat", "chaton", "zèbre"});
  for (const char* word : {"Zoé", "avoir", "chat", "chaton", "zèbre", "été"}) EXPECT_TRUE(list.contains(word)) << word;
  for (const char* word : {"cha", "chatons", "", "ete", "zoé"}) EXPECT_FALSE(list.contains(word)) << word;
}

// The list holds only the typographic spelling, so the typed apostrophe must be converted to find
// it; case is still compared exactly.
TEST(LexiconProperNouns, TriesTheApostropheSpellings) {
  lexicon::Lexicon lex;
  lex.proper_nouns = lexicon::SortedWords::from_words({"l’Isle", "Québec"});
  EXPECT_TRUE(lex.is_proper_noun("l'Isle"));
  EXPECT_TRUE(lex.is_proper_noun("Québec"));
  EXPECT_FALSE(lex.is_proper_noun("québec"));
}

}  // namespace
}  // namespace elvarin::dictionary
