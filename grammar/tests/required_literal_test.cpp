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
      {"(?i)^de$", ""},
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
  };
  for (const auto& c : cases) EXPECT_EQ(pattern::required_literal(c.source), c.literal) << c.source;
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
                           "^\\p{Alphabetic}+$"};
  const char* texts[] = {"",      "mange-je",     "XIVmes", "celui-là", "dit-il",   "xde",
                         "ade",   "des",          "abd",    "abccd",    "être",     "bcd",
                         "bcd a", ">aimer/:V1:Q", "Hiver",  "de\nla",   "vous (re", "abbcd"};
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
