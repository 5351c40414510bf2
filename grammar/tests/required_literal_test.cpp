#include "grammar/required_literal.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/regex.h"
#include "common/utf8.h"
#include "grammar/pattern.h"

namespace elvarin::grammar {
namespace {

// The runs in byte order, joined by "|", then "/i" when caseless and "/W" when whole.
std::string described(const pattern::LiteralSet& set) {
  std::vector<std::string> runs = set.runs();
  std::sort(runs.begin(), runs.end());
  std::string out;
  for (const std::string& r : runs) out += (out.empty() ? "" : "|") + r;
  if (set.caseless()) out += "/i";
  if (set.whole()) out += "/W";
  return out;
}

TEST(RequiredLiteralTest, CheapestCertainRuns) {
  struct Case {
    const char* source;
    const char* runs;
  } cases[] = {
      {"e-je$", "e-je"},
      {"^[Qq]uasi-.", "Quasi-|quasi-"},
      {"^[IVXLC]+mes?$", "me"},
      {"..-là$", "-là"},
      {"-(?:je|tu|il)$", "-il|-je|-tu"},
      {"(?<!x)de", "de"},
      {"\\bdes?\\b", "de"},
      {"abc*d", "ab"},
      {"é?tre", "tre"},
      {"(?i)^de$", "de/i"},
      {"(?i)^DE-L[aà]$", "de-la|de-lÀ|de-là/i"},
      {"(?i)abÉcd", "abÉcd|abécd/i"},
      {"(?i)ĉa", "a/i"},  // a letter with case beyond Latin-1 gives no run
      {"(?i:de)x", ""},
      {"(?<nom>ab)c", "abc/W"},
      {"[ab]+", "a|b"},
      {"x[a;b]yz", "x;yz|xayz|xbyz/W"},
      {"ab{2,}cd", "cd"},
      {"x{y", "x{y/W"},
      {"^\\p{Alphabetic}+$", ""},
      {"ab\\x{e9}", "abé/W"},
      {"a\\Qb", ""},
      {"(?i)x(?#c)", ""},
      // Groups that every match goes through once or more are read too.
      // The rarest set is kept: eight runs after « eux » cost more to look for than it.
      {"(\\w+eux)([-·.•/(–—])(euses)", "eux"},
      {"(?i)(?<![\\w.,–-])(\\w+EUX)[-/](euses)?", "eux/i"},
      {"(abc)+d", "abc"},
      {"(?:x(abcd|e)fg)h", "xabcdfgh|xefgh/W"},
      {"(?=abcd)x", "abcd"},
      {"(abcd)?ef", "ef"},
      {"(abcd)*ef", "ef"},
      {"(abcd){2}ef", "abcd"},
      {"(?<=abcd)ef", "ef"},
      {"(?!abcd)ef", "ef"},
      {"(?<!abcd)ef", "ef"},
      {"(ab\\p{L}cde)f", "cde"},
      // Alternations: one run per branch, joined with what surrounds them.
      {"a|bcd", "a|bcd/W"},
      {"(a|b)cd", "acd|bcd/W"},
      {"a|b*", ""},
      {"(?=xy)a?|bc", "bc|xy"},  // a branch that may match nothing gives its own condition
      {"(?:lundi|mardi) (\\d\\d?)", "lundi |mardi "},
      {":(?:[123][sp]|G)", ":1p|:1s|:2p|:2s|:3p|:3s|:G/W"},
      {":V.*:[123][sp]", ":V"},
      {"(?i)(?<!\\w)(?:mai|juin)(?!\\w)", "juin|mai/i"},
      {"(?i)(?<![\\w-])(\\w[\\w-]*)( [-–—]|[-–—] )", " -| –| —|- |– |— /i"},
      // \d reads as the ASCII digits, certain only in a text without other digits.
      {"(?<![\\w.,])\\d \\d{3}(?!\\d)", "0 |1 |2 |3 |4 |5 |6 |7 |8 |9 "},
      {"\\d+(?:[.,]\\d+)?%", "%"},
      // Classes of too many members, negated or not listed give no run.
      {"[^ab]c", "c"},
      {"[a-zA-Z]x", "x"},
      {"[a-z]x", "ax|bx|cx|dx|ex|fx|gx|hx|ix|jx|kx|lx|mx|nx|ox|px|qx|rx|sx|tx|ux|vx|wx|xx|yx|zx/W"},
      {"[[:alpha:]]y", "y"},
      // Patterns this reader cannot follow give none.
      {"(a", ""},
      {"[ab", ""},
      {"a)b", ""},
      {"*a", ""},
      {"a\\", ""},
      {"[z-a]b", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(described(pattern::required_literals(c.source)), c.runs) << c.source;
}

TEST(RequiredLiteralTest, DigitsAreMarked) {
  EXPECT_TRUE(pattern::required_literals("x\\dy").digits());
  EXPECT_FALSE(pattern::required_literals("x[0-9]y").digits());
  EXPECT_FALSE(pattern::required_literals("x\\dy").whole());
}

// Refusing texts without the runs changes no answer of the engines, and a set that is the
// whole pattern gives the engines' answer.
TEST(RequiredLiteralTest, SearchesFindWhatTheEngineFinds) {
  const char* sources[] = {"e-je$",
                           "^[IVXLC]+mes?$",
                           "..-là$",
                           "-(?:je|tu|il)$",
                           "(?<!x)de",
                           "\\bdes?\\b",
                           "abc*d",
                           "é?tre",
                           "a|bcd",
                           "(a|b)cd",
                           ":V1.*:(?:Q|2p)",
                           "^[hH]",
                           "[(][\\w.-]{1,6}$",
                           "ab{2,}cd",
                           "^\\p{Alphabetic}+$",
                           "(?i)(\\w+eux)-(euses)",
                           "(?i)ok",
                           "(?i)\\bsa\\b",
                           "(?i)ÉTÉ",
                           "(ab)+c",
                           "(ab)?cd",
                           "(?=abc)ab",
                           "(?<=abc)x",
                           ":[NA]",
                           ":(?:[123][sp]|G)",
                           "(?i)(?:mai|juin|été)",
                           "\\d{2}h",
                           "[àé]x|y[,;]",
                           "(?i)[kx]o",
                           "(?=xy)a?|bc"};
  const char* texts[] = {"",
                         "mange-je",
                         "XIVmes",
                         "celui-là",
                         "dit-il",
                         "xde",
                         "ade",
                         "des",
                         "abd",
                         "abccd",
                         "être",
                         "bcd",
                         "bcd a",
                         ">aimer/:V1:Q",
                         "Hiver",
                         "de\nla",
                         "vous (re",
                         "abbcd",
                         "heureux-heureuses",
                         "HEUREUX-HEUREUSES",
                         "o\u212A",
                         "\u017Fa",
                         "OK",
                         "Sa",
                         "ababc",
                         "cd",
                         "abcx",
                         "été",
                         "ÉTÉ",
                         ">chat/:N:m:s",
                         ":V1_i:Ip:3s",
                         ":G",
                         "en JUIN",
                         "à 12h",
                         "à \u0661\u0662h",
                         "éx ou y,",
                         "\u212Ao",
                         "xyz",
                         "abc"};
  for (const char* source : sources) {
    const Pat pat{std::string(source)};
    const auto re = regex::Regex::compile(source);
    ASSERT_TRUE(re) << source;
    for (const char* text : texts) {
      EXPECT_EQ(pat.search(text), re->search(text)) << source << " in " << text;
      std::vector<regex::Span> groups;
      EXPECT_EQ(pat.find_at(text, 1).has_value(), re->find_at(text, 1, groups)) << source << " at 1 in " << text;
    }
  }
}

// Under "(?i)", every character that an engine matches with a character of a run is in the
// run's case forms, or is one of those that a caseless set takes as held (KELVIN SIGN, LONG S).
TEST(RequiredLiteralTest, CaselessFormsAreThoseOfTheEngines) {
  std::string all;
  for (char32_t c = 1; c < 0x3000; ++c) {
    if (c < 0xD800 || c > 0xDFFF) utf8::append(all, c);
  }
  std::vector<char32_t> characters;
  for (char32_t c = 0x21; c < 0x7F; ++c) characters.push_back(c);
  for (char32_t c = 0xA0; c < 0x100; ++c) characters.push_back(c);
  for (char32_t c : {U'œ', U'Œ', U'Ÿ', U'’', U'–', U'—', U'€', U'…'}) characters.push_back(c);
  std::size_t with_runs = 0;
  for (char32_t c : characters) {
    const std::string source = "(?i)" + regex::escape(utf8::encode(c));
    const pattern::LiteralSet set = pattern::required_literals(source);
    if (set.runs().empty()) continue;
    ++with_runs;
    for (const auto& re : {regex::Regex::linear(source), regex::Regex::backtracking(source)}) {
      ASSERT_TRUE(re) << source;
      std::vector<regex::Span> groups;
      for (std::size_t pos = 0; re->find_at(all, pos, groups); pos = groups[0].end) {
        const std::string_view match = std::string_view(all).substr(groups[0].start, groups[0].end - groups[0].start);
        EXPECT_TRUE(set.may_hold(match)) << source << " matches " << match;
      }
    }
  }
  EXPECT_GT(with_runs, 150u);  // ASCII and Latin-1 give runs
}

}  // namespace
}  // namespace elvarin::grammar
