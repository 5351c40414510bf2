/*
 * Exercises the spell checker as a whole: validity, morphologies and lemmas drawn from its graphs,
 * the user word list, the sharded cache in front of the graphs, and the dictionaries compiled into
 * the program. Most tests build a fresh checker over the development graph, so cache contents and
 * user words do not leak from one to the next. Where sharing matters, they compare addresses
 * rather than values, which tells a stored object from an equal one computed again. Cache tests
 * run with the default shard size and with a tiny one, so that emptying happens often.
 */
#include "spell/spellchecker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "spell/regex_cache.h"
#include "spell/tests/dictionary_fixture.h"

namespace elvarin::spell {
namespace {

// A checker with a main graph and neither community nor personal graph. The argument caps the
// entries of each shard, not of the whole cache.
std::shared_ptr<SpellChecker> checker(std::size_t shard_entries = MorphCache::kMaxShardEntries) {
  return SpellChecker::with_dictionaries("fr", testing::dev_graph(SpellingVariant::All), nullptr, nullptr,
                                         shard_entries);
}

// Matching is lenient in one direction: an entry in lower case also accepts capitalised forms, so
// "mcgill" covers "McGill", but "Québec" does not cover "québec". Straight and typographic
// apostrophes are equal on both sides, and a ligature in an entry matches the plain letters. An
// empty entry does not make the empty word a user word.
TEST(SpellChecker, UserWords) {
  const struct {
    std::vector<std::string> set;
    std::string_view word;
    bool is_user;
  } cases[] = {
      {{"Québec"}, "Québec", true},
      {{"québec"}, "Québec", true},
      {{"mcgill"}, "McGill", true},
      {{"Québec"}, "québec", false},
      {{""}, "", false},
      {{}, "truc", false},
      {{"l'appli"}, "l'appli", true},
      {{"l'appli"}, "l\u2019appli", true},
      {{"l\u2019appli"}, "l'appli", true},
      {{"ﬁlou"}, "filou", true},
      {{"GIF"}, "gif", false},
  };
  for (const auto& c : cases) {
    auto sc = checker();
    sc->set_user_words(c.set);
    EXPECT_EQ(sc->is_user_word(c.word), c.is_user) << c.word;
  }
}

TEST(SpellChecker, ValidTokensFallBackToUserWordsThenReplaceThem) {
  auto sc = checker();
  EXPECT_TRUE(sc->is_valid_token("maison"));
  EXPECT_FALSE(sc->is_valid_token("Elvarin"));
  sc->set_user_words({"Elvarin"});
  EXPECT_TRUE(sc->is_valid_token("Elvarin"));
  EXPECT_FALSE(sc->is_valid_token("ELVARIN"));
  // Setting the list replaces the previous one instead of adding to it, so an empty list takes
  // "Elvarin" away again.
  sc->set_user_words({});
  EXPECT_FALSE(sc->is_valid_token("Elvarin"));
}

TEST(SpellChecker, GraphsAreConsultedInOrder) {
  auto sc = SpellChecker::with_dictionaries("fr", testing::dev_graph(SpellingVariant::Classic),
                                            testing::dev_graph(SpellingVariant::Reform1990));
  EXPECT_TRUE(sc->is_valid_token("évènement"));  // from the second graph
  // Morphologies of all graphs that know the word are joined, main graph first: "/C" from the
  // Classic graph, then "/R" from the Reform1990 one.
  EXPECT_EQ(*sc->get_morph("aigu"), (TextList{">aigu/:A:m:s/C", ">aigu/:A:m:s/R"}));
  EXPECT_EQ(sc->community(), testing::dev_graph(SpellingVariant::Reform1990).get());
  EXPECT_EQ(sc->personal(), nullptr);
  EXPECT_TRUE(sc->is_french());
  // The language code must be "fr" itself; a regional code such as "fr-CA" does not switch on
  // French handling.
  EXPECT_FALSE(SpellChecker::with_dictionaries("fr-CA", testing::dev_graph(SpellingVariant::All))->is_french());
}

TEST(SpellChecker, EntriesAreSharedAndKeyedByTheWordAsAsked) {
  auto sc = checker();
  const CacheEntry a = sc->entry("été");
  const CacheEntry b = sc->entry("été");
  EXPECT_EQ(a.morphs.get(), b.morphs.get());
  EXPECT_EQ(a.lemmas.get(), b.lemmas.get());
  const CacheEntry title = sc->entry("Été");
  // The cache key is the word as typed, so "Été" gets an entry of its own even though its
  // morphologies equal those of "été".
  EXPECT_NE(title.morphs.get(), a.morphs.get());
  EXPECT_EQ(*title.morphs, *a.morphs);
  EXPECT_EQ(sc->get_morph("été").get(), a.morphs.get());
  EXPECT_EQ(sc->get_lemma("été"), (TextList{"été", "être"}));
}

TEST(SpellChecker, LemmasAreUniqueInFirstOrder) {
  auto sc = checker();
  const struct {
    std::string_view word;
    TextList lemmas;
  } cases[] = {
      {"as", {"as", "avoir", "s"}},  // three readings, three lemmas, in graph order
      {"chante", {"chanter"}},       // five readings of one lemma
      {"la", {"la", "le"}},
      {"maisonx", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(sc->get_lemma(c.word), c.lemmas) << c.word;
  EXPECT_EQ(sc->get_morph("as")->size(), 3u);
}

// The pattern must be found in at least one morphology. A negative pattern then refuses the word
// if it is found in one of them: "avions" is a verb form but also a noun, so ":V" with ":N" fails.
// The negative "*" instead asks that all readings match, which "chante" passes and "avions" does
// not. A word without morphologies fails even ".*", and a negative that does not compile gives
// false.
TEST(SpellChecker, MorphPatterns) {
  auto sc = checker();
  const struct {
    std::string_view word, pattern, negative;
    bool result;
  } cases[] = {
      {"avions", ":V", "", true},       {"avions", ":V", ":N", false}, {"avions", ":V", "*", false},
      {"chante", ":V", "*", true},      {"chante", ":V", ":N", true},  {"chante", ":(?:Y|[123][sp])", "", true},
      {"maisonx", ".*", "", false},     {"maisonx", ".*", "*", false}, {"maison", ":N:f", "", true},
      {"maison", "(?<=/):N", "", true}, {"maison", ":V", "", false},   {"maison", ":N", "(", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sc->morph(c.word, c.pattern, c.negative), c.result) << c.word << " " << c.pattern << " " << c.negative;

  // A pattern that fails to compile answers false and must not take a place in the shared regex
  // cache.
  const std::size_t before = regex_cache::size();
  EXPECT_FALSE(sc->morph("maison", "(unclosed", ""));
  EXPECT_EQ(regex_cache::size(), before);
}

TEST(SpellChecker, AFullShardIsEmptiedBeforeTheNextWord) {
  for (const std::size_t capacity : {MorphCache::kMaxShardEntries, std::size_t{3}}) {
    auto sc = checker(capacity);
    // "clé" only names the shard and is never looked up itself, so it does not count among the
    // entries.
    const std::size_t shard = MorphCache::shard_index("clé");
    std::vector<std::string> words;
    // Tries mot0, mot1 and so on, keeping those that fall in the same shard, until there is one
    // more than the shard can hold.
    for (int i = 0; words.size() < capacity + 1; ++i) {
      std::string w = "mot" + std::to_string(i);
      if (MorphCache::shard_index(w) == shard) words.push_back(std::move(w));
    }
    for (std::size_t i = 0; i < capacity; ++i) sc->entry(words[i]);
    EXPECT_EQ(sc->cached_in_shard("clé"), capacity);
    // With a capacity of 3, three words give a count of 3; the fourth finds the shard full,
    // empties it and is stored alone, so the count is 1 rather than 4 or 3.
    sc->entry(words.back());
    EXPECT_EQ(sc->cached_in_shard("clé"), 1u) << capacity;
  }
}

// get_morph shares the cached list of entry(), and fills the cache on a miss.
TEST(SpellChecker, MorphologiesComeFromTheCachedEntry) {
  for (const std::size_t capacity : {MorphCache::kMaxShardEntries, std::size_t{1}}) {
    auto sc = checker(capacity);
    // The unknown and the empty word must also give a list, empty but not null. With one entry per
    // shard, a later word may push out an earlier one, but the word just asked stays cached for
    // the address checks.
    for (const std::string word : {"clé", "maison", "zzxq", ""}) {
      const auto morphs = sc->get_morph(word);
      ASSERT_NE(morphs, nullptr) << word;
      EXPECT_EQ(*morphs, *sc->compute_entry(word).morphs) << word;
      EXPECT_EQ(sc->entry(word).morphs, morphs) << word;  // stored by get_morph
      EXPECT_EQ(sc->get_morph(word), morphs) << word;
    }
  }
}

TEST(SpellChecker, ShardOfAWordIsFixed) {
  // SipHash-1-3, keys 0 and 0, of the bytes and 0xFF: these indexes hold on every run.
  EXPECT_EQ(MorphCache::shard_index("clé"), MorphCache::shard_index(std::string("clé")));
  std::array<int, MorphCache::kShards> used{};
  for (int i = 0; i < 1000; ++i) ++used[MorphCache::shard_index("w" + std::to_string(i))];
  // At least 21 of the 1000 words must land in each shard. That can hold for at most 47 shards, so
  // a larger shard count needs more words here.
  for (int n : used) EXPECT_GT(n, 20);
  const std::string long_word(300, 'a');
  EXPECT_LT(MorphCache::shard_index(long_word), MorphCache::kShards);
}

// With the default cache, and with one so small that shards are emptied under the readers.
TEST(SpellChecker, ManyThreadsAtOnce) {
  // Expected answers, worked out on one thread straight from the graph.
  const Ibdawg& graph = *testing::dev_graph(SpellingVariant::All);
  struct Expected {
    std::string word;
    bool valid;
    MorphList morphs;
  };
  std::vector<Expected> expected;
  for (const auto& [form, morphs] : testing::expected_morphs(ELVARIN_TEST_LEXICON, SpellingVariant::All))
    expected.push_back({form, true, graph.get_morph(form)});
  // Forms outside the plain lexicon path: an unknown word, other capitalisations, a bare elided
  // prefix, and "été" with its first accent as a separate combining mark. What the graph says of
  // them is the reference.
  for (std::string w : {"inconnu", "Maison", "QUÉBEC", "l'", "e\xCC\x81t\xC3\xA9"})
    expected.push_back({w, graph.is_valid_token(w), graph.get_morph(w)});

  for (const std::size_t capacity : {MorphCache::kMaxShardEntries, std::size_t{2}}) {
    auto sc = checker(capacity);
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
      threads.emplace_back([&, t] {
        for (int round = 0; round < 20; ++round) {
          // One thread keeps replacing the user words while the others read. None of these words
          // may appear among the expected ones, or the checks on validity and on user words below
          // would fail.
          if (t == 0) sc->set_user_words({"Elvarin", "mot" + std::to_string(round)});
          // Starting points 0 to 7 with a step of 3 make threads overlap: 0, 3 and 6 walk the same
          // positions once past their start. The same words are therefore asked at the same time,
          // and the threads together still cover the whole list.
          for (std::size_t i = t; i < expected.size(); i += 3) {
            const Expected& e = expected[i];
            if (sc->is_valid_token(e.word) != e.valid) ++failures;
            // The entry is held by value and shares ownership of its lists, so it stays readable
            // if another thread empties the shard meanwhile.
            const CacheEntry entry = sc->entry(e.word);
            if (*entry.morphs != e.morphs) ++failures;
            // Tags start with a colon, so this pattern matches exactly when the word has a
            // morphology.
            if (sc->morph(e.word, ":", "") != !e.morphs.empty()) ++failures;
            if (sc->is_user_word(e.word)) ++failures;
          }
        }
      });
    }
    // Joining comes first: the count is final only then, and the checker must outlive its readers.
    // Each list set above contains "Elvarin", so the last one still does.
    for (auto& th : threads) th.join();
    EXPECT_EQ(failures.load(), 0) << capacity;
    EXPECT_TRUE(sc->is_user_word("Elvarin"));
  }
}

TEST(EmbeddedDictionary, BuiltOncePerVariant) {
  const struct {
    SpellingVariant v;
    std::string_view name;
  } cases[] = {{SpellingVariant::All, "fr-allvars"},
               {SpellingVariant::Classic, "fr-classic"},
               {SpellingVariant::Reform1990, "fr-reform"}};
  for (const auto& c : cases) {
    const auto first = spellchecker::embedded_dictionary(c.v);
    // The same address on a second call shows that the dictionary is kept, not built again.
    EXPECT_EQ(first.get(), spellchecker::embedded_dictionary(c.v).get());
    EXPECT_EQ(first->info().s_dic_name, c.name);
    EXPECT_TRUE(first->lookup("maison"));
  }
}

// The program's own images are laid out as the graph reads its items and tables: it reads
// them where they are, and they are what a checked load reads from a copy of the same bytes.
TEST(EmbeddedDictionary, ItemsAndTablesAreReadInPlace) {
  for (SpellingVariant v : {SpellingVariant::All, SpellingVariant::Classic, SpellingVariant::Reform1990}) {
    const auto image = spellchecker::embedded_image(v);
    // True when all n bytes from p lie within the image, not just the first.
    const auto inside = [&](const void* p, std::size_t n) {
      const auto* begin = static_cast<const unsigned char*>(p);
      return begin >= image.data() && begin + n <= image.data() + image.size();
    };
    const auto& graph = *spellchecker::embedded_dictionary(v);
    const auto items = graph.items();
    EXPECT_TRUE(inside(items.data(), items.size_bytes())) << static_cast<int>(v);
    // The last value sits at the end of the table, so it also shows that the table's far end is
    // read from the image.
    const std::string_view tag = graph.arc_value(graph.arc_value_count() - 1);
    EXPECT_TRUE(inside(tag.data(), tag.size())) << static_cast<int>(v);
    const auto checked = Ibdawg::from_eldawg(image);
    ASSERT_TRUE(checked);
    EXPECT_NE((*checked)->items().data(), items.data());
    EXPECT_FALSE(inside((*checked)->arc_value(1).data(), 1));
    EXPECT_TRUE(std::ranges::equal((*checked)->items(), items)) << static_cast<int>(v);
    // Must stop the test on a mismatch, since the loop below uses one count to index both graphs.
    ASSERT_EQ((*checked)->arc_value_count(), graph.arc_value_count());
    for (std::uint32_t k = 0; k < graph.arc_value_count(); ++k) ASSERT_EQ((*checked)->arc_value(k), graph.arc_value(k));
    EXPECT_EQ((*checked)->two_gram_count(), graph.two_gram_count());
  }
}

// Both checkers use the same French dictionary, so the difference comes from the language code
// alone. Equal addresses show that repeated calls return one tokenizer.
TEST(SpellChecker, TokenizerIsBuiltOnceForItsLanguage) {
  const auto fr = SpellChecker::with_dictionaries("fr", spellchecker::embedded_dictionary(SpellingVariant::All));
  const auto other = SpellChecker::with_dictionaries("en", spellchecker::embedded_dictionary(SpellingVariant::All));
  EXPECT_EQ(&fr->get_tokenizer(), &fr->get_tokenizer());
  EXPECT_TRUE(fr->get_tokenizer().french());
  EXPECT_FALSE(other->get_tokenizer().french());
}

// Cutting the image to 20 bytes makes it too short to load. Loading an embedded image ends the
// process instead of returning an error, so the check runs in a child process and matches the
// message on its error output. GoogleTest runs suites whose names end in DeathTest before the
// others, ahead of the tests that start threads.
TEST(EmbeddedDictionaryDeathTest, ABadImageStopsTheProcess) {
  auto image = testing::tiny_graph().image();
  image.resize(20);
  EXPECT_DEATH(spellchecker::load_embedded(image), "dictionnaire embarqué invalide : fichier tronqué");
}

}  // namespace
}  // namespace elvarin::spell
