#include "common/regex.h"

#include <gtest/gtest.h>

#include "common/utf8.h"

#include <string>
#include <thread>

namespace elvarin::regex {
namespace {

TEST(Regex, ChoosesTheEngine) {
  struct Case {
    std::string_view pattern;
    Engine engine;
  } cases[] = {
      {"a+b", Engine::Linear},
      {"\\w+", Engine::Linear},
      {"[\\w'-]+", Engine::Linear},
      {"(?i:élève)", Engine::Linear},
      {"\\bde\\b", Engine::Backtracking},
      {"(?<=a)b", Engine::Backtracking},
      {"a(?!b)", Engine::Backtracking},
      {"x(?<!a)b(?=c)", Engine::Backtracking},
      // Look-around signs that open no look-around: an escaped parenthesis, a class.
      {"\\(?=", Engine::Linear},
      {"[(?=]x", Engine::Linear},
      {"(?:a)(?i:b)", Engine::Linear},
      {"(a)\\1", Engine::Backtracking},
      {"[^\\W\\d]", Engine::Backtracking},
      {"(?x) a b # verbeux", Engine::Backtracking},
  };
  for (const auto& c : cases) {
    auto re = Regex::compile(c.pattern);
    ASSERT_TRUE(re) << c.pattern << ": " << re.error();
    EXPECT_EQ(re->engine(), c.engine) << c.pattern;
  }
  EXPECT_FALSE(Regex::compile("(").has_value());
  EXPECT_FALSE(Regex::linear("\\bx").has_value());
}

TEST(Regex, ClassesAreUnicodeOnBothEngines) {
  for (auto engine : {Engine::Linear, Engine::Backtracking}) {
    auto word = engine == Engine::Linear ? Regex::linear("^\\w+$") : Regex::backtracking("^\\w+$");
    ASSERT_TRUE(word);
    EXPECT_TRUE(word->search("élève_2"));
    EXPECT_TRUE(word->search("½"));  // a number
    EXPECT_FALSE(word->search("a-b"));
    auto space = engine == Engine::Linear ? Regex::linear("a\\sb") : Regex::backtracking("a\\sb");
    EXPECT_TRUE(space->search("a\u202Fb"));
    auto digits = engine == Engine::Linear ? Regex::linear("^\\d+$") : Regex::backtracking("^\\d+$");
    EXPECT_TRUE(digits->search("\u0663\u0664"));
    EXPECT_FALSE(digits->search("²"));
  }
  auto nonword = Regex::linear("\\W");
  ASSERT_TRUE(nonword);
  EXPECT_FALSE(nonword->search("é"));
  EXPECT_TRUE(nonword->search("é’"));
  auto boundary = Regex::compile("\\bété\\b");
  EXPECT_TRUE(boundary->search("cet été-là"));
  EXPECT_FALSE(boundary->search("étéa"));
}

// A text of Latin letters and general punctuation runs on a narrowed program: it must
// classify every character of those blocks as the full classes do (a counted repetition
// keeps the full program), and a text beyond them must get the full program.
TEST(Regex, NarrowedClassesAgreeWithTheFullOnes) {
  const char* const shorthands[] = {"\\w", "\\d", "\\s", "\\W", "\\S", "[\\w’-]", "[^\\s\\d]"};
  for (const char* shorthand : shorthands) {
    auto narrowed = Regex::linear(std::string("^") + shorthand + "$");
    auto full = Regex::linear(std::string("^") + shorthand + "{1}$");
    ASSERT_TRUE(narrowed && full) << shorthand;
    for (char32_t c = 0; c < 0x2100; c = c == 0x24F ? 0x2000 : c + 1) {
      const std::string text = utf8::encode(c);
      EXPECT_EQ(narrowed->search(text), full->search(text)) << shorthand << " U+" << std::hex << unsigned(c);
    }
  }
  // A refusal quotes the pattern with its full classes, as before the narrowing.
  const auto refused = Regex::linear("(\\w");
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().find("\\p{L}"), std::string::npos) << refused.error();
  auto word = Regex::linear("^\\w+$");
  ASSERT_TRUE(word);
  EXPECT_TRUE(word->search("élève"));
  EXPECT_TRUE(word->search("αβγ"));      // Greek: beyond the narrow blocks
  EXPECT_FALSE(word->search("élève😀"));  // an emoji
  std::vector<Span> g;
  auto groups = Regex::linear("(\\w+)’(\\w+)");
  ASSERT_TRUE(groups);
  ASSERT_TRUE(groups->find_at("l’été ça", 0, g));
  EXPECT_EQ(g[2].end, std::string_view("l’été").size());
  ASSERT_TRUE(groups->find_at("l’αβγ", 0, g));
  EXPECT_EQ(g[2].end, std::string_view("l’αβγ").size());
}

TEST(Regex, ABudgetTellsTheProgramOfEachTextItMeets) {
  auto word = Regex::linear("^\\w+$");
  ASSERT_TRUE(word);
  Budget budget;
  std::vector<Span> g;
  const std::string greek = "αβγ", latin = "été", emoji = "été\U0001F600";
  EXPECT_TRUE(word->find_at(latin, 0, g, budget));
  EXPECT_TRUE(word->find_at(greek, 0, g, budget));
  EXPECT_FALSE(word->find_at(emoji, 0, g, budget));
  EXPECT_TRUE(word->find_at(latin, 0, g, budget));
}

TEST(Regex, TheFullProgramIsBuiltOnceForConcurrentTexts) {
  auto word = Regex::linear("^[\\w-]+$");
  ASSERT_TRUE(word);
  std::vector<std::thread> threads;
  std::vector<int> found(8, 0);
  for (std::size_t i = 0; i < found.size(); ++i) {
    threads.emplace_back([&, i] { found[i] = word->search(i % 2 ? "αβ-γ" : "été-là") && !word->search("ω ω"); });
  }
  for (auto& t : threads) t.join();
  for (int f : found) EXPECT_EQ(f, 1);
}

TEST(Regex, FindAtSeesThePrecedingText) {
  std::vector<Span> g;
  auto bt = Regex::compile("\\bde\\b");
  EXPECT_FALSE(bt->find_at("xde", 1, g));
  auto caret = Regex::compile("^de");
  EXPECT_FALSE(caret->find_at("xde", 1, g));
  auto groups = Regex::compile("(é)(x)?(lève)");
  ASSERT_TRUE(groups->find_at("un élève, une élève", 4, g));
  ASSERT_EQ(g.size(), 4u);
  EXPECT_EQ(g[0].start, 16u);
  EXPECT_EQ(g[0].end, 23u);
  EXPECT_FALSE(g[2].present());
  auto look = Regex::compile("(?<=é)l");
  ASSERT_TRUE(look->find_at("élève", 2, g));
  EXPECT_EQ(g[0].start, 2u);
}

TEST(Regex, MatchPrefixIsAnchored) {
  auto re = Regex::compile("\\A(?:[0-9]+h[0-9]{2})");
  EXPECT_EQ(re->match_prefix("10h30, le"), 5u);
  EXPECT_FALSE(re->match_prefix(" 10h30").has_value());
  auto bt = Regex::compile("\\A(?:[0-9]+(?:er|e))(?![a-z])");
  EXPECT_EQ(bt->match_prefix("1er mai"), 3u);
  EXPECT_FALSE(bt->match_prefix("2ex").has_value());
}

TEST(Regex, BacktrackLimitCountsAsNoMatch) {
  auto re = Regex::backtracking("^(a|a)+$");
  ASSERT_TRUE(re);
  const std::string hostile = std::string(40, 'a') + "b";
  EXPECT_FALSE(re->search(hostile));
  std::vector<Span> g;
  EXPECT_FALSE(re->find_at(hostile, 0, g));
  EXPECT_TRUE(re->search("aaaa"));
}

// Every start position of the run of letters needs exponentially many steps; the engine's own
// limit restarts at each of them, so without a budget one search would take positions × limit.
TEST(Regex, OneBudgetBoundsASearchOverALongText) {
  auto re = Regex::backtracking("(?:\\w|\\w\\w)*!|(x)");
  ASSERT_TRUE(re);
  const std::string letters(200'000, 'a');
  std::vector<Span> g;

  Budget budget;
  EXPECT_FALSE(re->find_at("b " + letters + " x", 0, g, budget));
  EXPECT_TRUE(budget.exhausted());
  // A spent budget stops later searches given it, even easy ones.
  EXPECT_FALSE(re->find_at("x", 0, g, budget));

  // A match before the hard positions is found within the budget.
  Budget fresh;
  ASSERT_TRUE(re->find_at("b x " + letters, 0, g, fresh));
  EXPECT_EQ(g[0].start, 2u);
  EXPECT_FALSE(fresh.exhausted());
}

// Start positions past the scan limit are tried alone: the leftmost match stays the one the
// engine finds without that limit, on both sides of the hard positions.
TEST(Regex, HardStartPositionsKeepTheLeftmostMatch) {
  struct Case {
    std::string pattern, text;
    std::size_t start, end;  // of the first match; start == end == 0: none
  };
  const std::string run(30, 'a');
  const Case cases[] = {
      // Hard at the first positions of the run (over the scan limit, under the attempt limit).
      {"(?:a|aa)*c|x", "y" + std::string(18, 'a') + " x", 20, 21},
      {"(?:a|aa)*c", std::string(18, 'a') + "c", 0, 19},
      {"(?:a|aa)*c", "é" + std::string(18, 'a') + "b", 0, 0},
      // Hard positions reach the attempt limit: no match there, the scan goes on after them.
      {"(?:a|aa)*c|é", run + "é", 30, 32},
      {"(?<=a)(?:a|aa)*c|b", "b" + run, 0, 1},
  };
  Limits limits;
  limits.backtrack_limit = 300'000;
  for (const Case& c : cases) {
    auto re = Regex::backtracking(c.pattern, limits);
    ASSERT_TRUE(re);
    std::vector<Span> g;
    Budget budget(1'000'000'000);
    const bool found = re->find_at(c.text, 0, g, budget);
    EXPECT_EQ(found, c.end != 0) << c.pattern << " / " << c.text;
    if (found && c.end != 0) {
      EXPECT_EQ((std::pair(g[0].start, g[0].end)), (std::pair(c.start, c.end))) << c.pattern;
    }
    EXPECT_FALSE(budget.exhausted()) << c.pattern;
  }
}

TEST(Regex, SharedAcrossThreads) {
  auto re = Regex::compile("(?<![\\w.])([A-Z])[.]-([A-Z])[.]");
  ASSERT_TRUE(re);
  std::vector<std::jthread> threads;
  std::atomic<int> found = 0;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      std::vector<Span> g;
      for (int i = 0; i < 500; ++i)
        if (re->find_at("par J.-P. Sartre", 0, g) && g[1].start == 4) ++found;
    });
  }
  threads.clear();
  EXPECT_EQ(found.load(), 8 * 500);
}

