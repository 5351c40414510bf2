// The engine as its callers see it: construction, the cache and the personal words, the
// pipeline's gates and offsets, word queries, and analyses from many threads at once.
#include "core/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "common/tests/special_files.h"
#include "common/utf8.h"
#include "core/tests/engine_database.h"
#include "core/tests/isolated_engine.h"
#include "grammar/engine.h"

namespace elvarin::core {
namespace {

using testing::make_engine;
using testing::read_file;
using testing::TempDir;
using testing::write_file;

// Keeps the order of the findings, so that comparing the lists also checks how they are sorted.
std::vector<std::string> rules_of(const std::vector<Diagnostic>& findings) {
  std::vector<std::string> out;
  for (const auto& d : findings) out.push_back(d.rule_id + ":" + d.text);
  return out;
}

// The word is the whole text analysed. A finding by any rule counts, provided that it covers
// exactly the word.
bool flags(const Engine& engine, std::string_view word, const AnalysisOptions& options = {}) {
  const auto found = engine.analyze_text(word, options);
  return std::any_of(found.begin(), found.end(), [&](const Diagnostic& d) { return d.text == word; });
}

// A missing database is no error: the engine is built, its dictionary is null and its status holds
// the message for the user. The generation of the personal words starts at 1, the base for the
// counts in later tests.
TEST(EngineCreate, WithoutDatabase) {
  const TempDir dir;
  const auto engine = make_engine({}, testing::isolated_hooks(dir));
  EXPECT_EQ(engine->user_generation(), 1u);
  EXPECT_EQ(engine->cache_size(), 0u);
  EXPECT_EQ(engine->dictionary(), nullptr);
  EXPECT_EQ(engine->dictionary_status(), "fichier elvarin-fr-2026.sqlite introuvable (à côté de l'exécutable, dans " +
                                             (dir / "user").string() + " ou dans build/data du dépôt)");
  const auto rows = engine->provenance();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].component, "Moteur grammatical et typographique");
  EXPECT_EQ(rows[1].component, "Dictionnaire orthographique (graphe de mots)");
  // The date is that of the word graph actually loaded, so replacing the graph needs no change
  // here.
  EXPECT_EQ(rows[1].date, engine->speller().main().info().s_date);
  EXPECT_EQ(rows[2].component, "Classement des suggestions orthographiques (fréquences des mots)");
  EXPECT_TRUE(engine->user_words().empty());
}

// Both ways of naming the database must lead to the same file, whose path then stands as the
// status in place of a message. Its one provenance row precedes the engine's three, which makes
// four.
TEST(EngineCreate, DatabaseByConfiguredFolderOrFile) {
  const TempDir dir;
  const auto file = testing::write_engine_database(dir);
  for (const auto& configured : {dir.path(), file}) {
    const auto engine = make_engine({.data_path = configured}, testing::isolated_hooks(dir));
    ASSERT_NE(engine->dictionary(), nullptr);
    EXPECT_EQ(engine->dictionary_status(), file.string());
    const auto rows = engine->provenance();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].component, "Définitions");  // the database's rows first
    EXPECT_EQ(rows[1].component, "Moteur grammatical et typographique");
  }
}

TEST(EngineCreate, DatabaseThatCannotBeOpenedIsAMessage) {
  const TempDir dir;
  std::filesystem::create_directories(dir / "user");
  const auto file = dir / "user" / kDatabaseFileName;
  // The file can't be left empty: SQLite opens an empty file as an empty database, which would be
  // another case.
  write_file(file, "pas une base SQLite, mais un texte assez long pour en avoir l'air.");
  const auto engine = make_engine({}, testing::isolated_hooks(dir));
  EXPECT_EQ(engine->dictionary(), nullptr);
  EXPECT_TRUE(engine->dictionary_status().starts_with(file.string() + " : ")) << engine->dictionary_status();
  // The 3 is the length of « : » with its two spaces, so some reason has to follow the path.
  EXPECT_GT(engine->dictionary_status().size(), file.string().size() + 3);
}

// The table of entries is replaced by a view that counts upwards without end, so a query reading
// it to its last row would never return. The engine has to refuse it by its kind, and spelling,
// which does not rest on the database, goes on working.
TEST(EngineCreate, CraftedDatabaseIsUnavailableAndTheTextStillChecked) {
  const TempDir dir;
  const auto file = dir / kDatabaseFileName;
  dictionary::testing::write_database(
      file, dictionary::testing::fixture_sql() +
                "DROP TABLE entries; CREATE VIEW entries AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
                "FROM c) SELECT x AS id, 'a' AS word, 'a' AS word_key, '' AS pos_title, '' AS gram_tags, NULL AS ipa, "
                "'' AS variants, NULL AS ex_chunk, 0 AS freq FROM c;");
  const auto engine = make_engine({.data_path = file}, testing::isolated_hooks(dir));
  EXPECT_EQ(engine->dictionary(), nullptr);
  EXPECT_NE(engine->dictionary_status().find("n'est pas une table ordinaire"), std::string::npos)
      << engine->dictionary_status();
  EXPECT_TRUE(flags(*engine, "zorglub"));
}

