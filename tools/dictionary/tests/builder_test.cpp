/*
 * Builds real databases from small source files and reads them back through Dictionary, so the
 * builder, the writer and the reader are tested together. The tests of the Built suite share one
 * database, made once from four sources and then only queried. The Build tests each work in their
 * own temporary directory, because they vary the options, provoke failures or compare two outputs.
 * Expected counts, word lists and orders are tied to the data files, so a line added to those
 * files can change several tests here.
 */
#include "tools/dictionary/builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "dictionary/dictionary.h"
#include "dictionary/normalize.h"
#include "dictionary/tests/fixture.h"
#include "tools/dictionary/sha256.h"

namespace elvarin::tools::dictionary {
namespace {

using elvarin::dictionary::Dictionary;
using elvarin::dictionary::Entry;
using elvarin::dictionary::FormAnalysis;
using elvarin::dictionary::RelatedGroup;
using elvarin::dictionary::RelatedWord;
using elvarin::dictionary::testing::TempDir;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The environment variable wins over the path compiled in, so the same binary can run against
// another source tree.
std::filesystem::path data(std::string_view name) {
  const char* env = std::getenv("ELVARIN_SOURCE_ROOT");
  return std::filesystem::path(env ? env : ELVARIN_SOURCE_ROOT) / "tools/dictionary/tests/data" / name;
}

// The result depends only on the directory, so two calls with the same one name the same output
// file. Version and date are fixed to keep the provenance rows independent of the day of the run.
BuildOptions full_options(const TempDir& dir) {
  BuildOptions o;
  o.extract = data("extrait.jsonl");
  o.lexicon = data("lexique.tsv");
  o.thesaurus = data("thesaurus.tsv");
  o.frequencies = data("frequences.tsv");
  // This helper only names the "sortie" folder and does not create it.
  o.output = dir / "sortie" / "elvarin-fr-2026.sqlite";
  o.extract_version = "essai";
  o.extract_date = "2026-01-31";
  return o;
}

// The title is kept beside the word because homographs share their spelling: "été (Nom commun 1)"
// and "été (Forme de verbe)" would otherwise look the same.
std::vector<std::string> words(const std::vector<Entry>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries) out.push_back(e.word + " (" + e.raw_pos_title + ")");
  return out;
}

// One database built from every fixture source, shared by the suite.
class Built : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite and without a fixture object, which is why
  // everything it fills is static. A failed ASSERT leaves the function early, so the database is
  // opened only after a successful build.
  static void SetUpTestSuite() {
    dir_ = std::make_unique<TempDir>();
    auto r = build(full_options(*dir_));
    ASSERT_TRUE(r) << r.error();
    report_ = *r;
    auto d = Dictionary::open(full_options(*dir_).output);
    ASSERT_TRUE(d) << d.error().message();
    db_ = std::move(*d);
  }
  static void TearDownTestSuite() {
    // The database is closed before the directory that holds its file goes away.
    db_.reset();
    dir_.reset();
  }
  static const Dictionary& db() { return *db_; }
  static inline BuildReport report_;

 private:
  static inline std::unique_ptr<TempDir> dir_;
  static inline std::optional<Dictionary> db_;
};

TEST_F(Built, CountsEveryKindOfSkippedLine) {
  // The figures below account for each line exactly once: 4 not JSON, 1 other language, 1
  // redirect, 1 without a word and 23 entries make 30. A new line in the extract must change this
  // total and one of the others.
  EXPECT_EQ(report_.lines, 30);
  EXPECT_EQ(report_.not_json, 4);  // broken JSON, an array, a blank line, a repeated member
  EXPECT_EQ(report_.other_language, 1);
  EXPECT_EQ(report_.redirects, 1);
  EXPECT_EQ(report_.without_word, 1);
  EXPECT_EQ(report_.counts.entries, 23);
  EXPECT_EQ(report_.bad_lexicon_lines, 1);
  EXPECT_EQ(report_.bad_thesaurus_lines, 1);
  EXPECT_EQ(report_.bad_frequency_lines, 1);
  EXPECT_EQ(report_.counts.examples, 10);
  EXPECT_EQ(report_.counts.thesaurus, 2);
}