// A pattern whose matches start with one code unit runs interpreted until it has scanned
// enough text to pay for its machine code, which then replaces it while other threads search:
// the matches stay the same throughout, and at every text offset.
TEST(Regex, MachineCodeArrivingMidwayKeepsTheMatches) {
  auto re = Regex::backtracking("(?<![\\w.])c(\\w+)(?=\\.)");
  ASSERT_TRUE(re);
  std::string text;
  while (text.size() < 2'000) text += "le chat. ";
  text += "x cerf.";
  std::vector<Span> first;
  ASSERT_TRUE(re->find_at(text, 0, first));
  ASSERT_EQ(first[1].start, 4u);
  std::vector<Span> last;
  ASSERT_TRUE(re->find_at(text, text.size() - 6, last));
  ASSERT_EQ(last[0].start, text.size() - 5);
  std::vector<std::jthread> threads;
  std::atomic<int> same = 0;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      std::vector<Span> g;
      for (int i = 0; i < 20; ++i) {
        const bool at_start = re->find_at(text, 0, g) && g[0].start == first[0].start && g[1].end == first[1].end;
        const bool at_end = re->find_at(text, text.size() - 6, g) && g[1].start == last[1].start;
        if (at_start && at_end && !re->search("chat")) ++same;
      }
    });
  }
  threads.clear();
  EXPECT_EQ(same.load(), 8 * 20);
}