TEST(EngineCreate, PersonalDictionary) {
  const TempDir dir;
  const auto path = dir / kPersonalDictionaryFileName;
  // One file for several rules of reading: a comment line, Windows line ends, spaces around a word
  // and a word given twice. Two words come out, sorted with the capital first.
  write_file(path, "# mes mots\r\nzorglub\r\n  Ormane \r\nzorglub\r\n");
  const auto engine = make_engine({.personal_dictionary = path}, testing::isolated_hooks(dir));
  EXPECT_EQ(engine->user_words(), (std::vector<std::string>{"Ormane", "zorglub"}));
  EXPECT_FALSE(flags(*engine, "zorglub"));
  // Words read while the engine is built belong to the first generation; it is later changes that
  // raise it.
  EXPECT_EQ(engine->user_generation(), 1u);

  const auto missing = make_engine({.personal_dictionary = dir / "absent.txt"}, testing::isolated_hooks(dir));
  EXPECT_TRUE(missing->user_words().empty());

  const auto folder = Engine::create({.personal_dictionary = dir.path()}, testing::isolated_hooks(dir));
  ASSERT_FALSE(folder);
  EXPECT_EQ(folder.error().message(), "erreur d'entrée-sortie : c'est un dossier");
  // The lone byte 0xE9 is « é » in Latin-1 but is not valid UTF-8, so the list is unreadable and
  // building the engine fails.
  write_file(dir / "latin1.txt", "caf\xE9");
  const auto latin1 = Engine::create({.personal_dictionary = dir / "latin1.txt"}, testing::isolated_hooks(dir));
  ASSERT_FALSE(latin1);
  EXPECT_TRUE(latin1.error().message().starts_with("erreur d'entrée-sortie : "));
  // The tests' own helper fails the test that asks for such an engine, never hands it null.
  EXPECT_THROW(make_engine({.personal_dictionary = dir.path()}, testing::isolated_hooks(dir)), std::runtime_error);

  // Asked to, the engine starts without the words of an unreadable file, keeps the reason
  // and never writes over the file.
  const auto without =
      make_engine({.personal_dictionary = dir / "latin1.txt", .unreadable_words = UnreadableWords::StartWithout},
                  testing::isolated_hooks(dir));
  ASSERT_TRUE(without->personal_dictionary_error());
  EXPECT_TRUE(without->user_words().empty());
  EXPECT_FALSE(without->add_user_word("zorglub"));
  EXPECT_EQ(read_file(dir / "latin1.txt"), "caf\xE9");
  EXPECT_FALSE(engine->personal_dictionary_error());
}

// A special file as the word list: the build answers at once, failing or (asked to)
// starting without the words; a missing list is no list.
TEST(EngineCreate, SpecialFilesAsThePersonalDictionary) {
  using elvarin::testing::Special;
  const TempDir dir;
  const auto path = dir / kPersonalDictionaryFileName;
  for (const Special kind : elvarin::testing::kSpecialFiles) {
    const std::string_view name = elvarin::testing::special_name(kind);
    ASSERT_TRUE(elvarin::testing::make_special_file(kind, path)) << name;
    const auto failing = Engine::create({.personal_dictionary = path}, testing::isolated_hooks(dir));
    // By default, a missing file alone lets the engine be built; the other kinds make it fail.
    EXPECT_EQ(failing.has_value(), kind == Special::Missing) << name;
    const auto without = Engine::create(
        {.personal_dictionary = path, .unreadable_words = UnreadableWords::StartWithout}, testing::isolated_hooks(dir));
    ASSERT_TRUE(without) << name;
    // The reason is kept for the same kinds that fail above, so a caller can tell an unreadable
    // list from one that isn't there.
    EXPECT_EQ((*without)->personal_dictionary_error().has_value(), kind != Special::Missing) << name;
    EXPECT_TRUE((*without)->user_words().empty()) << name;
  }
}