TEST_F(Built, EntriesWithSensesExamplesAndPronunciation) {
  const auto chat = db().lookup("chat");
  ASSERT_EQ(chat.size(), 1u);
  const Entry& e = chat[0];
  EXPECT_EQ(e.pos_title, "nom commun");
  EXPECT_THAT(e.gram_tags, ElementsAre("masculin"));
  EXPECT_EQ(e.ipa, "ʃa");
  ASSERT_EQ(e.senses.size(), 2u);
  // Sense numbers start at 1, as the writer stores index + 1; examples are matched to their sense
  // by that same number.
  EXPECT_EQ(e.senses[0].number, 1u);
  EXPECT_EQ(e.senses[0].gloss, "Petit mammifère félin domestique.");
  EXPECT_THAT(e.senses[0].labels, ElementsAre("courant"));
  EXPECT_THAT(e.senses[0].topics, ElementsAre("zoologie"));
  ASSERT_EQ(e.senses[0].examples.size(), 2u);
  EXPECT_EQ(e.senses[0].examples[0].text, "Le chat dort au soleil.");
  EXPECT_EQ(e.senses[0].examples[0].source, "Colette, La Chatte");
  // An example without a reference must come back as nullopt, not as an empty string.
  EXPECT_EQ(e.senses[0].examples[1].source, std::nullopt);
  EXPECT_THAT(e.senses[1].labels, ElementsAre("figuré", "jeux"));
  EXPECT_EQ(e.senses[1].examples.at(0).text, "Jouer au chat.");
  EXPECT_EQ(e.source, "Wiktionnaire");
  EXPECT_EQ(e.url, "https://fr.wiktionary.org/wiki/chat");
}

TEST_F(Built, FormsLeadToTheirLemmas) {
  // "chats" has an entry of its own and is also a form of "chat"; its own entry comes first, then
  // the lemma's.
  EXPECT_THAT(words(db().lookup("chats")), ElementsAre("chats (Forme de nom commun)", "chat (Nom commun)"));
  // Nothing is guessed from the ending: the singular "Chienne" on the next line leads to its
  // lemma, but this plural finds nothing.
  EXPECT_THAT(words(db().lookup("Chiennes")), IsEmpty());
  EXPECT_THAT(words(db().lookup("Chienne")), ElementsAre("chien (Nom commun)"));
  EXPECT_THAT(words(db().lookup("pommes de terre")), ElementsAre("pomme de terre (Nom commun)"));
  // The capital does not matter, and both homographs are returned, the noun before the verb form.
  EXPECT_THAT(words(db().lookup("Été")), ElementsAre("été (Nom commun 1)", "été (Forme de verbe)"));
}

TEST_F(Built, TextsAreStoredComposedUnderTheReadersKeys) {
  EXPECT_THAT(words(db().lookup("école")), ElementsAre("école (Nom commun)"));
  EXPECT_THAT(words(db().lookup("Œuvre")), ElementsAre("œuvre (Nom commun)"));
  // The query has a straight apostrophe and the stored word a typographic one, so both must reduce
  // to the same key.
  EXPECT_THAT(words(db().lookup("aujourd'hui")), ElementsAre("aujourd’hui (Adverbe)"));
  // Typing the two letters "OE" in capitals has to reach a word stored with the ligature "œ".
  EXPECT_THAT(db().search("OEU", 5), ElementsAre("œuvre"));
}

// Lists are stored joined by "|" and example fields by a control character, so a separator left
// inside a text would cut it in two when read back.
TEST_F(Built, SeparatorsInsideTextsAreReplaced) {
  const auto grand = db().lookup("grand");
  ASSERT_EQ(grand.size(), 1u);
  EXPECT_EQ(grand[0].senses[0].examples.at(0).source, "Source douteuse");
  const auto groups = db().relations("heureux", "ant");
  ASSERT_EQ(groups.size(), 1u);
  // One label must come back, not two: the bar inside the text has become a slash.
  EXPECT_THAT(groups[0].words.at(1).labels, ElementsAre("courant/familier"));
}

TEST_F(Built, VariantsAndNoiseForms) {
  const auto beau = db().lookup("beau");
  ASSERT_EQ(beau.size(), 1u);
  // "bel" is kept as a variant of the entry and not as a form, so analyze_form below finds nothing
  // for it.
  EXPECT_THAT(beau[0].variants, ElementsAre("bel"));
  EXPECT_THAT(db().analyze_form("Adj."), IsEmpty());
  EXPECT_THAT(db().analyze_form("bel"), IsEmpty());
}

