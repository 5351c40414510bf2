/*
 * Checks the UTF-8 helpers on both sides of the valid ranges: what is refused, what repair puts in
 * place of bad bytes, and how characters map to bytes and back. Expected values are spelt out by
 * hand, except for the round trip, which checks encode and decode against each other.
 */
#include "common/utf8.h"

#include <gtest/gtest.h>

namespace elvarin::utf8 {
namespace {

TEST(Utf8, ValidatesWellFormedText) {
  EXPECT_TRUE(is_valid(""));
  EXPECT_TRUE(is_valid("élève \xF0\x9F\x98\x80 \xE2\x80\xAF"));
  EXPECT_FALSE(is_valid("\xC0\xAF"));          // overlong
  EXPECT_FALSE(is_valid("\xED\xA0\x80"));      // surrogate
  EXPECT_FALSE(is_valid("\xF4\x90\x80\x80"));  // above U+10FFFF
  EXPECT_FALSE(is_valid("ab\xE2\x82"));        // truncated
  // The offset is that of the byte where the bad sequence starts, here just after the two letters.
  EXPECT_EQ(first_invalid("ab\xFF"), 2u);
}

TEST(Utf8, LossyDecodingReplacesMaximalSubparts) {
  struct Case {
    std::string_view in, out;
  } cases[] = {
      {"abc", "abc"},
      {"a\xFF"
       "b",
       "a\uFFFD"
       "b"},
      {"\xE2\x82"
       "A",
       "\uFFFD"
       "A"},                                     // one replacement for the truncated sequence
      {"\xE2\x82\xE2\x82\xAC", "\uFFFD\u20AC"},  // the next lead byte starts a new sequence
      {"\xF0\x80\x80", "\uFFFD\uFFFD\uFFFD"},    // F0 80 is never a valid prefix
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"\xC3", "\uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(decode_lossy(c.in), c.out) << c.in;
}

TEST(Utf8, FirstCharactersKeepWholeCharacters) {
  EXPECT_EQ(first_chars("", 3), "");
  EXPECT_EQ(first_chars("abc", 0), "");
  EXPECT_EQ(first_chars("abc", 5), "abc");
  // The characters take 2, 2, 3 and 4 bytes, so each sequence length but the ASCII one is stepped
  // over before the cut.
  EXPECT_EQ(first_chars("éà€😀x", 4), "éà€😀");
  EXPECT_EQ(first_chars("éà€😀x", 2), "éà");
}

TEST(Utf8, DecodesAndEncodesRoundTrip) {
  for (char32_t cp : {U'a', U'é', U'\u20AC', U'\U0001F600', U'\U0010FFFF'}) {
    const std::string s = encode(cp);
    auto d = decode(s, 0);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->cp, cp);
    EXPECT_EQ(d->len, s.size());
  }
  // A continuation byte alone cannot start a character.
  EXPECT_FALSE(decode("\x80", 0));
  EXPECT_EQ(count_chars("héros"), 5u);
  // "aé" is three bytes; from its end the walk back passes the continuation byte at 2 and stops on
  // the lead byte at 1.
  EXPECT_EQ(previous_start("aé", 3), 1u);
}

}  // namespace
}  // namespace elvarin::utf8