TEST(EngineWords, SeveralWordsAddedWithOneSaveAndOnePublication) {
  const TempDir dir;
  const auto path = dir / kPersonalDictionaryFileName;
  const auto engine = make_engine({.personal_dictionary = path}, testing::isolated_hooks(dir));
  // Four entries for two words: the first is trimmed, the empty one skipped, and the last repeats
  // the first.
  const std::vector<std::string> words{" Kebec ", "", "zorglub", "Kebec"};
  ASSERT_TRUE(engine->add_user_words(words));
  // Up by one from 1 for the whole call, not by one for each word.
  EXPECT_EQ(engine->user_generation(), 2u);
  EXPECT_EQ(engine->user_words(), (std::vector<std::string>{"Kebec", "zorglub"}));
  EXPECT_EQ(read_file(path), std::string(kPersonalDictionaryHeader) + "\nKebec\nzorglub\n");
  // A leading « # » marks a comment in the saved file, so the second word would be lost at the
  // next reading and is refused. The first is fine on its own, yet must not be added either.
  const std::vector<std::string> refused{"Ormane", "#non"};
  EXPECT_FALSE(engine->add_user_words(refused));
  EXPECT_EQ(engine->user_words(), (std::vector<std::string>{"Kebec", "zorglub"}));  // nothing of a refused call
  ASSERT_TRUE(engine->add_user_words({}));
  EXPECT_EQ(engine->user_generation(), 2u);  // nothing to add: no save, no publication
}

// An engine that counts the paragraphs it analyses.
struct CountingEngine {
  TempDir dir;
  // Atomic because paragraphs can be analysed on several worker threads. It also makes the struct
  // impossible to copy or move, which keeps the address held by the hook valid.
  std::atomic<int> analysed{0};
  std::shared_ptr<EngineImpl> engine;

  explicit CountingEngine(EngineConfig config = {}) {
    EngineHooks hooks = testing::isolated_hooks(dir);
    // Runs for a paragraph that is analysed and not for one served from the cache, which is how
    // the tests tell the two apart.
    hooks.on_paragraph = [this](std::string_view) { ++analysed; };
    engine = make_engine(config, std::move(hooks));
  }
};

// The text has two paragraphs that aren't blank, so a call that finds nothing in the cache adds 2
// to the count. The count goes 2, 2, 4, 6, then 8 once the cache has been emptied.
TEST(EngineCache, HitsMissesAndOptions) {
  CountingEngine c;
  const std::string text = "Zorglub est venu.\n\nIl est parti.\n";
  const auto first = c.engine->analyze_text(text, {});
  EXPECT_EQ(c.analysed, 2);  // blank paragraphs are not analysed
  EXPECT_EQ(c.engine->cache_size(), 2u);
  EXPECT_EQ(c.engine->analyze_text(text, {}), first);
  EXPECT_EQ(c.analysed, 2);  // all from the cache

  AnalysisOptions rule_option;
  // Rule options are part of what an entry is stored under; without that, this call would get the
  // findings made with the default options.
  rule_option.rule_options["neg"] = false;
  (void)c.engine->analyze_text(text, rule_option);
  EXPECT_EQ(c.analysed, 4);  // another rule option: other cache entries
  AnalysisOptions no_style;
  no_style.check_style = false;
  (void)c.engine->analyze_text(text, no_style);
  EXPECT_EQ(c.analysed, 6);

  c.engine->clear_cache();
  EXPECT_EQ(c.engine->cache_size(), 0u);
  (void)c.engine->analyze_text(text, {});
  EXPECT_EQ(c.analysed, 8);
}

TEST(EngineCache, IdenticalLinesAreAnalysedEachAndStoredOnce) {
  CountingEngine c;
  // Paragraphs of one call don't wait for each other's results, so three equal lines are analysed
  // three times, though they share one cache entry.
  const auto found = c.engine->analyze_text("Zorglub.\nZorglub.\nZorglub.", {});
  EXPECT_EQ(c.analysed, 3);
  EXPECT_EQ(c.engine->cache_size(), 1u);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].start, 0u);
  // Findings are moved to the place of their own line: « Zorglub. » is 8 bytes and the line end 1,
  // hence 0, 9 and 18.
  EXPECT_EQ(found[1].start, 9u);
  EXPECT_EQ(found[2].start, 18u);
}

