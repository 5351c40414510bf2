// Look-ups in frequency tables: a small one written here, and the compiled-in one.
#include "spell/word_frequency.h"

#include <gtest/gtest.h>

namespace elvarin::spell {
namespace {

TEST(WordFrequency, BinarySearchOverTheSortedText) {
  const WordFrequency t("# comment\n# another\nabeille\t4\nbon\t12\nbonjour\t9\nzèbre\t2\nété\t31\n");
  const struct {
    std::string_view form;
    int cls;
  } cases[] = {
      {"abeille", 4}, {"bon", 12},   {"bonjour", 9}, {"zèbre", 2}, {"été", 31},  // first, middle, last
      {"bo", 0},      {"bonjou", 0}, {"a", 0},       {"ÿ", 0},     {"", 0},      // absent
      {"Bon", 0},                                                                // exact bytes
  };
  for (const auto& c : cases) EXPECT_EQ(t.frequency_class(c.form), c.cls) << c.form;
}

TEST(WordFrequency, MalformedLinesReadAsAbsent) {
  const WordFrequency t("a\t\nb\tx\nc\t999\nd\n");
  for (std::string_view f : {"a", "b", "c", "d"}) EXPECT_EQ(t.frequency_class(f), 0) << f;
  EXPECT_EQ(WordFrequency("").frequency_class("a"), 0);
  EXPECT_EQ(WordFrequency("# only a comment").frequency_class("a"), 0);
}

TEST(WordFrequency, PhraseTakesItsRarestWord) {
  const WordFrequency t("c\t16\ncontre\t14\nest\t20\npar\t18\n");
  EXPECT_EQ(t.phrase_class("par contre"), 14);
  EXPECT_EQ(t.phrase_class("c’est"), 16);
  EXPECT_EQ(t.phrase_class("par inconnu"), 0);
}

TEST(WordFrequency, CompiledInTableRanksCommonWordsHigher) {
  const WordFrequency& fr = WordFrequency::french();
  EXPECT_GT(fr.frequency_class("pour"), fr.frequency_class("porc"));
  EXPECT_GT(fr.frequency_class("orthographe"), fr.frequency_class("autographe"));
  EXPECT_EQ(fr.frequency_class("xqzw"), 0);
}

}  // namespace
}  // namespace elvarin::spell
