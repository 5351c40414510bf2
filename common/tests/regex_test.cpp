#include "common/regex.h"

#include <gtest/gtest.h>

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

TEST(Regex, EscapeMakesALiteral) {
  const std::string text = "a.b*(c)[d]{2}|e?+^$\\";
  auto re = Regex::compile("^" + escape(text) + "$");
  ASSERT_TRUE(re);
  EXPECT_TRUE(re->search(text));
  EXPECT_FALSE(re->search("aXb*(c)[d]{2}|e?+^$\\"));
}

}  // namespace
}  // namespace elvarin::regex
