#include "grammar/literal_set.h"

#include <gtest/gtest.h>

#include "common/ascii.h"
#include "common/regex.h"
#include "common/utf8.h"

namespace elvarin::grammar {
namespace {

using pattern::LiteralSet;

TEST(LiteralSetTest, MayHold) {
  const std::vector<std::string> digits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  // Enough bytes to look for that the text is read byte by byte.
  const std::vector<std::string> many = {"(e)", "-e", ".e", "·e", "–e", "—e"};
  struct Case {
    LiteralSet set;
    const char* text;
    std::size_t pos;
    bool held;
  } cases[] = {
      {{{"de"}, false, false, false}, "code", 0, true},
      {{{"de"}, false, false, false}, "code", 3, false},
      {{{"de"}, false, false, false}, "DE", 0, false},
      {{{"de"}, true, false, false}, "coDE", 0, true},
      {{{"de"}, true, false, false}, "coDE", 3, false},
      {{{"de"}, true, false, false}, "d e", 0, false},
      {{}, "", 0, true},
      {{{"de"}, true, false, false}, "de", 5, false},
      {{{"ok"}, true, false, false}, "o\u212A", 0, true},
      {{{"sa"}, true, false, false}, "\u017Fa", 0, true},
      {{{"sa"}, true, false, false}, "ça", 0, false},
      {{{"ab"}, true, false, false}, "a", 0, false},
      // Any run of the set, the one whose looked-for byte comes late included.
      {{{" -", "- "}, false, false, false}, "a -b", 0, true},
      {{{" -", "- "}, false, false, false}, "a- b", 0, true},
      {{{" -", "- "}, false, false, false}, "a-b c", 0, false},
      {{{" -", "- "}, false, false, false}, " -", 1, false},
      {{{"mai", "juin"}, true, false, false}, "en JUIN", 0, true},
      {{{"mai", "juin"}, true, false, false}, "en juillet", 0, false},
      {{many, true, false, false}, "abc–E", 0, true},
      {{many, true, false, false}, "x(E)y", 0, true},
      {{many, true, false, false}, "x(E)y", 2, false},
      {{many, true, false, false}, "a.b c–d e-f", 0, false},
      // \d beyond ASCII: a text that may hold other decimal digits is held.
      {{digits, false, true, false}, "an 2024", 0, true},
      {{digits, false, true, false}, "an deux mille", 0, false},
      {{digits, false, true, false}, "an \u0662\u0660", 0, true},
      {{digits, false, false, false}, "an \u0662\u0660", 0, false},
      {{digits, false, true, false}, "« an » – été", 0, false},
  };
  for (const auto& c : cases) {
    std::string runs;
    for (const std::string& r : c.set.runs()) runs += "«" + r + "»";
    EXPECT_EQ(c.set.may_hold(c.text, c.pos), c.held) << runs << " in " << c.text << " at " << c.pos;
  }
}

// A text is read byte by byte, in blocks of bytes, when the set has many bytes to look for or
// the text is short; else it is searched once per byte. Either way, a run is found wherever it
// starts or ends, in a block or after the last, as a plain search finds it; and a character that
// folds to a run's letter is held past an ASCII text of any length.
TEST(LiteralSetTest, ShortAndLongTextsAsSearched) {
  const std::vector<std::string> many = {"(e)", "-e", ".e", "·e", "–e", "ok"};
  const std::vector<std::string> few = {"ok", "(e)"};
  for (const auto& runs : {many, few}) {
    const LiteralSet set(runs, true, false, false);
    for (std::size_t len = 0; len <= 40; ++len) {
      for (const std::string& run : {std::string("-E"), std::string("(e)"), std::string("·e"), std::string("oK")}) {
        for (std::size_t at = 0; at + run.size() <= len; ++at) {
          std::string text(len, 'a');
          text.replace(at, run.size(), run);
          std::string lower = text;
          for (char& c : lower) c = ascii::to_lower(c);
          for (std::size_t pos = 0; pos <= len; ++pos) {
            bool held = false;
            for (const std::string& r : runs) held = held || lower.find(r, pos) != std::string::npos;
            EXPECT_EQ(set.may_hold(text, pos), held) << runs.size() << " runs in " << text << " at " << pos;
          }
        }
      }
      const std::string plain(len, 'a');
      EXPECT_FALSE(set.may_hold(plain)) << plain;
      EXPECT_FALSE(set.may_hold(plain + "o")) << plain;
      EXPECT_TRUE(set.may_hold(plain + "o\u212A")) << plain;
      EXPECT_TRUE(set.may_hold("o\u212A" + plain, 4)) << plain;
    }
  }
}

// Every character that the engines read as \d is held by the digits of a set read from \d.
TEST(LiteralSetTest, OtherDecimalDigitsAreHeld) {
  std::string all;
  for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
    if (c < 0xD800 || c > 0xDFFF) utf8::append(all, c);
  }
  const LiteralSet digits({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, false, true, false);
  for (const auto& re : {regex::Regex::linear("\\d"), regex::Regex::backtracking("\\d")}) {
    ASSERT_TRUE(re);
    std::vector<regex::Span> groups;
    std::size_t found = 0;
    for (std::size_t pos = 0; re->find_at(all, pos, groups); pos = groups[0].end, ++found) {
      const std::string_view digit = std::string_view(all).substr(groups[0].start, groups[0].end - groups[0].start);
      EXPECT_TRUE(digits.may_hold(digit)) << digit;
    }
    EXPECT_GT(found, 100u);  // the engines read digits beyond ASCII
  }
}

TEST(LiteralSetTest, CostsMoreForCommonRuns) {
  using pattern::expected_cost;
  // A rare run costs less than a common one, and a common byte alone does not pay.
  EXPECT_LT(expected_cost({"janvier"}, true), expected_cost({"de"}, true));
  EXPECT_LT(expected_cost({" -", "- "}, false), expected_cost({"-"}, false));
  EXPECT_GE(expected_cost({"e"}, false), 1.0);
  // Reading the text byte by byte for many bytes costs more than a few searches.
  EXPECT_LT(expected_cost({"€", "»"}, false), expected_cost({"€", "»", "«", "¶", "§"}, false));
}

}  // namespace
}  // namespace elvarin::grammar
