// The suggestion search: scoring and ranking (SuggResult), then Ibdawg::suggest on the
// development lexicon and on a few words of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/utf8.h"
#include "spell/ibdawg.h"
#include "spell/sugg_result.h"
#include "spell/word_frequency.h"
#include "spell/tests/dictionary_fixture.h"

namespace elvarin::spell {
namespace {

using Texts = std::vector<std::string>;

const Ibdawg& dev() { return *testing::dev_graph(SpellingVariant::All); }

// abcde, aime, aimè, amis, avion, d, j, les, mot, non, sa, and « Ve », written with a capital.
const Ibdawg& few_words() {
  static const auto graph = [] {
    auto g = Ibdawg::from_eldawg(testing::read_file(ELVARIN_TEST_SUGGEST_DICT));
    if (!g) throw std::runtime_error(g.error().debug());
    return *g;
  }();
  return *graph;
}

bool contains(const Texts& list, std::string_view s) { return std::find(list.begin(), list.end(), s) != list.end(); }

std::uint32_t node_of(const Ibdawg& g, std::string_view prefix) {
  const WalkResult r = g.walk(prefix);
  EXPECT_TRUE(r.found) << prefix;
  return r.address;
}

TEST(SuggResult, DefaultDistanceLimitCountsCharacters) {
  EXPECT_EQ(SuggResult("chevaus", 5).dist_limit(), 3);
  EXPECT_EQ(SuggResult("été", 5).dist_limit(), 2);  // 3 characters, 5 bytes
  EXPECT_EQ(SuggResult("", 5).dist_limit(), 1);
  EXPECT_EQ(SuggResult("chevaus", 5, 0).dist_limit(), 0);
  EXPECT_EQ(SuggResult("chevaus", 5).min_dist(), 1000);
}

TEST(SuggResult, CloseCandidatesAreScoredAndTightenTheLimit) {
  SuggResult r("chevaus", 5);
  r.add_sugg("chevaux");  // "s" for "x" on the simplified forms "chevos" / "chevox"
  EXPECT_EQ(r.min_dist(), 1);
  EXPECT_EQ(r.dist_limit(), 2);
  EXPECT_DOUBLE_EQ(r.score("chevaux").value(), 0.5);
  r.add_sugg("maison");  // far: seen, not scored
  EXPECT_FALSE(r.score("maison").has_value());
  r.add_sugg("chevaus");  // the simplified forms agree: distance 0
  EXPECT_DOUBLE_EQ(r.score("chevaus").value(), 0.0);
  EXPECT_EQ(r.dist_limit(), 1);
  r.add_sugg("chevaux");  // offered again: nothing changes
  EXPECT_EQ(r.scored_count(), 2u);
  EXPECT_EQ(r.get_suggestions(), (Texts{"chevaus", "chevaux"}));
}

TEST(SuggResult, TwoWordsCostOneMore) {
  SuggResult r("parcontre", 5);
  r.add_sugg("par contre");
  r.add_sugg("parc notre");
  EXPECT_DOUBLE_EQ(r.score("par contre").value(), 2.0);
  EXPECT_DOUBLE_EQ(r.score("parc notre").value(), 3.0);
}

TEST(SuggResult, RankByScoreThenFrequencyThenBytes) {
  // Sorted by bytes, as a table must be.
  const WordFrequency freq("# classes\nachat\t3\nchas\t30\nchats\t9\n");
  // "achat" and "chats" score 1 and are one plain edit away: without frequencies, byte
  // order; with them, the more common first.
  SuggResult plain("chat", 5);
  SuggResult ranked("chat", 5, -1, &freq);
  for (SuggResult* r : {&plain, &ranked}) {
    for (auto s : {"chats", "achat"}) r->add_sugg(s);
  }
  EXPECT_EQ(plain.score("achat"), plain.score("chats"));
  EXPECT_EQ(plain.get_suggestions(), (Texts{"achat", "chats"}));
  EXPECT_EQ(ranked.get_suggestions(), (Texts{"chats", "achat"}));
  // A word that is found as typed stays first, however common the others.
  ranked.add_sugg("chat");
  EXPECT_EQ(ranked.get_suggestions().front(), "chat");
}

TEST(SuggResult, SwappedLettersBeatTwoEditsOfTheSameScore) {
  // « été » is a look-alike letter and a deletion away, « être » a swap: both score 1.
  SuggResult r("êter", 5);
  for (auto s : {"été", "être"}) r.add_sugg(s);
  EXPECT_EQ(r.score("été"), r.score("être"));
  EXPECT_EQ(r.get_suggestions(), (Texts{"être", "été"}));
}

TEST(SuggResult, RewritesOfTheWholeInputComeFirst) {
  const WordFrequency freq("m\t20\n");
  SuggResult r("m2", 5, -1, &freq);
  r.add_sugg("m");
  r.add_sugg("m\u00A0²", SuggResult::Origin::Rewrite);
  EXPECT_EQ(r.get_suggestions().front(), "m\u00A0²");
}

TEST(SuggResult, CaseOfTheInputIsRestored) {
  SuggResult title("Chevaus", 5);
  for (auto s : {"chevaux", "Chevaux", "chevau"}) title.add_sugg(s);
  // "Chevaux" and "chevaux" collapse into one; the first stays.
  EXPECT_EQ(title.get_suggestions(), (Texts{"Chevaux", "Chevau"}));
  SuggResult caps("CHEVAUS", 5);
  for (auto s : {"chevaux", "chevau"}) caps.add_sugg(s);
  EXPECT_EQ(caps.get_suggestions(), (Texts{"CHEVAUX", "CHEVAU"}));
  SuggResult lower("chevaus", 5);
  lower.add_sugg("Chevaux");
  EXPECT_EQ(lower.get_suggestions(), Texts{"Chevaux"});
}

TEST(SuggResult, StopsOnceEnoughCandidatesAreScored) {
  // "chat", then "cha?", "ch?t" and "c?at": all within one edit of it.
  Texts close = {"chat"};
  for (char c = 'a'; c <= 'z'; ++c) {
    for (std::string s : {std::string("cha") + c, std::string("ch") + c + "t", std::string("c") + c + "at"}) {
      if (s != "chat") close.push_back(s);
    }
  }
  SuggResult r("chat", 1);
  for (const std::string& s : close) {
    if (r.dist_limit() < 0) break;
    r.add_sugg(s);
  }
  EXPECT_EQ(r.dist_limit(), -1);
  EXPECT_EQ(r.scored_count(), SuggResult::kScoredPerSuggestion + 1);
  EXPECT_EQ(r.get_suggestions(), Texts{"chat"});

  SuggResult none("chat", 0);
  none.add_sugg("chats");
  EXPECT_EQ(none.dist_limit(), -1);
  EXPECT_TRUE(none.get_suggestions().empty());
}

TEST(SuggResult, AnotherLimitWalksAlikeOnlyBelowBothCaps) {
  // "chat" and the words one edit from it.
  Texts close = {"chat"};
  for (char c = 'a'; c <= 'z'; ++c) {
    for (std::string s : {std::string("cha") + c, std::string("ch") + c + "t", std::string("c") + c + "at"}) {
      if (s != "chat") close.push_back(s);
    }
  }
  // A result filled for some limit until `scored` candidates are scored.
  const auto filled = [&](std::size_t limit, std::size_t scored) {
    SuggResult r("chat", limit);
    for (std::size_t i = 0; i < close.size() && r.scored_count() < scored; ++i) r.add_sugg(close[i]);
    EXPECT_EQ(r.scored_count(), scored);
    return r;
  };
  const struct {
    std::size_t filled_for, scored, asked;
    bool alike;
  } cases[] = {
      {5, 3, 1, true},   {1, 3, 5, true},  {5, 48, 1, true}, {5, 49, 1, false},
      {1, 49, 5, false}, {1, 49, 1, true}, {2, 49, 5, true}, {5, 0, 0, true},
  };
  for (const auto& c : cases) {
    const SuggResult r = filled(c.filled_for, c.scored);
    EXPECT_EQ(r.walks_alike(c.asked), c.alike) << c.filled_for << " " << c.scored << " " << c.asked;
    if (!c.alike) continue;
    // Where both walk alike, the list is the one a result filled for that limit gives.
    EXPECT_EQ(r.get_suggestions(c.asked), filled(c.asked, c.scored).get_suggestions())
        << c.filled_for << " " << c.asked;
  }
}

// The suggestions a thread that searched nothing before gives: the reference for searches
// a thread may answer from its earlier ones.
Texts first_search(const Ibdawg& g, std::string_view word, std::size_t limit, bool split) {
  Texts out;
  std::thread([&] { out = g.suggest(word, limit, split); }).join();
  return out;
}

TEST(Suggest, ASearchAfterOthersGivesWhatAFirstSearchGives) {
  // Limits asked in turn, smaller and larger, with and without the unit exponent.
  const std::string_view words[] = {"chat", "mai", "le", "aimmer", "imprimente", "Chevaus", "l’amsi", "m2"};
  const std::size_t limits[] = {8, 1, 5, 2, 20, 0, 8};
  for (const std::string_view w : words) {
    for (bool split : {true, false}) {
      for (const std::size_t limit : limits) {
        EXPECT_EQ(dev().suggest(w, limit, split), first_search(dev(), w, limit, split))
            << w << " " << limit << " " << split;
      }
    }
  }
}

TEST(Suggest, EachGraphGetsItsOwnSuggestions) {
  // Searched in turn on two graphs, and on a graph built after another one was dropped,
  // perhaps at its address: nothing from the other graph comes back.
  const std::string_view words[] = {"amsi", "avoin", "mott"};
  for (const std::string_view w : words) {
    for (const std::size_t limit : {8u, 5u}) {
      EXPECT_EQ(few_words().suggest(w, limit, true), first_search(few_words(), w, limit, true)) << w;
      EXPECT_EQ(dev().suggest(w, limit, true), first_search(dev(), w, limit, true)) << w;
    }
    auto dropped = Ibdawg::from_eldawg(testing::read_file(std::string(ELVARIN_TEST_DICT_DIR) + "/fr-allvars.eldawg"));
    ASSERT_TRUE(dropped.has_value());
    const Texts from_dropped = (*dropped)->suggest(w, 8, true);
    dropped->reset();
    auto built = Ibdawg::from_eldawg(testing::read_file(ELVARIN_TEST_SUGGEST_DICT));
    ASSERT_TRUE(built.has_value());
    const Texts got = (*built)->suggest(w, 5, true);
    EXPECT_EQ(got, first_search(**built, w, 5, true)) << w;
    EXPECT_NE(got, from_dropped) << w;
  }
}

TEST(Suggest, FindsTheCloseWordInTheCaseOfTheInput) {
  const struct {
    std::string_view word, first;
  } cases[] = {
      {"chevaus", "chevaux"}, {"Chevaus", "Chevaux"},       {"CHEVAUS", "CHEVAUX"},        {"chevaus...", "chevaux"},
      {"maisonnn", "maison"}, {"imprimente", "imprimante"}, {"ordinnateur", "ordinateur"}, {"helas", "hélas"},
      {"nenufar", "nénufar"}, {"finnir", "finir"},          {"reseau", "réseau"},          {"chatt", "chat"},
  };
  for (const auto& c : cases) {
    const Texts got = dev().suggest(c.word, 5, true);
    ASSERT_FALSE(got.empty()) << c.word;
    EXPECT_EQ(got.front(), c.first) << c.word;
    EXPECT_LE(got.size(), 5u);
    EXPECT_EQ(std::set<std::string>(got.begin(), got.end()).size(), got.size()) << c.word;
  }
}

TEST(Suggest, LimitBoundsTheList) {
  EXPECT_TRUE(dev().suggest("aimmer", 0, true).empty());
  EXPECT_EQ(dev().suggest("aimmer", 1, true), Texts{"aimer"});
  EXPECT_EQ(dev().suggest("aimmer", 3, true).size(), 3u);
}

TEST(Suggest, ElidedPrefixAndPronounSuffixComeBack) {
  for (std::string_view word : {"l’homes", "l'homes"}) {
    const Texts got = dev().suggest(word, 5, true);
    EXPECT_TRUE(contains(got, "l’homme")) << word;
    for (const std::string& s : got) EXPECT_TRUE(s.starts_with("l’")) << s;
  }
  const Texts got = dev().suggest("chantee-le", 5, true);
  EXPECT_TRUE(contains(got, "chantée-le"));
  for (const std::string& s : got) EXPECT_TRUE(s.ends_with("-le")) << s;
}

TEST(Suggest, UnitExponentOnlyWhenAsked) {
  const std::string unit = "m\u00A0²";
  EXPECT_TRUE(contains(dev().suggest("m2", 5, true), unit));
  EXPECT_FALSE(contains(dev().suggest("m2", 5, false), unit));
  EXPECT_FALSE(contains(dev().suggest("2m", 5, true), "2\u00A0m"));
  EXPECT_TRUE(contains(dev().suggest("kg2", 5, true), "kg\u00A0²"));
}

TEST(Suggest, WordsRunTogetherAroundAnApostrophe) {
  EXPECT_TRUE(contains(dev().suggest("maison’avec", 5, true), "maison avec"));
  EXPECT_TRUE(contains(dev().suggest("maison'avec", 5, true), "maison avec"));
  // The empty left side counts as valid.
  EXPECT_TRUE(contains(dev().suggest("’maison", 5, true), " maison"));
}

TEST(Suggest, AnElidedWordGluedToTheNext) {
  // "d" and "j" are words here, and "avion" begins with a vowel.
  for (std::string_view word : {"davion", "javion"}) {
    const Texts got = few_words().suggest(word, 5, true);
    const std::string elided = std::string(word.substr(0, 1)) + "’avion";
    ASSERT_FALSE(got.empty()) << word;
    EXPECT_EQ(got.front(), elided) << word;
    EXPECT_FALSE(contains(got, std::string(word.substr(0, 1)) + " avion")) << word;  // one-letter side
  }
}

// The lexicon keeps an elided word with its apostrophe (« jusqu’ », « lorsqu’ »): glued to
// the next word it comes back elided, first; the elided form alone is never offered, since
// it replaces no word.
TEST(Suggest, AnElidedWordOfTheLexiconGluedToTheNext) {
  const struct {
    std::string_view word, first;
  } cases[] = {
      {"jusqua", "jusqu’a"},
      {"lorsquil", "lorsqu’il"},
      {"Jusqua", "Jusqu’a"},
      {"puisquon", "puisqu’on"},
  };
  for (const auto& c : cases) {
    const Texts got = dev().suggest(c.word, 5, true);
    ASSERT_FALSE(got.empty()) << c.word;
    EXPECT_EQ(got.front(), c.first) << c.word;
    for (const std::string& s : got) EXPECT_FALSE(s.ends_with("’")) << c.word << " → " << s;
  }
  for (std::string_view word : {"jusqua", "jusqus", "lorsquo"})
    for (const std::string& s : dev().suggest(word, 20, true)) EXPECT_FALSE(s.ends_with("’")) << word << " → " << s;
}

TEST(Suggest, WordsRunTogetherSplitOnlyIntoWordsWrittenInLowerCase) {
  // Both sides are common words: the split comes back in the case of the input.
  const struct {
    std::string_view word, split;
  } found[] = {{"lesamis", "les amis"}, {"Lesamis", "Les amis"}, {"LESAMIS", "LES AMIS"}, {"SANON", "SA NON"}};
  for (const auto& c : found) EXPECT_TRUE(contains(few_words().suggest(c.word, 5, true), c.split)) << c.word;
  // « Ve » exists only with its capital: no acronym or word is cut after it, as typed in
  // capitals or not, and no all-capitals piece stands for it after a common word.
  const struct {
    std::string_view word, split;
  } left[] = {{"VESA", "VE SA"}, {"Vesa", "Ve sa"}, {"VENON", "VE NON"}, {"SAVE", "SA VE"}};
  for (const auto& c : left) EXPECT_FALSE(contains(few_words().suggest(c.word, 5, true), c.split)) << c.word;
  EXPECT_TRUE(few_words().is_valid("Ve"));
  EXPECT_TRUE(few_words().is_valid("VE"));
}

TEST(Suggest, TailsCompleteAWord) {
  // "abcd" is no word: the search adds the missing end.
  EXPECT_TRUE(contains(few_words().suggest("abcd", 5, true), "abcde"));
  EXPECT_TRUE(contains(few_words().suggest("abc", 5, true), "abcde"));
}

TEST(GetTails, ShortestEndingsFirst) {
  const Ibdawg& g = few_words();
  EXPECT_EQ(g.get_tails(node_of(g, "mo"), "", 2), Texts{"t"});
  EXPECT_EQ(g.get_tails(node_of(g, "mo"), "x", 0), Texts{"xt"});
  EXPECT_EQ(g.get_tails(node_of(g, "ab"), "", 2), Texts{"cde"});
  EXPECT_TRUE(g.get_tails(node_of(g, "ab"), "", 1).empty());
  EXPECT_TRUE(g.get_tails(node_of(g, "mot"), "", 2).empty());
  EXPECT_EQ(dev().get_tails(node_of(dev(), "chat"), "", 2), Texts{"s"});
}

TEST(SplitTrailingNumbers, LettersThenAsciiDigits) {
  using P = std::pair<std::string, std::string>;
  EXPECT_EQ(Ibdawg::split_trailing_numbers("m2"), (P{"m", "2"}));
  EXPECT_EQ(Ibdawg::split_trailing_numbers("km23"), (P{"km", "23"}));
  for (std::string_view none : {"2m", "m2a", "m\u0663", "m", "", "m2\u0663"}) {
    EXPECT_FALSE(Ibdawg::split_trailing_numbers(none).has_value()) << none;
  }
}

TEST(Suggest, HostileInputStaysBoundedAndWellFormed) {
  const std::string fffd = "mai\uFFFDson";
  const std::string long_word(200, 'a');
  std::string long_mixed;
  while (utf8::count_chars(long_mixed) < 64) long_mixed += "anticonstitutionnellement";
  long_mixed = std::string(long_mixed.substr(0, 64));
  const std::string inputs[] = {
      "",
      ".....",
      "1234567890!@#$%^&*()_+-=",
      fffd,
      std::string(30, '\xFF'),
      "mai\xC3son",
      long_word,
      long_mixed,
      "l’",
      "’’’’’’’’’’’’",
      "\n\n\n",
      "-le",
      std::string(64, '\''),
  };
  for (const std::string& w : inputs) {
    for (bool split : {true, false}) {
      const Texts got = dev().suggest(w, 5, split);
      EXPECT_LE(got.size(), 5u) << w;
      for (const std::string& s : got) EXPECT_TRUE(utf8::is_valid(s)) << w;
    }
  }
  // A character outside the alphabet is matched by nothing but edits.
  EXPECT_EQ(dev().suggest(fffd, 5, true).front(), "maison");
  // Past the length of any word and of two run together, nothing is searched.
  EXPECT_TRUE(dev().suggest(long_word, 5, true).empty());
}

TEST(OneEdit, WordsOfTheGraphOneEditAway) {
  const struct {
    std::string_view word;
    bool found;
  } cases[] = {
      {"amix", true},  {"ami", true},     {"amiss", true}, {"xamis", true},  // substitution, insertion, deletions
      {"amis", false},                                                       // the word itself only
      {"maot", true},  {"mto", false},                                       // a swap is two edits
      {"ve", true},    {"vee", false},                                       // « Ve », as written
      {"zzz", false},  {"", true},                                           // « d », « j »
      {"aimé", true},  {"ai\xC3", false},                                    // « aimè », « aime »; invalid UTF-8
  };
  for (const auto& c : cases) EXPECT_EQ(few_words().has_word_one_edit_from(c.word), c.found) << c.word;
}

// Whenever the test says no, no suggestion is one edit away: words and two words run
// together, with an elided prefix, a pronoun suffix, capitals, digits and apostrophes.
TEST(OneEdit, NoSuggestionOneEditAwayWhenItSaysSo) {
  const std::string_view words[] = {
      "amix",   "lesamis",    "lesxamis", "samot",      "zzzz",     "l’amix",     "l’zzzz", "nonmot",  "avionn",
      "qsdfgh", "aimw",       "amiwa",    "jusqua",     "Amix",     "AMIX",       "kg2",    "abcdee",  "ookahead",
      "evice",  "chantee-le", "homes",    "imprimente", "ebianisé", "l'amix",     "mots.",  "mot’non", "aime",
      "xyzw",   "reseau",     "debian",   "lorsquil",   "puisquon", "lorsquavec",
  };
  for (const Ibdawg* g : {&few_words(), &dev()}) {
    for (const std::string_view w : words) {
      if (g->may_suggest_one_edit_from(w)) continue;
      for (const std::string& s : g->suggest(w, 20, true))
        EXPECT_FALSE(testing::one_edit_apart(w, s)) << w << " → " << s;
    }
  }
  // Two words run together, one edit by their space alone; a prefix that comes back around.
  for (const std::string_view w : {"lesamis", "lesxamis", "samot", "l’amix"})
    EXPECT_TRUE(few_words().may_suggest_one_edit_from(w)) << w;
  // An elided word of the lexicon glued to the next: the apostrophe put back is the edit.
  for (const std::string_view w : {"lorsquil", "puisquon", "jusqua"})
    EXPECT_TRUE(dev().may_suggest_one_edit_from(w)) << w;
  for (const std::string_view w : {"zzzz", "l’zzzz", "qsdfgh"})
    EXPECT_FALSE(few_words().may_suggest_one_edit_from(w)) << w;
}

// Words run together past the length of any word of the lexicon (and of two): the search
// takes none of them, so the test says no, whatever the word holds, and it reads the word a
// few times over, not once per split point.
TEST(OneEdit, GluedWordsLongerThanAnyWordAreReadOnce) {
  const auto glued = [](std::string_view piece, std::size_t bytes) {
    std::string out;
    while (out.size() < bytes) out += piece;
    return out;
  };
  for (const std::size_t bytes : {std::size_t{100}, std::size_t{2'000}, std::size_t{8'000}}) {
    const std::string words[] = {
        glued("lesamis", bytes),       // a word at every seventh split point
        glued("amis", bytes) + "2",    // a unit's exponent
        "l’" + glued("amis", bytes),   // an elided prefix
        glued("amis", bytes) + "-le",  // a pronoun suffix
        glued("mot’", bytes),          // apostrophes
        "Ami" + glued("sa", bytes),    // a capital
    };
    for (const Ibdawg* g : {&few_words(), &dev()}) {
      for (const std::string& w : words) {
        SearchWork work;
        EXPECT_FALSE(g->may_suggest_one_edit_from(w, &work)) << w.substr(0, 20) << "… " << bytes;
        EXPECT_LE(work.bytes, 2 * w.size()) << w.substr(0, 20) << "… " << bytes;
        EXPECT_TRUE(g->suggest(w, 5, true).empty()) << w.substr(0, 20) << "… " << bytes;
      }
    }
  }
}

}  // namespace
}  // namespace elvarin::spell