// A marked text answers for the narrowness of its pieces: the answers must stay those of an
// unmarked search when the text gains a character beyond the narrow blocks (a Greek word,
// which only the full classes read as letters), and a mark answers only for its own text.
TEST(NarrowText, PiecesOfAMarkedTextGetTheFullClassesWhenTheyNeedThem) {
  auto word_at_end = Regex::linear("\\w+$");
  auto all_words = Regex::linear("^\\w+$");
  ASSERT_TRUE(word_at_end && all_words);
  std::string text = "le mot élève";
  NarrowText mark(text);
  EXPECT_TRUE(word_at_end->search(std::string_view(text).substr(0, 6)));
  EXPECT_FALSE(word_at_end->search(std::string_view(text).substr(0, 7)));
  // A rewrite that inserts Greek: the pieces holding it are beyond the blocks.
  text.replace(3, 3, "αβγ");
  mark.replaced(text, "αβγ");
  EXPECT_TRUE(all_words->search(std::string_view(text).substr(3, 6)));
  // Any other change is read again: the same bytes, now Greek.
  std::string greek = "abcdef";
  NarrowText other(greek);
  greek = "αβγ";
  other.reset(greek);
  EXPECT_TRUE(all_words->search(greek));
  {
    // An inner mark on another, narrow text does not answer for the Greek one.
    const std::string latin = "abc";
    const NarrowText inner(latin);
    EXPECT_TRUE(all_words->search(std::string_view(greek).substr(0, 4)));
    EXPECT_TRUE(all_words->search(latin));
  }
  std::vector<Span> g;
  ASSERT_TRUE(all_words->find_at(greek, 0, g));
  EXPECT_EQ(g[0].end, greek.size());
}

TEST(Regex, EscapeMakesALiteral) {
  const std::string text = "a.b*(c)[d]{2}|e?+^$\\";
  auto re = Regex::compile("^" + escape(text) + "$");
  ASSERT_TRUE(re);
  EXPECT_TRUE(re->search(text));
  EXPECT_FALSE(re->search("aXb*(c)[d]{2}|e?+^$\\"));
}

}  // namespace
}  // namespace elvarin::regex
