/*
 * Checks a matcher for a small subset of regex syntax in two steps: which sources parse accepts,
 * then whether search agrees with the regex engine. The second test crosses each source with each
 * text and takes the engine's answer as the expected one, so a new source or text needs no
 * expected value written by hand.
 */
#include "grammar/gapped_pattern.h"

#include <gtest/gtest.h>

#include "common/regex.h"

namespace elvarin::grammar {
namespace {

TEST(GappedPatternTest, TakesOnlyPiecesJoinedByDotStarAndTheirAlternatives) {
  // Capturing and plain groups are both accepted, and in "[(|]" the parenthesis and the bar are
  // ordinary characters of the class.
  for (const char* source : {":N", ":N.*:[fe]", ":V1.*:Q", ".*:[123]s", "[NA].*:m.*", "é.*à", ":[a-z]", ":(?:N|A)",
                             "a|b", ":V1.*:Y|>aller/.*:Y", ":N.*:(?:[me]:|f:p)", "(a|b)c", "[(|]", "(?:a|b).*c"})
    EXPECT_TRUE(GappedPattern::parse(source)) << source;
  // Refused here are, among others, anchors, repeats other than a greedy dot-star, negated or
  // multi-byte classes, empty branches and nested groups. Seven groups of two branches in a row,
  // 128 combinations, are refused as well, though two such groups pass in the next test.
  for (const char* source :
       {"^:N",      ":N$",          "a+",       "a?",
        ":N.:f",    "a.*?b",        "[^ab]",    "[é]",
        "\\.",      "a{2}",         "[ab",      "[]a]",
        "(?i)a",    "a|",           "|a",       "(?:a|)b",
        "()",       "(?:a(?:b|c))", "(?:a|b)*", "(?:a|b)+",
        "(?:a|b)?", "(?:a|b){2}",   "(?=a)b",   "(?i:a)",
        "a\\|b",    "(a",           "a)",       "(?:a|b)(?:a|b)(?:a|b)(?:a|b)(?:a|b)(?:a|b)(?:a|b)",
        "(?:a|b).c"})
    EXPECT_FALSE(GappedPattern::parse(source)) << source;
}

// Every accepted pattern finds what the regex engine finds, on texts that put the
// pieces in order, out of order, across a line feed and next to multi-byte letters, and
// that hold one branch of an alternation, another, or none.
TEST(GappedPatternTest, AgreesWithTheRegexEngine) {
  // The empty source and ".*" have no piece to look for, and "ab.*ab" needs two separate pieces:
  // "abab" holds them, "aba" doesn't.
  const char* sources[] = {":N",
                           ":N.*:[fe]",
                           ":V1.*:Q",
                           ".*:[123]s",
                           "[NA].*:m.*",
                           "é.*à",
                           ":[a-z].*:[si]",
                           "ab.*ab",
                           "",
                           ".*",
                           "a.*b.*c",
                           ":(?:N|A)",
                           "c|ab",
                           ":V1.*:Q|>aller/.*:3s",
                           ":N.*:(?:[fe]|s/)",
                           "(a|x)b",
                           "(?:b.*a|c)b",
                           ":(?:[123][sp]|f:|m)",
                           "(?:a|b)(?:b|c)",
                           ":(?:N.*:f|V1.*:Q)",
                           "a(?:b|c.*b)",
                           "ab|a",
                           "ba|bc"};
  // Some texts isolate one decision. ":f then :N" has the pieces of ":N.*:[fe]" in the wrong
  // order, and "b\nab" can match "(?:b.*a|c)b" only if the gap may cross the line feed, while
  // "bcb" matches it through the branch "c".
  const char* texts[] = {"",
                         ">maison/:N:f:s/*",
                         ">manger/:V1_it_q_zz:Q:A:m:s/*",
                         ">aller/:V3_i_e:Ip:3s/*",
                         ":f then :N",
                         ":N\n:f",
                         "déjà là",
                         "à é",
                         "abab",
                         "aba",
                         "cba abc",
                         "a\nb\nc",
                         "xa bxx c",
                         ":A:m:p",
                         "xb",
                         "b\nab",
                         "bcb",
                         ":N:s/*"};
  for (const char* source : sources) {
    const auto gapped = GappedPattern::parse(source);
    // Both parses are asserted, not just expected, because their results are dereferenced below.
    ASSERT_TRUE(gapped) << source;
    const auto re = regex::Regex::linear(source);
    ASSERT_TRUE(re) << source;
    for (const char* text : texts) EXPECT_EQ(gapped->search(text), re->search(text)) << source << " in " << text;
  }
}

}  // namespace
}  // namespace elvarin::grammar