TEST_F(Built, EntriesWithoutDefinitionsHaveNoSenses) {
  const auto vide = db().lookup("vide");
  ASSERT_EQ(vide.size(), 1u);
  EXPECT_THAT(vide[0].senses, IsEmpty());
  // The entry can be looked up, yet a word without a single definition does not count as attested.
  EXPECT_FALSE(db().is_attested_word("vide"));
}

// A bad field costs only itself: the entry, its sense and its good relations survive.
TEST_F(Built, MalformedFieldsAreIgnored) {
  const auto soleil = db().lookup("soleil");
  ASSERT_EQ(soleil.size(), 1u);
  EXPECT_EQ(soleil[0].raw_pos_title, "Nom commun");  // made from "pos"
  EXPECT_EQ(soleil[0].ipa, "sɔ.lɛj");
  EXPECT_THAT(soleil[0].senses.at(0).examples, IsEmpty());
  EXPECT_THAT(db().relations("soleil", "syn"),
              ElementsAre(RelatedGroup{"nom commun", std::nullopt, {RelatedWord{"astre", {}}}, "Wiktionnaire"}));
}

TEST_F(Built, RelationsAndThesaurus) {
  // Groups come in the order Wiktionnaire, then thesaurus, and a synonym without a sense label
  // gets a group of its own. "matou" shows up twice because sources are not merged.
  EXPECT_THAT(db().relations("chat", "syn"),
              ElementsAre(RelatedGroup{"nom commun", "Animal", {RelatedWord{"matou", {"familier"}}}, "Wiktionnaire"},
                          RelatedGroup{"nom commun", std::nullopt, {RelatedWord{"minet", {}}}, "Wiktionnaire"},
                          RelatedGroup{"nom",
                                       std::nullopt,
                                       {RelatedWord{"félin", {}}, RelatedWord{"matou", {}}, RelatedWord{"minou", {}}},
                                       "Thésaurus"}));
  EXPECT_THAT(db().relations("été", "ant"),
              ElementsAre(RelatedGroup{"nom commun", "Saison", {RelatedWord{"hiver", {}}}, "Wiktionnaire"}));
  // mangeait: the entries of its lemma, then the lemma's thesaurus group.
  EXPECT_THAT(db().relations("mangeait", "syn"),
              ElementsAre(RelatedGroup{
                  "verbe", std::nullopt, {RelatedWord{"se nourrir", {}}, RelatedWord{"bouffer", {}}}, "Thésaurus"}));
  // Antonyms are read from the lemma's own entry here.
  EXPECT_EQ(db().relations("manger", "ant").at(0).words.at(0).word, "jeûner");
}

TEST_F(Built, AnalysesRankTheLexiconFirst) {
  // Both sources give the same form and lemma but different descriptions, so the two analyses stay
  // separate, the lexicon's more precise one first.
  EXPECT_THAT(db().analyze_form("mangeait"),
              ElementsAre(FormAnalysis{"mangeait", "manger",
                                       "verbe du 1er groupe, indicatif imparfait, 3e personne du singulier"},
                          FormAnalysis{"mangeait", "manger", "verbe, indicatif imparfait, 3e personne du singulier"}));
  // The second analysis is the row the writer adds for each lemma as a form of itself: the part of
  // speech, then the entry's grammatical tags.
  EXPECT_THAT(db().analyze_form("chat"), ElementsAre(FormAnalysis{"chat", "chat", "nom, masculin singulier"},
                                                     FormAnalysis{"chat", "chat", "nom commun, masculin"}));
  // This entry has no grammatical tags to add, so its own row is the bare part of speech.
  EXPECT_THAT(db().analyze_form("Paris"), ElementsAre(FormAnalysis{"Paris", "Paris", "nom propre, épicène invariable"},
                                                      FormAnalysis{"Paris", "Paris", "nom propre"}));
}

TEST_F(Built, ProperNounsAttestedWordsAndPrefixesComeFromTheEntries) {
  // The streamed word tells which item of the list failed, since EXPECT lets the loop go on.
  for (const char* w : {"Paris", "Marie", "Tremblay"}) EXPECT_TRUE(db().is_proper_noun(w)) << w;
  EXPECT_FALSE(db().is_proper_noun("chat"));
  for (const char* w : {"chat", "belle", "mangions", "courriel"}) EXPECT_TRUE(db().is_attested_word(w)) << w;
  // Proper nouns and prefixes are not attested words even though they have entries or rows of
  // their own.
  for (const char* w : {"clef", "Paris", "anti-", "inconnu"}) EXPECT_FALSE(db().is_attested_word(w)) << w;
  // The prefix is returned without the hyphen of its headword.
  EXPECT_THAT(db().prefixes(), ElementsAre("anti"));
}