TEST(EnginePersonalWords, AddingAWordBumpsTheGenerationAndEmptiesTheCache) {
  const TempDir dir;
  // The « config » folder does not exist yet; the first save has to create it.
  const auto path = dir / "config" / kPersonalDictionaryFileName;
  CountingEngine c({.personal_dictionary = path});
  EXPECT_TRUE(flags(*c.engine, "zorglub"));
  EXPECT_EQ(c.engine->cache_size(), 1u);

  ASSERT_TRUE(c.engine->add_user_word("  zorglub "));
  EXPECT_EQ(c.engine->user_generation(), 2u);
  // Findings stored before the change may flag the new word, so the cache has to be emptied along
  // with the new generation.
  EXPECT_EQ(c.engine->cache_size(), 0u);
  EXPECT_EQ(c.engine->user_words(), (std::vector<std::string>{"zorglub"}));
  EXPECT_EQ(read_file(path), "# Dictionnaire personnel d'Elvarin (un mot par ligne)\nzorglub\n");
  const int before = c.analysed;
  EXPECT_FALSE(flags(*c.engine, "zorglub"));
  EXPECT_EQ(c.analysed, before + 1);  // recomputed, not served from the old entry
  // A word added in lower case is also accepted with a capital, as at the start of a sentence.
  EXPECT_FALSE(flags(*c.engine, "Zorglub"));

  ASSERT_TRUE(c.engine->add_user_word("zorglub"));  // already there: saved and published again
  EXPECT_EQ(c.engine->user_generation(), 3u);
  ASSERT_TRUE(c.engine->add_user_word(" \t "));  // blank: nothing at all
  EXPECT_EQ(c.engine->user_generation(), 3u);

  ASSERT_TRUE(c.engine->remove_user_word("zorglub"));
  EXPECT_EQ(c.engine->user_generation(), 4u);
  // Removal takes effect at once too: the findings stored while the word was known are not used
  // again.
  EXPECT_TRUE(flags(*c.engine, "zorglub"));
  EXPECT_EQ(read_file(path), "# Dictionnaire personnel d'Elvarin (un mot par ligne)\n");
  ASSERT_TRUE(c.engine->remove_user_word("absent"));  // absent: still saved and published
  EXPECT_EQ(c.engine->user_generation(), 5u);
}

// Checkers of the spelling variants are built on first use, so new words have to reach those
// already there as well as those built later. Classic takes the first way here and Reform1990 the
// second.
TEST(EnginePersonalWords, ReachTheVariantCheckers) {
  CountingEngine c;
  AnalysisOptions classic;
  classic.variant = SpellingVariant::Classic;
  EXPECT_TRUE(flags(*c.engine, "zorglub", classic));  // builds the Classic checker
  ASSERT_TRUE(c.engine->add_user_word("zorglub"));
  EXPECT_FALSE(flags(*c.engine, "zorglub", classic));  // an existing checker gets the words
  AnalysisOptions reform;
  reform.variant = SpellingVariant::Reform1990;
  EXPECT_FALSE(flags(*c.engine, "zorglub", reform));  // a new one is built with them
  // The grave accent in this word is the reformed spelling, so the two variants must disagree on
  // it. This shows that the personal words did not blur them into one checker.
  EXPECT_TRUE(flags(*c.engine, "évènement", classic));
  EXPECT_FALSE(flags(*c.engine, "évènement", reform));
}

TEST(EnginePersonalWords, FailedSaveOrRefusedWordChangesNothing) {
  const TempDir dir;
  write_file(dir / "fichier", "");
  // « fichier » is a regular file, so no list can be saved below it. The engine itself is still
  // built, and the failure appears when a word is added.
  CountingEngine c({.personal_dictionary = dir / "fichier" / kPersonalDictionaryFileName});
  const auto added = c.engine->add_user_word("zorglub");
  ASSERT_FALSE(added);
  EXPECT_TRUE(added.error().message().starts_with("erreur d'entrée-sortie : "));
  // Neither word could be read back from a list with one word a line: the first would be a
  // comment, the second two words.
  for (const std::string_view refused : {"#zorglub", "zorg\nlub"}) {
    const auto r = c.engine->add_user_word(refused);
    ASSERT_FALSE(r) << refused;
    EXPECT_EQ(r.error().kind(), EngineError::Kind::RefusedWord);
  }
  // After three failed calls the words, the generation and the findings are as before, so a word
  // is not published when its save fails.
  EXPECT_TRUE(c.engine->user_words().empty());
  EXPECT_EQ(c.engine->user_generation(), 1u);
  EXPECT_TRUE(flags(*c.engine, "zorglub"));
}

