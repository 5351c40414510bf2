/*
 * Follows a pattern from its source text to the text its groups expand into. A Pat compiles on
 * first use into a literal, automaton, backtracking or invalid form, and the tests check the
 * chosen form as well as the results. A find yields a Caps whose spans are byte offsets into the
 * whole text, and template expansion reads those spans. The last tests compare the shortcut for
 * gapped patterns with the engine, and check that concurrent first uses and a move leave one
 * compiled form.
 */
#include "grammar/pattern.h"

#include <gtest/gtest.h>

#include <thread>

namespace elvarin::grammar {
namespace {

using Kind = Compiled::Kind;
using Spans = std::vector<std::pair<std::size_t, std::size_t>>;

// Group 0 of every match.
Spans whole_matches(const Pat& pat, std::string_view text) {
  Spans out;
  for (const Caps& c : pat.find_iter(text)) out.emplace_back(c.start(), c.end());
  return out;
}

TEST(PatternTest, ChoosesTheCheapestEngine) {
  struct Case {
    const char* source;
    Kind kind;
  };
  // The features used decide the form: plain text stays a literal, classes and repetition go to
  // the automaton, look-behind and back-references need backtracking. "a-b" is a literal because a
  // hyphen is special only inside a class.
  const Case cases[] = {
      {"", Kind::Literal},
      {"a-b", Kind::Literal},
      {"l’", Kind::Literal},
      {":Os", Kind::Literal},
      {"[ab]+", Kind::Automaton},
      {"^>(\\w[\\w-]*)", Kind::Automaton},
      {"(?<![\\w.,–-])J[.]-[A-Z][.]", Kind::Backtracking},
      {"(a)\\1", Kind::Backtracking},
      {"\\bde\\b", Kind::Backtracking},  // word boundaries run on the backtracking engine
  };
  for (const auto& c : cases) EXPECT_EQ(Pat(std::string(c.source)).compiled().kind, c.kind) << c.source;
}

TEST(PatternTest, AnInvalidPatternIsReportedOnceAndNeverMatches) {
  const Pat pat(std::string("(\"\t"));
  ::testing::internal::CaptureStderr();
  // The text equals the pattern's source, so treating a broken pattern as a literal would find it
  // here.
  EXPECT_FALSE(pat.search("(\"\t"));
  EXPECT_FALSE(pat.find_at("(", 0));
  EXPECT_TRUE(pat.find_iter("((").empty());
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(pat.compiled().kind, Kind::Invalid);
  EXPECT_TRUE(err.starts_with("elvarin-grammar : motif invalide \"(\\\"\\t\" : ")) << err;
  // Three uses came before, so a single newline shows that only one of them reported.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST(PatternTest, SearchesAnywhere) {
  struct Case {
    const char* source;
    const char* text;
    bool found;
  };
  // Accents count, so "déjà" is not found in "deja", and case counts unless (?i) is given.
  const Case cases[] = {
      {"", "", true},
      {"", "abc", true},
      {"déjà", "c'est déjà fait", true},
      {"déjà", "deja", false},
      {":V", ">avoir/:V0a/*", true},
      {":[NA]", ">avoir/:V0a/*", false},
      {"(?i)^de$", "DE", true},
      {"(?<!x)de", "xde", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Pat(std::string(c.source)).search(c.text), c.found) << c.source;
}

TEST(PatternTest, FindAtSeesThePrecedingText) {
  struct Case {
    const char* source;
    const char* text;
    std::size_t pos;
    std::optional<std::pair<std::size_t, std::size_t>> match;
  };
  // The position says where a match may start, not where the text begins: at 1 in "xde" the "x"
  // still denies the word boundary, and "^" does not hold at 1. Offsets are bytes: "déjà" takes 6,
  // so from 1 the next one spans 7 to 13. A position equal to the length is valid and gives an
  // empty match there.
  const Case cases[] = {
      {"\\bde\\b", "xde", 1, std::nullopt},
      {"de", "xde", 1, std::pair<std::size_t, std::size_t>{1, 3}},
      {"^a", "aa", 1, std::nullopt},
      {"déjà", "déjà déjà", 1, std::pair<std::size_t, std::size_t>{7, 13}},
      {"", "abc", 2, std::pair<std::size_t, std::size_t>{2, 2}},
      {"", "abc", 3, std::pair<std::size_t, std::size_t>{3, 3}},
  };
  for (const auto& c : cases) {
    const auto m = Pat(std::string(c.source)).find_at(c.text, c.pos);
    ASSERT_EQ(m.has_value(), c.match.has_value()) << c.source;
    if (!m) continue;
    EXPECT_EQ(std::pair(m->start(), m->end()), *c.match) << c.source;
    EXPECT_EQ(m->text, c.text);
    EXPECT_EQ(m->spans.size(), 1u);
  }
}

TEST(PatternTest, FindIterKeepsAnEmptyMatchAfterAMatch) {
  // After the match 0 to 2, the empty match at 2 is kept although it touches the previous one. The
  // search then steps over "a" and matches empty at the end, 3.
  EXPECT_EQ(whole_matches(Pat("x*"), "xxa"), (Spans{{0, 2}, {2, 2}, {3, 3}}));
  EXPECT_EQ(whole_matches(Pat("x*"), ""), (Spans{{0, 0}}));
  EXPECT_EQ(whole_matches(pattern::EMPTY_PAT, "abc"), (Spans{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
  EXPECT_EQ(whole_matches(pattern::EMPTY_PAT, "é"), (Spans{{0, 0}, {2, 2}}));  // steps over whole characters
  EXPECT_EQ(whole_matches(Pat("a"), "banana"), (Spans{{1, 2}, {3, 4}, {5, 6}}));
}

TEST(PatternTest, CapsHoldEveryGroup) {
  const auto m = Pat("(a)|(b)").find_at("xb", 0);
  ASSERT_TRUE(m);
  // Group 0 plus the two groups of the pattern: a group that took no part still has its place, so
  // group numbers index the spans directly.
  ASSERT_EQ(m->spans.size(), 3u);
  EXPECT_FALSE(m->took_part(1));
  EXPECT_TRUE(m->took_part(2));
  EXPECT_FALSE(m->took_part(3));
  EXPECT_EQ(m->group(2), "b");
  // An absent group and a number beyond the groups both read as empty text; took_part tells an
  // absent group from one that matched nothing.
  EXPECT_EQ(m->group(1), "");
  EXPECT_EQ(m->group(9), "");
}

// A match of `groups` groups: group n spans the n-th character of "0123456789abcdef".
Caps match_of(std::size_t groups, std::vector<std::size_t> absent = {}) {
  // Sixteen characters, so `groups` must not exceed 16, and each number in `absent` must be below
  // `groups`. A group's text is its number as a hexadecimal digit: group 12 gives "c".
  static constexpr std::string_view kText = "0123456789abcdef";
  Caps c{{}, kText};
  for (std::size_t n = 0; n < groups; ++n) c.spans.push_back({n, n + 1});
  for (std::size_t n : absent) c.spans[n] = {};
  return c;
}

// When the digits name no existing group, a shorter number is tried and the remaining digits
// become text. With 5 groups, "\12" gives group 1, whose text is "1", then a plain "2". Unknown
// escapes and a final backslash stay as written.
TEST(PatternTest, ExpandReadsGroupNumbersAndEscapes) {
  struct Case {
    std::size_t groups;
    const char* tmpl;
    const char* expected;
  };
  // clang-format off
  const Case cases[] = {
      {13, "\\12", "c"},        // group 12
      {5, "\\12", "12"},        // group 1, then the text "2"
      {10, "\\12", "12"},       // groups 0 to 9 only
      {13, "\\01", "1"},        // leading zeros are absorbed
      {13, "\\0012", "c"},
      {1, "\\1", ""},           // beyond the groups
      {3, "<\\2\\1>", "<21>"},  // a digit run ends where the next reference starts
      {3, "a\\\\b", "a\\b"},
      {3, "\\n\\t", "\n\t"},
      {3, "\\q", "\\q"},
      {3, "fin\\", "fin\\"},
      {3, "sans", "sans"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(match_of(c.groups).expand(c.tmpl), c.expected) << c.tmpl;
  EXPECT_EQ(match_of(3, {2}).expand("\\0-\\2"), "0-");  // group 2 did not take part
}

TEST(PatternTest, EscapedWordsMatchLiterally) {
  EXPECT_EQ(pattern::escape("a.b(c)"), "a\\.b\\(c\\)");
  EXPECT_EQ(pattern::escape("l’été-là"), "l’été-là");
  const Pat pat(">" + pattern::escape("a.b") + "/");
  // The escaped word is meant to sit inside a larger pattern; "axb" below would match if its dot
  // were still a wildcard.
  EXPECT_TRUE(pat.search(">a.b/:N"));
  EXPECT_FALSE(pat.search(">axb/:N"));
}

// A gapped pattern is searched without its engine, which its first find builds.
TEST(PatternTest, AGappedPatternFindsAsItsEngine) {
  struct Case {
    const char* source;
    const char* text;
  };
  const Case cases[] = {
      {":N.*:p", ">chevaux/:N:m:p/*"},
      {":[NA]", ">grand/:A:m:s/*"},
      {":V1.*:Q", ">aimer/:V1_it_q__a:Q:A:m:s/*"},
      {":[123][sp]", ">être/:V0e:Ip:3s/*"},
      {":N.*:p", ">chevaux/:N:m:s/*"},
  };
  for (const auto& c : cases) {
    const Pat pat{std::string(c.source)};
    ASSERT_EQ(pat.compiled().kind, Kind::Automaton) << c.source;
    ASSERT_TRUE(pat.compiled().gapped.has_value()) << c.source;
    // Built directly from the source, this engine is the reference for both the shortcut and the
    // later find.
    auto engine = regex::Regex::linear(c.source);
    ASSERT_TRUE(engine);
    std::vector<regex::Span> g;
    const bool found = engine->find_at(c.text, 0, g);
    // The search comes before find_at so that it runs while the pattern has not yet built its own
    // engine.
    EXPECT_EQ(pat.search(c.text), found) << c.source;
    const auto caps = pat.find_at(c.text, 0);
    ASSERT_EQ(caps.has_value(), found) << c.source;
    if (found) {
      EXPECT_EQ(std::pair(caps->start(), caps->end()), std::pair(g[0].start, g[0].end)) << c.source;
    }
  }
}

TEST(PatternTest, ConcurrentFirstUsesCompileOnce) {
  const Pat pat("(?<=a)b+");
  // Sized before the threads start, so each one writes its own element without a lock and no
  // reallocation moves them. The joins below must finish before the elements are read.
  std::vector<const Compiled*> seen(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // The index is captured by value because the loop changes it while earlier threads may still
    // be running.
    threads.emplace_back([&, i] {
      EXPECT_TRUE(pat.search("abb"));
      seen[i] = &pat.compiled();
    });
  }
  for (auto& t : threads) t.join();
  for (const Compiled* c : seen) EXPECT_EQ(c, seen[0]);
}

TEST(PatternTest, MovingKeepsTheCompiledForm) {
  Pat a(std::string("[xy]"));
  const Compiled* c = &a.compiled();
  const Pat b(std::move(a));
  EXPECT_EQ(b.source(), "[xy]");
  // The same address from another object means that the compiled form lives outside the Pat, so a
  // reference from compiled() survives a move of its owner.
  EXPECT_EQ(&b.compiled(), c);
}

}  // namespace
}  // namespace elvarin::grammar