TEST_F(Built, CompletionUsesTheFrequencies) {
  // Alphabetical order would put "chats" before "chien"; the counts from the frequency file move
  // it to the end.
  EXPECT_THAT(db().search("ch", 10), ElementsAre("chat", "chien", "chats"));
}

TEST_F(Built, ProvenanceNamesEverySource) {
  const auto rows = db().provenance();
  // One row per source, in the order extract, lexicon, thesaurus, frequencies; the indexes below
  // rely on it.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].source, "Wiktionnaire, extrait JSON Lines « extrait.jsonl »");
  EXPECT_EQ(rows[0].license, "CC BY-SA 4.0");
  EXPECT_EQ(rows[0].version, "essai");
  EXPECT_EQ(rows[0].date, "2026-01-31");
  EXPECT_EQ(rows[0].url, "https://fr.wiktionary.org/");
  // The digest is computed again from the file on disk, so editing a data file does not require a
  // new constant here.
  EXPECT_EQ(rows[0].sha256, sha256_file(data("extrait.jsonl")).value());
  EXPECT_THAT(rows[1].source, HasSubstr("lexique.tsv"));
  EXPECT_EQ(rows[1].sha256, sha256_file(data("lexique.tsv")).value());
  EXPECT_EQ(rows[2].source, "Thésaurus d’essai d’Elvarin");
  EXPECT_EQ(rows[2].version, "1");
  EXPECT_EQ(rows[2].license, "GPL-3.0-or-later");
  EXPECT_EQ(rows[3].source, "Comptes d’essai");
  EXPECT_EQ(rows[3].date, "2026-02-01");
  // A licence that is not known is stored as this text, because the column does not accept null.
  EXPECT_EQ(rows[3].license, "non précisée");
}

// The lexicon, thesaurus and frequencies are optional: without them the build succeeds and only
// their rows are missing.
TEST(Build, WorksWithTheExtractAlone) {
  TempDir dir;
  BuildOptions o;
  o.extract = data("extrait.jsonl");
  o.output = dir / "base.sqlite";
  auto r = build(o);
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(r->counts.lexicon_forms, 0);
  auto d = Dictionary::open(o.output);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->provenance().size(), 1u);
  EXPECT_EQ(d->provenance()[0].version, "non précisée");
  // No date was given in the options, so only its shape can be checked, not its value.
  EXPECT_THAT(d->provenance()[0].date, ::testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}"));
  EXPECT_THAT(d->analyze_form("mangeait"),
              ElementsAre(FormAnalysis{"mangeait", "manger", "verbe, indicatif imparfait, 3e personne du singulier"}));
  // The full build has three groups here; the one from the thesaurus is gone.
  EXPECT_THAT(d->relations("chat", "syn").size(), 2u);
}

TEST(Build, FailedBuildKeepsThePreviousDatabase) {
  TempDir dir;
  BuildOptions o;
  o.extract = data("extrait.jsonl");
  o.output = dir / "base.sqlite";
  ASSERT_TRUE(build(o));
  // A source that is named but absent is an error, unlike one that is left unset.
  o.lexicon = dir / "absent.tsv";
  auto r = build(o);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "fichier introuvable : " + (dir / "absent.tsv").string());
  // The file of the first build must still open after the second one has failed.
  EXPECT_TRUE(Dictionary::open(o.output));
  // Exactly one directory entry, base.sqlite, may remain.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary file left
}

TEST(Build, MissingExtract) {
  TempDir dir;
  BuildOptions o;
  o.extract = dir / "absent.jsonl";
  o.output = dir / "base.sqlite";
  auto r = build(o);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "fichier introuvable : " + (dir / "absent.jsonl").string());
}

// Both builds read the same sources with the same version and date, and only the output path
// differs, so neither the path nor the time of the build may reach the file.
TEST(Build, SameSourcesGiveTheSameFile) {
  TempDir dir;
  auto a = full_options(dir);
  auto b = full_options(dir);
  b.output = dir / "autre.sqlite";
  ASSERT_TRUE(build(a));
  ASSERT_TRUE(build(b));
  auto slurp = [](const std::filesystem::path& p) {
    // Binary mode keeps the bytes as they are, with no newline translation before the comparison.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(slurp(a.output), slurp(b.output));
}

}  // namespace
}  // namespace elvarin::tools::dictionary
