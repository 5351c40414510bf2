// Look-ups in frequency tables: a small one written here, and the compiled-in one.
#include "spell/word_frequency.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace elvarin::spell {
namespace {

// Rows must be sorted by bytes, not by French alphabetical order: "é" starts with byte 0xC3, so
// "été" comes after "zèbre". The absent forms probe the edges of the search: the empty form sorts
// before the first row, "ÿ" after the last, and "bo" just before "bon". Class 0 means absent.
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

// Rows whose forms begin alike: a row's form ends at its tab, so "bon" is neither "bon-sens"
// nor "bonne", and a form of the table followed by more letters is absent.
TEST(WordFrequency, FormsSharingTheirStart) {
  // The tab sorts below "-" and the letters, which puts "bon" before "bon-sens". The row
  // "bonnetier" has no tab and so no class, yet the search must still get past it to reach
  // "bonnette".
  const WordFrequency t("bon\t12\nbon-sens\t3\nbonne\t10\nbonnet\t5\nbonnetier\nbonnette\t7\n");
  const struct {
    std::string_view form;
    int cls;
  } cases[] = {
      {"bon", 12}, {"bon-sens", 3}, {"bonne", 10},  {"bonnet", 5},    {"bonnette", 7},   {"bonnetier", 0},
      {"bon-", 0}, {"bonn", 0},     {"bonnets", 0}, {"bonnet\t5", 0}, {"bonnetiers", 0}, {"bo", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(t.frequency_class(c.form), c.cls) << c.form;
}

// The four rows have, in turn, an empty class, a class that is not a number, one that is too
// large, and no tab at all.
TEST(WordFrequency, MalformedLinesReadAsAbsent) {
  const WordFrequency t("a\t\nb\tx\nc\t999\nd\n");
  for (std::string_view f : {"a", "b", "c", "d"}) EXPECT_EQ(t.frequency_class(f), 0) << f;
  EXPECT_EQ(WordFrequency("").frequency_class("a"), 0);
  EXPECT_EQ(WordFrequency("# only a comment").frequency_class("a"), 0);
}

// The result is the minimum over the words: "par" 18 and "contre" 14 give 14. The typographic
// apostrophe separates words too, so "c’est" is looked up as "c" and "est". One unknown word
// brings the whole phrase to 0.
TEST(WordFrequency, PhraseTakesItsRarestWord) {
  const WordFrequency t("c\t16\ncontre\t14\nest\t20\npar\t18\n");
  EXPECT_EQ(t.phrase_class("par contre"), 14);
  EXPECT_EQ(t.phrase_class("c’est"), 16);
  EXPECT_EQ(t.phrase_class("par inconnu"), 0);
}

// The index tests below depend on the byte lengths of these rows; changing a row shifts the
// offsets that the corruption cases write.
constexpr std::string_view kTable = "# comment\nabeille\t4\nbon\t12\nzèbre\t2\n";

TEST(WordFrequency, IndexReadInPlaceAnswersAsTheTable) {
  const auto index = WordFrequency::write_index(kTable);
  EXPECT_EQ(index, WordFrequency::write_index(kTable));
  const auto t = WordFrequency::open(kTable, index);
  ASSERT_TRUE(t) << t.error();
  for (std::string_view f : {"abeille", "bon", "zèbre", "bo", "", "# comment"})
    EXPECT_EQ(t->frequency_class(f), WordFrequency(kTable).frequency_class(f)) << f;
  // The loop compares two look-ups with each other and would pass if both gave 0; this pins a real
  // value.
  EXPECT_EQ(t->frequency_class("zèbre"), 2);
  // A table without rows still gets an index that opens.
  for (std::string_view empty : {"", "# only a comment\n"}) {
    const auto none = WordFrequency::open(empty, WordFrequency::write_index(empty));
    ASSERT_TRUE(none) << none.error();
    EXPECT_EQ(none->frequency_class("a"), 0);
  }
}

TEST(WordFrequency, RefusesATruncatedOrCorruptIndex) {
  const auto index = WordFrequency::write_index(kTable);
  const auto with = [&](std::size_t at, std::uint32_t v) {
    auto bad = index;
    for (std::size_t b = 0; b < 4; ++b) bad[at + b] = static_cast<unsigned char>(v >> (8 * b));
    return bad;
  };
  const auto cut = [&](std::size_t size) { return std::vector<unsigned char>(index.begin(), index.begin() + size); };
  // Lines start at 0, 10 and 17 of the table after its comment line.
  const struct {
    std::vector<unsigned char> index;
    std::string_view table, reason;
  } cases[] = {
      {cut(0), kTable, "tronqué"},
      {cut(23), kTable, "tronqué"},
      {cut(index.size() - 1), kTable, "octets pour 3 lignes"},
      {with(0, 0x58585858), kTable, "signature absente"},
      {with(8, 2), kTable, "version 2 au lieu de 1"},
      {index, "abeille\t4\n", "il ne vient pas de cette table"},
      {with(16, 0), kTable, "les lignes ne commencent pas après les commentaires"},
      {with(24, 1), kTable, "début de la ligne 0 invalide"},
      {with(28, 9), kTable, "début de la ligne 1 invalide"},   // inside « abeille »
      {with(32, 10), kTable, "début de la ligne 2 invalide"},  // not after the line before
      {with(32, 40), kTable, "début de la ligne 2 invalide"},  // past the table
  };
  for (const auto& c : cases) {
    const auto t = WordFrequency::open(c.table, c.index);
    ASSERT_FALSE(t) << c.reason;
    EXPECT_NE(t.error().find(c.reason), std::string::npos) << c.reason << " : " << t.error();
  }
}

// Only the order of the classes is checked, so the table's figures may change as long as the more
// common word keeps the higher class.
TEST(WordFrequency, CompiledInTableRanksCommonWordsHigher) {
  const WordFrequency& fr = WordFrequency::french();
  EXPECT_GT(fr.frequency_class("pour"), fr.frequency_class("porc"));
  EXPECT_GT(fr.frequency_class("orthographe"), fr.frequency_class("autographe"));
  EXPECT_EQ(fr.frequency_class("xqzw"), 0);
}

}  // namespace
}  // namespace elvarin::spell
