/*
 * Checks string helpers that reproduce Python's behaviour on UTF-8 text: slicing, case and digit
 * tests, replacing, stripping, and finding the word next to a position. The accented samples
 * matter because a character may take several bytes, which separates character counts from byte
 * offsets and shows that no character is cut in two.
 */
#include "grammar/pyfn.h"

#include <gtest/gtest.h>

namespace elvarin::grammar::pyfn {
namespace {

TEST(PyfnTest, SlicesCountCharactersOrBytesWithNegativeIndices) {
  struct Case {
    bool bytes;
    const char* text;
    Index start, end;
    const char* expected;
  };
  // A missing bound means that end of the text, a negative one counts from the end, one out of
  // range is clamped, and a start past the end gives an empty slice. In bytes "été" has length 5,
  // so -2 is offset 3, the last "é".
  const Case cases[] = {
      {false, "étés", 1, std::nullopt, "tés"},
      {false, "étés", -1, std::nullopt, "s"},
      {false, "abc", 2, 1, ""},
      {false, "abc", -10, 10, "abc"},
      {false, "étés", std::nullopt, -1, "été"},
      {true, "été", 1, std::nullopt, "té"},  // offset 1 lies inside "é" and moves to 2
      {true, "été", 0, 1, "é"},              // so does the end
      {true, "été", -2, std::nullopt, "é"},
      {true, "abc", 3, 1, ""},
      {true, "abc", std::nullopt, std::nullopt, "abc"},
  };
  for (const auto& c : cases) {
    // In a failure message, 99 stands for a missing bound.
    EXPECT_EQ(c.bytes ? byte_slice(c.text, c.start, c.end) : char_slice(c.text, c.start, c.end), c.expected)
        << c.text << " " << c.start.value_or(99) << " " << c.end.value_or(99);
  }
}

TEST(PyfnTest, CaseAndDigitTests) {
  struct Case {
    const char* text;
    bool upper, lower, title, digit;
  };
  // Title case wants a capital after each uncased character and small letters after cased ones:
  // "L'Été" passes because the apostrophe restarts the word, "LeChat" fails at "C".
  const Case cases[] = {
      {"L'ÉTÉ", true, false, false, false},   {"123", false, false, false, true},
      {"ǅ", false, false, true, false},  // title case is neither upper nor lower
      {"Le Chat", false, false, true, false}, {"LeChat", false, false, false, false},
      {"L'Été", false, false, true, false},   {"été", false, true, false, false},
      {"", false, false, false, false},       {"12³", false, false, false, true},
      {"1,5", false, false, false, false},    {"½", false, false, false, false},
      {"Ⅻ", true, false, true, false},  // a Roman numeral is an upper-case letter, not a digit
      {"٣", false, false, false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(py_isupper(c.text), c.upper) << c.text;
    EXPECT_EQ(py_islower(c.text), c.lower) << c.text;
    EXPECT_EQ(py_istitle(c.text), c.title) << c.text;
    EXPECT_EQ(py_isdigit(c.text), c.digit) << c.text;
  }
}

TEST(PyfnTest, ReplaceAndStripLikePython) {
  EXPECT_EQ(py_replace("ab", "", "-"), "-a-b-");
  EXPECT_EQ(py_replace("été", "", "|"), "|é|t|é|");
  // Matches are taken from the left without overlap, so the first two letters become "b" and the
  // last "a" stays.
  EXPECT_EQ(py_replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(py_replace("l'a l'b", "l'", "l’"), "l’a l’b");
  // The second argument is a set of whole characters, so their order does not matter.
  EXPECT_EQ(py_rstrip_chars("mot.,…", ".…,"), "mot");
  EXPECT_EQ(py_rstrip_chars("é", "è"), "é");
  EXPECT_EQ(py_rstrip_chars("...", "."), "");
}

TEST(PyfnTest, NextAndPreviousWord) {
  EXPECT_EQ(nextword1("le  chat noir", 2), (WordAt{4, "chat"}));
  EXPECT_EQ(nextword1("le chat", 0), std::nullopt);  // no space at the position
  EXPECT_EQ(nextword1("le porte-clé", 2), (WordAt{3, "porte-clé"}));
  EXPECT_EQ(nextword1("le -x", 2), std::nullopt);  // a word begins with a word character
  // A negative position counts from the end, 7 - 5 = 2, yet the offset returned is from the start.
  EXPECT_EQ(nextword1("le chat", -5), (WordAt{3, "chat"}));
  EXPECT_EQ(prevword1("le chat noir", 8), (WordAt{3, "chat"}));
  EXPECT_EQ(prevword1("le chat", 2), std::nullopt);
  // Offsets are bytes: "à" takes two, so "été" starts at 3. Both spaces before 10 are skipped.
  EXPECT_EQ(prevword1("à été  x", 10), (WordAt{3, "été"}));
  EXPECT_EQ(prevword1("le chat ", 100), (WordAt{3, "chat"}));
}

}  // namespace
}  // namespace elvarin::grammar::pyfn