// Inputs shaped to defeat the checker, generated here: each must be checked whole, with
// every finding inside the text and its character offsets right. Their speed is measured
// by bench/hostile_bench.sh, not here.
TEST(EngineHostileInput, LongWordsAndParagraphsKeepTheirFindings) {
  const TempDir dir;
  const auto engine = make_engine({}, testing::isolated_hooks(dir));
  std::string repeated_error;
  for (int i = 0; i < 3000; ++i) repeated_error += "Le dévelopement était prévu. ";
  std::string soft_hyphens;
  for (int i = 0; i < 3000; ++i) soft_hyphens += "Une ana\u00ADlyse complète. ";
  // A soft hyphen is a character inside a word, not a break between words. With 7 bytes for each
  // of 20,000 pieces and 2 for the ending, this is a single word of 140,002 bytes.
  std::string soft_hyphen_word;
  for (int i = 0; i < 20'000; ++i) soft_hyphen_word += "ana\u00ADly";
  soft_hyphen_word += "se";
  struct Case {
    std::string name;
    std::string text;
    std::string misspelt;        // the word every spelling finding flags
    std::size_t spelling_count;  // spelling findings expected
  };
  const Case cases[] = {
      {"mot long", "Un " + std::string(100'000, 'z') + " ici.", std::string(100'000, 'z'), 1},
      {"mot coupé de traits conditionnels", "Un " + soft_hyphen_word + " ici.", soft_hyphen_word,
       1},  // one word, unknown as a whole, however many pieces
      {"faute répétée dans un long paragraphe", repeated_error, "dévelopement", 3000},
      {"traits conditionnels dans un long paragraphe", soft_hyphens, "", 0},
      {"balises sans fin", std::string(60'000, '<'), "", 0},
  };
  for (const Case& c : cases) {
    const auto found = engine->analyze_text(c.text, {});
    std::size_t spelling = 0;
    for (const Diagnostic& d : found) {
      ASSERT_LE(d.end, c.text.size()) << c.name;
      // The character offsets are worked out again by counting the characters before the byte
      // offset. Accents and soft hyphens take two bytes, so the two kinds of offset drift apart
      // along the text.
      EXPECT_EQ(d.start_char, utf8::count_chars(std::string_view(c.text).substr(0, d.start))) << c.name;
      EXPECT_EQ(d.end_char, utf8::count_chars(std::string_view(c.text).substr(0, d.end))) << c.name;
      // Other categories may report what they like in these texts; just their offsets are checked.
      if (d.category != Category::Spelling) continue;
      ++spelling;
      if (!c.misspelt.empty()) {
        EXPECT_EQ(d.text, c.misspelt) << c.name;
      }
    }
    // An exact count catches both a checker that gives up part of the way and one that reports
    // pieces of a word. For cases without a misspelt word the count is 0, so any spelling finding
    // fails here.
    EXPECT_EQ(spelling, c.spelling_count) << c.name;
  }
}

// Sentences parted by other white space than spaces are each checked: a line of them used to
// make one sentence too long for the grammar, dropped without a word.
TEST(EngineHostileInput, SentencesPartedByOtherWhiteSpaceAreEachChecked) {
  const TempDir dir;
  const auto engine = make_engine({}, testing::isolated_hooks(dir));
  for (std::string_view separator : {"\t", "\u2028", "\u0085", "\f", "\v", "\u2029"}) {
    std::string text;
    // Each of the 76 rounds holds a correct sentence and one with a wrong verb, about 40
    // characters with the separators. Read as one sentence, the whole would be some 3,000
    // characters long.
    for (int i = 0; i < 76; ++i)
      text +=
          std::string("Le chat dort sur le canapé.") + std::string(separator) + "Il sont là." + std::string(separator);
    std::size_t agreement = 0, notices = 0;
    for (const Diagnostic& d : engine->analyze_text(text, {})) {
      if (d.category != Category::Grammar) continue;
      // The notice about an unread sentence is itself of the grammar category, so it has to be
      // told apart by its rule before the agreement faults are counted.
      if (d.rule_id == grammar::kUnreadSentenceRule)
        ++notices;
      else if (d.text == "sont")
        ++agreement;
    }
    // One fault for each wrong sentence: a smaller count would mean that some were skipped, even
    // without a notice.
    EXPECT_EQ(agreement, 76u) << separator;
    EXPECT_EQ(notices, 0u) << separator;
  }
}

// A sentence still too long for the grammar gets one notice on its first word, once, and only
// when grammar is checked.
TEST(EngineHostileInput, ASentenceTooLongForTheGrammarIsToldOf) {
  const TempDir dir;
  const auto engine = make_engine({}, testing::isolated_hooks(dir));
  // Long by its white space alone, with three words in it. The next text is long by its words: 700
  // times 12 characters, with one full stop at the very end.
  const std::string long_sentence = "Il sont" + std::string(200'000, ' ') + "là.";
  const std::string words = [] {
    std::string s = "Au début";
    for (int i = 0; i < 700; ++i) s += " et la suite";
    return s + ".";
  }();
  struct Case {
    std::string name;
    std::string text;
    std::string first_word;
  };
  // In the second case short sentences surround the long one. The notice must sit on « Au », which
  // opens the long sentence, and not on the « Il » that opens the text.
  const Case cases[] = {
      {"espaces", long_sentence, "Il"},
      {"mots sans point", "Il dort. " + words + " Il dort.", "Au"},
  };
  for (const Case& c : cases) {
    std::vector<Diagnostic> notices;
    for (const Diagnostic& d : engine->analyze_text(c.text, {}))
      if (d.rule_id == grammar::kUnreadSentenceRule) notices.push_back(d);
    ASSERT_EQ(notices.size(), 1u) << c.name;
    EXPECT_EQ(notices[0].text, c.first_word) << c.name;
    EXPECT_EQ(notices[0].category, Category::Grammar) << c.name;
    EXPECT_EQ(notices[0].severity, Severity::Warning) << c.name;
    EXPECT_TRUE(notices[0].message.starts_with("Phrase trop longue pour l'analyse grammaticale : ")) << c.name;
    // Without the grammar check no sentence is read for grammar, so there is nothing to tell.
    AnalysisOptions no_grammar;
    no_grammar.check_grammar = false;
    for (const Diagnostic& d : engine->analyze_text(c.text, no_grammar))
      EXPECT_NE(d.rule_id, grammar::kUnreadSentenceRule);
  }
  // The same words in sentences short enough: no notice.
  for (const Diagnostic& d : engine->analyze_text("Il dort. Au début et la suite. Il dort.", {}))
    EXPECT_NE(d.rule_id, grammar::kUnreadSentenceRule);
}

TEST(EngineCancel, ACancelledCallReturnsNothingAndStoresNothing) {
  CountingEngine c;
  const std::atomic<bool> cancelled{true};
  // Even an empty text gives no value rather than an empty list, so a caller can't take a
  // cancelled call for a text without faults.
  EXPECT_EQ(c.engine->analyze_text_cancellable("", {}, cancelled), std::nullopt);
  (void)c.engine->analyze_text("Zorglub est venu.", {});
  EXPECT_EQ(c.engine->analyze_text_cancellable("Zorglub est venu.", {}, cancelled), std::nullopt);  // cached, yet none

  // Cancelled while the second of five paragraphs is analysed.
  std::atomic<bool> cancel{false};
  EngineHooks hooks = testing::isolated_hooks(c.dir);
  // With a single worker the paragraphs are taken one after another, which makes the count of
  // those seen exact.
  hooks.driver.workers = 1;
  std::atomic<int> seen{0};
  hooks.on_paragraph = [&](std::string_view) {
    if (++seen == 2) cancel = true;
  };
  const auto engine = make_engine({}, std::move(hooks));
  EXPECT_EQ(engine->analyze_text_cancellable("un\ndeux\ntrois\nquatre\ncinq", {}, cancel), std::nullopt);
  EXPECT_EQ(seen, 2);  // the later paragraphs were not analysed
  // The first paragraph was finished before the flag was raised, but its result is not stored
  // either: a cancelled call leaves the cache as it found it.
  EXPECT_EQ(engine->cache_size(), 0u);
}

TEST(EngineOffsets, FindingsAfterMultibyteParagraphs) {
  CountingEngine c;
  const auto found = c.engine->analyze_text("à\nà\nZorglub", {});
  ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(rules_of(found));
  EXPECT_EQ(found[0].rule_id, "spell");  // an unknown word opening the paragraph
  // Each « à » with its line end is 3 bytes but 2 characters. Two of them put the word at byte 6
  // and character 4, and its 7 letters end it at 13 and 11.
  EXPECT_EQ(found[0].start, 6u);
  EXPECT_EQ(found[0].end, 13u);
  EXPECT_EQ(found[0].start_char, 4u);
  EXPECT_EQ(found[0].end_char, 11u);
  EXPECT_EQ(found[0].text, "Zorglub");

  // Ill-formed bytes keep their place: the finding's byte offsets are those of the input.
  const auto repaired = c.engine->analyze_text("\xFF\xFE Zorglub \xE9t\xE9", {});
  ASSERT_EQ(rules_of(repaired), (std::vector<std::string>{"spell_nom_propre:Zorglub"}));
  // Two bad bytes and a space come before the word. Had each bad byte been counted as the
  // three-byte replacement character, the start would be 7 instead of 3.
  EXPECT_EQ(repaired[0].start, 3u);
  EXPECT_EQ(repaired[0].end, 10u);
}

// One sentence sets off a rule of several checks at once, so the list fixes both what is reported
// and its order: by place in the text, then, for the three findings that start at the first «
// vraiment », in the order given here.
TEST(EnginePipeline, GatesAndOrder) {
  CountingEngine c;
  const std::string_view p = "C bon, mon char est vraiment vraiment vraiment zorglub.";
  EXPECT_EQ(rules_of(c.engine->analyze_text(p, {})),
            (std::vector<std::string>{"sms_c:C", "qc_lexique:char", "doublon:vraiment vraiment",
                                      "style_repetition:vraiment", "style_mot_surutilise:vraiment", "spell:zorglub"}));
  AnalysisOptions off;
  // Turning off all five checks must silence the whole pipeline; a finding left over would come
  // from a rule that no option governs.
  off.check_spelling = off.check_grammar = off.check_typography = off.check_style = off.show_regional = false;
  EXPECT_TRUE(c.engine->analyze_text(p, off).empty());
  AnalysisOptions regional_only = off;
  // The regional check works alone, without the spelling or grammar checks being on.
  regional_only.show_regional = true;
  const auto regional = c.engine->analyze_text(p, regional_only);
  ASSERT_EQ(rules_of(regional), (std::vector<std::string>{"qc_lexique:char"}));
  EXPECT_EQ(regional[0].register_, Register::Familiar);
  EXPECT_EQ(regional[0].category, Category::Regional);
}

// A regional reading that rests on a word the grammar check reports is not given: « qu’elle »
// written for « quel » makes no verb « texter » of the noun after it.
TEST(EnginePipeline, RegionalReadingOnAWordReportedByGrammarIsDropped) {
  CountingEngine c;
  struct Case {
    std::string_view text;
    bool grammar;
    bool regional;  // a qc_lexique finding on « texte » is expected
  };
  // The first two cases differ by the grammar option alone, so it is the grammar finding that
  // removes the regional one. In the third, « texte » really is a verb, and the reading stays with
  // grammar on.
  for (const Case& k : {Case{"Le lien peut contenir n’importe qu’elle texte.", true, false},
                        Case{"Le lien peut contenir n’importe qu’elle texte.", false, true},
                        Case{"Je pense qu’elle texte sa mère chaque soir.", true, true}}) {
    AnalysisOptions options;
    options.check_grammar = k.grammar;
    const auto rules = rules_of(c.engine->analyze_text(k.text, options));
    // Counts instead of searching, so a regional finding given twice would fail as well.
    EXPECT_EQ(std::ranges::count(rules, std::string("qc_lexique:texte")), k.regional ? 1 : 0)
        << k.text << " " << ::testing::PrintToString(rules);
  }
}

TEST(EngineQueries, WordsWithoutDatabase) {
  CountingEngine c;
  const auto analyses = c.engine->analyze_word("chien");
  // Without a database the analyses come from the word graph, one for each reading it holds of the
  // word.
  ASSERT_EQ(analyses.size(), c.engine->speller().get_morph("chien")->size());
  for (const auto& a : analyses) {
    EXPECT_EQ(a.form, "chien");
    EXPECT_EQ(a.lemma, "chien");
    EXPECT_FALSE(a.description.empty());
  }
  EXPECT_TRUE(c.engine->analyze_word("zorglub").empty());

  // Spaces around the word and capitals are set aside before the lookup. A conjugated form such as
  // « mangeons » leads to its infinitive, and a word that is no verb gives no value.
  ASSERT_TRUE(c.engine->lookup_conjugation("  Aimer ").has_value());
  EXPECT_EQ(c.engine->lookup_conjugation("  Aimer ")->infinitive, "aimer");
  EXPECT_EQ(c.engine->lookup_conjugation("mangeons")->infinitive, "manger");
  EXPECT_EQ(c.engine->lookup_conjugation("chien"), std::nullopt);

  // The plural has to be traced back to « char », under which the note is given.
  const auto notes = c.engine->regional_info("chars");
  ASSERT_FALSE(notes.empty());
  EXPECT_TRUE(notes[0].starts_with("char — "));
  EXPECT_EQ(c.engine->regional_info("char"), notes);  // the entry once, by the word or its lemma
  EXPECT_TRUE(c.engine->regional_info("chien").empty());
}

TEST(EngineQueries, DatabaseAnalysesComeFirst) {
  const TempDir dir;
  const auto engine = make_engine({.data_path = testing::write_engine_database(dir)}, testing::isolated_hooks(dir));
  const auto analyses = engine->analyze_word("chiens");
  // The test database links « chiens » to one tag, and that tag's text is the description
  // returned.
  ASSERT_EQ(analyses.size(), 1u);
  EXPECT_EQ(analyses[0].description, "nom masculin pluriel");
  // « chien » is an entry of the database, but no row of its forms table has it as a form, so its
  // analyses come from the word graph as if there were no database.
  EXPECT_EQ(engine->analyze_word("chien").size(),
            engine->speller().get_morph("chien")->size());  // none in the database
}

TEST(EngineRuleOptions, EffectiveDefaults) {
  CountingEngine c;
  // The defaults hold rules that are on and rules that are off; one of each is checked.
  const auto defaults = c.engine->effective_default_options();
  EXPECT_TRUE(grammar::option_on(defaults, "neg"));
  EXPECT_FALSE(grammar::option_on(defaults, "apos"));
  AnalysisOptions options;
  options.rule_options["apos"] = true;
  // A choice made by the caller is laid over the defaults, here turning on a rule that is off
  // without it.
  EXPECT_TRUE(grammar::option_on(c.engine->grammar_options(options), "apos"));
}

// An unknown lower-case word is masked as a command name, unless the « ocr » option asks for
// misread words: then its rule reads it.
TEST(EngineRuleOptions, OcrReadsUnknownWords) {
  CountingEngine c;
  // Looks for a part of the rule's name, so the last check can pass « ocr_ » and rule out the
  // whole family.
  const auto ocr_finding = [](const std::vector<Diagnostic>& found, std::string_view rule) {
    return std::ranges::any_of(found, [&](const Diagnostic& d) { return d.rule_id.find(rule) != std::string::npos; });
  };
  AnalysisOptions options;
  options.rule_options["ocr"] = true;
  // Two kinds of misreading: « rn » for « m » in « maison », and a zero for the letter « o » in «
  // comme ». Both have to be silent by default and reported with the option.
  for (const auto& [text, rule] : {std::pair{"Il rentre à la rnaison ce soir.", "ocr_rn_m"},
                                   std::pair{"Il est parti c0mme un voleur.", "ocr_chiffres_dans_mots"}}) {
    EXPECT_FALSE(ocr_finding(c.engine->analyze_text(text, {}), rule)) << text;
    EXPECT_TRUE(ocr_finding(c.engine->analyze_text(text, options), rule)) << text;
  }
  // A package name with digits stays code.
  EXPECT_FALSE(ocr_finding(c.engine->analyze_text("Installez le paquet libfoo1 avant.", options), "ocr_"));
}

TEST(EngineThreads, EightThreadsAtOnce) {
  const TempDir dir;
  EngineHooks hooks = testing::isolated_hooks(dir);
  // Calls from eight threads, each shared out among workers, put calls and paragraphs in
  // competition at the same time.
  hooks.driver.workers = 4;  // each call also fans out to workers
  const auto engine = make_engine({.personal_dictionary = dir / "words.txt"}, std::move(hooks));
  const std::vector<std::string> texts = {
      "Zorglub est venu.\nC bon.\nMon char est là.\nIl est vraiment vraiment vraiment là.\nUn eleve.",
      "Beaucoup de jour passent.\nLami arrive.\nUne microentreprise.\né à ç\nFin.",
  };
  std::vector<AnalysisOptions> options(3);
  options[1].variant = SpellingVariant::Classic;
  options[2].profile = Profile::International;
  options[2].check_style = false;
  // Filled by the main thread before any other starts, text by text and option by option. Two
  // texts and three sets of options give 6 lists: number 4 is the second text with the second
  // options.
  std::vector<std::vector<Diagnostic>> expected;
  for (const auto& t : texts)
    for (const auto& o : options) expected.push_back(engine->analyze_text(t, o));
  // Without this the threads would find the results already stored and little would be computed
  // side by side.
  engine->clear_cache();

  std::atomic<bool> stop{false};
  // Adds and removes a word that is in neither text, so the expected findings hold throughout.
  // Meanwhile the generation keeps changing and the cache is emptied again and again under the
  // readers.
  std::jthread words([&] {
    for (int i = 0; !stop; ++i) {
      (void)engine->add_user_word("ormane");
      (void)engine->remove_user_word("ormane");
    }
  });
  std::atomic<int> mismatches{0};
  {
    // The inner block is there for its end: leaving it joins the eight threads, so the comparison
    // counts are complete before they are checked.
    std::vector<std::jthread> threads;
    for (int t = 0; t < 8; ++t)
      threads.emplace_back([&, t] {
        for (int round = 0; round < 6; ++round) {
          // Each thread starts at another list and goes through all 6 in its rounds, so different
          // texts and options are analysed at the same moment.
          const std::size_t k = static_cast<std::size_t>(t + round) % expected.size();
          // Differences are counted here and checked once by the main thread.
          if (engine->analyze_text(texts[k / options.size()], options[k % options.size()]) != expected[k]) ++mismatches;
        }
      });
  }
  // Needed for the test to end: the destructor of the word thread joins it, and its loop watches
  // this flag alone.
  stop = true;
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace elvarin::core
