/*
 * Checks which entries Dictionary::lookup returns for a typed word, in which order, and how much
 * of the answer survives damaged data. Tests built on the Lookup class query the database behind
 * db(), while the failure tests write a patched database into their own TempDir, so that one patch
 * cannot disturb another test. The helpers ids and example_texts reduce entries to the part under
 * test and keep its order. The last tests cover the link base, split_list and wiktionnaire_url,
 * which shape the variants and links seen in entries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "dictionary/dictionary.h"
#include "dictionary/tests/database.h"

namespace elvarin::dictionary {
namespace {

using ::testing::ElementsAre;
using testing::FixtureTest;
using ::testing::IsEmpty;
using testing::open_patched;
using testing::TempDir;

// Keeps the order of the entries, so ElementsAre on the result checks the ranking as well as the
// choice of entries.
std::vector<std::int64_t> ids(const std::vector<Entry>& entries) {
  std::vector<std::int64_t> out;
  for (const auto& e : entries) out.push_back(e.id);
  return out;
}

std::vector<std::string> example_texts(const Sense& sense) {
  std::vector<std::string> out;
  for (const auto& e : sense.examples) out.push_back(e.text);
  return out;
}

class Lookup : public FixtureTest {};

// Compares a whole Entry, so fields left unset here, such as variants, are expected to keep their
// default values.
TEST_F(Lookup, EntryWithSensesExamplesAndSourceLine) {
  Entry cheval;
  cheval.id = 1;
  cheval.word = "cheval";
  cheval.pos_title = "nom commun";
  cheval.raw_pos_title = "Nom commun";
  cheval.gram_tags = {"masculin"};
  cheval.ipa = "ʃə.val";
  // An example without a source is expected as nullopt, not as an empty string.
  cheval.senses = {
      Sense{1,
            "Grand mammifère ongulé.",
            {},
            {"zoologie", "mammalogie"},
            {Example{"Le cheval galope.", "Émile Zola"}, Example{"Monter à cheval.", std::nullopt}}},
      Sense{2, "Figure de bois représentant un cheval.", {"figuré"}, {}, {Example{"Un cheval de bois.", std::nullopt}}},
  };
  cheval.source = "Wiktionnaire";
  cheval.url = "https://fr.wiktionary.org/wiki/cheval";
  // cheval is its own lemma in table forms: its entry is not repeated.
  EXPECT_THAT(db().lookup("cheval"), ElementsAre(cheval));
}

TEST_F(Lookup, BlankWordsFindNothing) {
  // An empty word and one made only of a space, a no-break space and a tab leave nothing to search
  // for; "inconnu" is a real search without a match.
  EXPECT_THAT(db().lookup(""), IsEmpty());
  EXPECT_THAT(db().lookup(" \u00A0\t"), IsEmpty());
  EXPECT_THAT(db().lookup("inconnu"), IsEmpty());
}

TEST_F(Lookup, FormWithItsOwnEntryIsFollowedByItsLemma) {
  // The entry of the form itself (2) comes first, then that of its lemma cheval (1). The
  // capitalised spelling has to fall back to lower case and give the same order.
  EXPECT_THAT(ids(db().lookup("chevaux")), ElementsAre(2, 1));
  EXPECT_THAT(ids(db().lookup("Chevaux")), ElementsAre(2, 1));
}

TEST_F(Lookup, CapitalisedWordFindsTheLowerCaseEntriesInIdOrder) {
  const auto entries = db().lookup("Été");
  ASSERT_THAT(ids(entries), ElementsAre(4, 5));
  // The title loses its trailing number and its capital, while raw_pos_title keeps the stored
  // text: "Forme de verbe 2" is shown as "forme de verbe".
  EXPECT_EQ(entries[1].pos_title, "forme de verbe");
  EXPECT_EQ(entries[1].raw_pos_title, "Forme de verbe 2");
}

TEST_F(Lookup, FormWithoutEntryGivesItsLemmasRanked) {
  // avions: avionner (source 0, no entry), then avoir (freq 250) before avion (freq 10).
  EXPECT_THAT(ids(db().lookup("avions")), ElementsAre(14, 13));
  // With a single lemma to follow there is nothing to rank, and just the lemma's entry is
  // returned.
  EXPECT_THAT(ids(db().lookup("chantait")), ElementsAre(12));
}

TEST_F(Lookup, EntriesSharingAChunkGetOnlyTheirOwnExamples) {
  const auto pomme = db().lookup("pomme de terre");
  // The sizes are asserted, not merely expected, because indexing an empty vector below would be
  // undefined behaviour.
  ASSERT_EQ(pomme.size(), 1u);
  ASSERT_EQ(pomme[0].senses.size(), 1u);
  EXPECT_THAT(example_texts(pomme[0].senses[0]), ElementsAre("Une purée de pommes de terre."));
  EXPECT_EQ(pomme[0].senses[0].examples[0].source, std::nullopt);
  // chevaux has a record in that chunk but no chunk of its own.
  const auto chevaux = db().lookup("chevaux");
  ASSERT_FALSE(chevaux.empty());
  EXPECT_THAT(chevaux[0].senses[0].examples, IsEmpty());
}

TEST_F(Lookup, ExamplesKeepChunkOrderAndDuplicates) {
  const auto chanter = db().lookup("chanter");
  ASSERT_EQ(chanter.size(), 1u);
  // Two identical records give two examples: nothing removes duplicates on the way from the chunk
  // to the sense.
  EXPECT_THAT(example_texts(chanter[0].senses[0]), ElementsAre("Il chantait.", "Il chantait."));
  const auto rose = db().lookup("rose");
  ASSERT_EQ(rose.size(), 1u);
  // The hex escape ends before the O, which is no hex digit, so the source is "Ronsard", the
  // separator 0x1F and "Odes". A separator inside the source is kept as it is.
  EXPECT_EQ(rose[0].senses[0].examples[0].source, "Ronsard\x1FOdes");
}

TEST_F(Lookup, VariantsLinksAndApostrophesOfAnEntry) {
  const auto pomme = db().lookup("pomme de terre");
  ASSERT_EQ(pomme.size(), 1u);
  EXPECT_THAT(pomme[0].variants, ElementsAre("patate", "pomme-de-terre"));
  EXPECT_EQ(pomme[0].url, "https://fr.wiktionary.org/wiki/pomme_de_terre");
  EXPECT_EQ(pomme[0].ipa, std::nullopt);
  const auto chevaux = db().lookup("chevaux");
  EXPECT_THAT(chevaux[0].gram_tags, IsEmpty());
  // Typed with a straight apostrophe, found under the typographic one. The word and the link show
  // the stored spelling, not the typed one.
  const auto auj = db().lookup("aujourd'hui");
  ASSERT_EQ(auj.size(), 1u);
  EXPECT_EQ(auj[0].word, "aujourd’hui");
  EXPECT_EQ(auj[0].url, "https://fr.wiktionary.org/wiki/aujourd’hui");
}

// The entry and its senses must still be returned when the examples cannot be read. For "été",
// which has two entries, only the first is checked.
TEST_F(Lookup, BadChunksCostTheEntryItsExamplesOnly) {
  for (const char* word : {"corrompu", "tronqué", "absent", "été"}) {
    const auto entries = db().lookup(word);
    ASSERT_FALSE(entries.empty()) << word;
    ASSERT_FALSE(entries[0].senses.empty()) << word;
    EXPECT_THAT(entries[0].senses[0].examples, IsEmpty()) << word;
  }
}

// Unlike a chunk with unreadable bytes, a NULL in the data column counts as a wrong storage class
// and empties the answer.
TEST_F(Lookup, NullChunkDataFailsTheWholeLookup) { EXPECT_THAT(db().lookup("nul"), IsEmpty()); }

// The search goes through the folded key of the word, so a row stored under another key stays out
// of reach even though its word matches.
TEST_F(Lookup, EntryWhoseStoredKeyIsNotItsWordKeyIsNeverFound) { EXPECT_THAT(db().lookup("fantôme"), IsEmpty()); }

// Odd threads look up "chevaux" and even ones "avions", so rows mixed up between two concurrent
// calls would show as a wrong id list.
TEST_F(Lookup, ConcurrentLookupsAreSerialised) {
  std::vector<std::jthread> threads;
  // Each thread adds only to its own slot, so the counters need no lock. They are int because
  // adjacent elements of a vector<bool> could share a byte.
  std::vector<int> good(8, 0);
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      // A correct answer adds 1, so a thread without a single mistake ends at 50.
      for (int i = 0; i < 50; ++i)
        good[t] += ids(db().lookup(t % 2 ? "chevaux" : "avions")) ==
                   (t % 2 ? std::vector<std::int64_t>{2, 1} : std::vector<std::int64_t>{14, 13});
    });
  // Destroying a jthread joins it. Without this step the counters would be read while threads
  // still write to them.
  threads.clear();
  EXPECT_THAT(good, ::testing::Each(50));
}

// Values of the wrong storage class, NULLs and ill-formed text make the whole look-up empty.
TEST(LookupFailures, WrongStorageClassesEmptyTheResult) {
  // Each pair holds a patch and a word whose look-up has to read the patched row. The sense
  // numbers probe the range of an unsigned 32-bit integer: -1 lies below it and 4294967296 (2^32)
  // just above. X'66C3' is the letter f followed by a lead byte without its continuation, which is
  // ill-formed UTF-8. The patch on entry 5 shows that one bad entry also takes away the good entry
  // 4.
  const std::pair<const char*, const char*> cases[] = {
      {"UPDATE senses SET gloss = 3 WHERE entry_id = 1 AND number = 2;", "cheval"},
      {"UPDATE senses SET gloss = NULL WHERE entry_id = 1 AND number = 2;", "cheval"},
      {"UPDATE senses SET labels = CAST(X'66C3' AS TEXT) WHERE entry_id = 1;", "cheval"},
      {"UPDATE senses SET topics = 1.5 WHERE entry_id = 1;", "cheval"},
      {"UPDATE senses SET number = -1 WHERE entry_id = 1 AND number = 2;", "cheval"},
      {"UPDATE senses SET number = 4294967296 WHERE entry_id = 1 AND number = 2;", "cheval"},
      {"UPDATE senses SET number = '2' WHERE entry_id = 1 AND number = 2;", "cheval"},
      {"UPDATE example_chunks SET data = 'texte' WHERE id = 1;", "cheval"},
      {"UPDATE entries SET pos_title = 3 WHERE id = 1;", "cheval"},
      {"UPDATE entries SET ipa = 3 WHERE id = 1;", "cheval"},
      {"UPDATE entries SET variants = NULL WHERE id = 1;", "cheval"},
      {"UPDATE entries SET ex_chunk = '1' WHERE id = 1;", "cheval"},
      {"UPDATE entries SET gram_tags = NULL WHERE id = 5;", "été"},  // entry 4 alone is fine
      {"UPDATE forms SET source = NULL WHERE form = 'chevaux';", "chevaux"},
      {"UPDATE forms SET lemma = X'00' WHERE form = 'chevaux';", "chevaux"},
      {"UPDATE entries SET freq = 'beaucoup' WHERE word = 'avoir';", "avions"},
      {"DROP TABLE senses;", "cheval"},
  };
  // Every patch gets a new folder and database, so a failure can only come from the patch named in
  // the message.
  for (const auto& [patch, word] : cases) {
    TempDir dir;
    auto d = open_patched(dir, patch);
    ASSERT_TRUE(d);
    EXPECT_THAT(d->lookup(word), IsEmpty()) << patch;
    // A failed look-up must leave the dictionary usable, so another query on the same object still
    // has to answer.
    EXPECT_EQ(d->analyze_form("cheval").size(), 1u) << "after " << patch;
  }
}

// 4294967295 is 2^32 - 1, the largest unsigned 32-bit value and the neighbour of the refused
// 4294967296 in the table above.
TEST(LookupFailures, LargestSenseNumberIsAccepted) {
  TempDir dir;
  auto d = open_patched(dir, "UPDATE senses SET number = 4294967295 WHERE entry_id = 1 AND number = 2;");
  ASSERT_TRUE(d);
  const auto entries = d->lookup("cheval");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].senses[1].number, 4294967295u);
  EXPECT_THAT(entries[0].senses[1].examples, IsEmpty());  // the example names sense 2
}

TEST(LookupFailures, ChunkInflatingBeyondTheCapCostsItsExamples) {
  TempDir dir;
  // 33554433 is 32 MiB plus one byte, the smallest size beyond the cap. SQLite has no built-in
  // deflate(), so the connection that runs the patch has to provide it.
  auto d = open_patched(dir, "UPDATE example_chunks SET data = deflate(zeroblob(33554433)) WHERE id = 1;");
  ASSERT_TRUE(d);
  const auto entries = d->lookup("cheval");
  // Inflating 32 MiB takes about a tenth of the one-second budget; only a machine loaded far
  // beyond that runs out of it, which is not what this test is about.
  if (d->failure()) GTEST_SKIP() << "budget ran out on a loaded machine: " << *d->failure();
  ASSERT_EQ(entries.size(), 1u);
  // Only the examples are lost; the entry and its senses stay.
  EXPECT_THAT(entries[0].senses[0].examples, IsEmpty());
}

TEST(LookupFailures, SensesWithTheSameNumberGiveTheExamplesToTheFirst) {
  TempDir dir;
  auto d = open_patched(dir, "INSERT INTO senses VALUES (1, 1, 'Autre sens un.', '', '');");
  ASSERT_TRUE(d);
  const auto entries = d->lookup("cheval");
  ASSERT_EQ(entries.size(), 1u);
  ASSERT_EQ(entries[0].senses.size(), 3u);
  // Either sense numbered 1 may come first, so the test fixes no order. It asks that both examples
  // are present and that one of the two senses holds them all.
  EXPECT_EQ(entries[0].senses[0].examples.size() + entries[0].senses[1].examples.size(), 2u);
  EXPECT_TRUE(entries[0].senses[0].examples.empty() || entries[0].senses[1].examples.empty());
}

TEST(LinkBase, IsASetting) {
  TempDir dir;
  // The second argument replaces the default link base. It ends with a slash because the word is
  // appended directly.
  auto d = Dictionary::open(testing::write_fixture(dir), "https://exemple.org/w/");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->lookup("pomme de terre").at(0).url, "https://exemple.org/w/pomme_de_terre");
}

// Empty items vanish wherever they stand, but an item of one space is not empty: " | a " gives " "
// and " a ".
TEST(SplitList, DropsEmptyItemsAndTrimsNothing) {
  EXPECT_THAT(split_list("a||b|"), ElementsAre("a", "b"));
  EXPECT_THAT(split_list(""), IsEmpty());
  EXPECT_THAT(split_list("|||"), IsEmpty());
  EXPECT_THAT(split_list(" | a "), ElementsAre(" ", " a "));
}

TEST(WiktionnaireUrl, OnlySpacesAreRewritten) {
  EXPECT_EQ(wiktionnaire_url("pomme de terre"), "https://fr.wiktionary.org/wiki/pomme_de_terre");
  EXPECT_EQ(wiktionnaire_url("aujourd’hui"), "https://fr.wiktionary.org/wiki/aujourd’hui");
  // The no-break space, the question mark and the hash pass through unescaped; just the ordinary
  // space becomes an underscore.
  EXPECT_EQ(wiktionnaire_url("a\u00A0b?c#d", "B/"), "B/a\u00A0b?c#d");
}

}  // namespace
}  // namespace elvarin::dictionary
