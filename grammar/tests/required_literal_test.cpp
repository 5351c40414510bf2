#include "grammar/required_literal.h"

#include <gtest/gtest.h>

#include "common/regex.h"
#include "grammar/pattern.h"

namespace elvarin::grammar {
namespace {

TEST(RequiredLiteralTest, LongestCertainRun) {
  struct Case {
    const char* source;
    const char* literal;
    bool caseless = false;
  } cases[] = {
      {"e-je$", "e-je"},
      {"^[Qq]uasi-.", "uasi-"},
      {"^[IVXLC]+mes?$", "me"},
      {"..-là$", "-là"},
      {"-(?:je|tu|il)$", "-"},
      {"(?<!x)de", "de"},
      {"\\bdes?\\b", "de"},
      {"^(?:peux|peut)-(?:je|tu)$", "-"},
      {"abc*d", "ab"},
      {"é?tre", "tre"},
      {"a|bcd", ""},
      {"(?i)^de$", "de", true},
      {"(?i)^DE-L[aà]$", "de-l", true},
      {"(?i)abÉcd", "ab", true},
      {"(?i)é", ""},
      {"(?i:de)x", ""},
      {"(?<nom>ab)c", ""},
      {"[ab]+", ""},
      {"x[a|b]yz", "yz"},
      {"(a|b)cd", "cd"},
      {"[(][\\w.-]{1,6}$", ""},
      {"ab{2,}cd", "cd"},
      {"x{y", "y"},
      {"^\\p{Alphabetic}+$", ""},
      {"ab\\x{e9}", ""},
      // Groups that every match goes through once or more are read too.
      {"(\\w+eux)([-·.•/(–—])(euses)", "euses"},
      {"(?i)(?<![\\w.,–-])(\\w+EUX)[-/](euses)?", "eux", true},
      {"(abc)+d", "abc"},
      {"(?:x(abcd|e)fg)h", "fg"},
      {"(?=abcd)x", "abcd"},
      {"(abcd)?ef", "ef"},
      {"(abcd)*ef", "ef"},
      {"(abcd){2}ef", "ef"},
      {"(?<=abcd)ef", "ef"},
      {"(?!abcd)ef", "ef"},
      {"(?<!abcd)ef", "ef"},
      {"(ab\\p{L}cde)f", "f"},
  };
  for (const auto& c : cases) {
    const pattern::RequiredLiteral r = pattern::required_literal(c.source);
    EXPECT_EQ(r.bytes, c.literal) << c.source;
    EXPECT_EQ(r.caseless, c.caseless) << c.source;
  }
}

TEST(RequiredLiteralTest, MayHold) {
  struct Case {
    pattern::RequiredLiteral literal;
    const char* text;
    std::size_t pos;
    bool held;
  } cases[] = {
      {{"de", false}, "code", 0, true},   {{"de", false}, "code", 3, false}, {{"de", false}, "DE", 0, false},
      {{"de", true}, "coDE", 0, true},    {{"de", true}, "coDE", 3, false},  {{"de", true}, "d e", 0, false},
      {{"", false}, "", 0, true},         {{"de", true}, "de", 5, false},    {{"ok", true}, "o\u212A", 0, true},
      {{"sa", true}, "\u017Fa", 0, true}, {{"sa", true}, "ça", 0, false},    {{"ab", true}, "a", 0, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pattern::may_hold(c.text, c.literal, c.pos), c.held)
        << c.literal.bytes << " in " << c.text << " at " << c.pos;
}

// Refusing texts without the run changes no answer of the engines.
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
                           "(?<=abc)x"};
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
                         "ÉTÉ"};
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

}  // namespace
}  // namespace elvarin::grammar
