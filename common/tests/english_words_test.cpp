// The English endings that tell a word French lacks for English: the sentence reader counts
// adverbs too, the regional check pasts and gerunds only.
#include "common/english_words.h"

#include <gtest/gtest.h>

#include <string_view>

namespace elvarin::english_words {
namespace {

TEST(EnglishWords, EndingsFromFiveBytesOn) {
  struct Case {
    std::string_view word;
    bool verb;
    bool any;
  };
  const Case cases[] = {
      {"removed", true, true}, {"added", true, true},  {"used", false, false},      {"formatting", true, true},
      {"bring", true, true},   {"ring", false, false}, {"quickly", false, true},    {"fly", false, false},
      {"only", false, false},  {"lysed", true, true},  {"ingénieur", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(verb_ending(c.word), c.verb) << c.word;
    EXPECT_EQ(english_ending(c.word), c.any) << c.word;
  }
}

// The one lookup answers as each list does, words of two lists (« and » is English and strong,
// « an » shared and English for none) and words of none included.
TEST(EnglishWords, KindsAgreeWithTheLists) {
  const std::string_view words[] = {"the",  "and", "user", "string", "list", "le",  "très",
                                    "être", "an",  "or",   "matrix", "",     "thé", "them "};
  for (const std::string_view w : words) {
    const Kinds k = kinds(w);
    EXPECT_EQ(k.english, english(w)) << w;
    EXPECT_EQ(k.strong_english, strong_english(w)) << w;
    EXPECT_EQ(k.english_term, english_term(w)) << w;
    EXPECT_EQ(k.french, french(w)) << w;
    EXPECT_EQ(k.shared, shared(w)) << w;
  }
  EXPECT_TRUE(kinds("and").english && kinds("and").strong_english && !kinds("and").french);
  EXPECT_TRUE(kinds("très").french && !kinds("très").english);
  EXPECT_TRUE(kinds("string").english_term && !kinds("string").english);
}

}  // namespace
}  // namespace elvarin::english_words
