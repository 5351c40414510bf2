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

}  // namespace
}  // namespace elvarin::english_words
