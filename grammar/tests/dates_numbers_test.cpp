/*
 * Checks the text helpers behind the date, number and typography functions: parsing integers and
 * dates, weekdays across the calendar change, grouping digits, standard references, unit symbols,
 * ligatures, inclusive writing and substitution. Most tests run a table of cases and print the
 * input of a row that fails.
 */
#include <gtest/gtest.h>

#include "grammar/functions/dates.h"
#include "grammar/functions/numbers.h"
#include "grammar/functions/text.h"

namespace elvarin::grammar::functions {
namespace {

constexpr const char* kNbsp = "\u00A0";

// Blanks around the number are dropped, the no-break space included, and a minus sign is refused.
// One above INT64_MAX gives no value rather than wrapping round.
TEST(PyIntTest, DigitsUnderscoresAndOnePlus) {
  const struct {
    const char* text;
    std::optional<std::int64_t> value;
  } cases[] = {
      {"+12", 12},
      {"1_000", 1000},
      {" 42\u00A0", 42},
      {"007", 7},
      {"9223372036854775807", INT64_MAX},
      {"9223372036854775808", std::nullopt},
      {"_", std::nullopt},
      {"-5", std::nullopt},
      {"+", std::nullopt},
      {"", std::nullopt},
      {"1.5", std::nullopt},
      {"++1", std::nullopt},
      {"١٢", std::nullopt},  // other digits than ASCII
  };
  for (const auto& c : cases) EXPECT_EQ(py_int(c.text), c.value) << c.text;
}

// The month may be a name in either case or a number, and years run from 1 to 9999. A century is a
// leap year only when 400 divides it, so 29 February exists in 1600 and 2000 but not in 1500 or
// 1900. An impossible day gives no date; it is not moved to a valid one.
TEST(DateTest, ValidDates) {
  const struct {
    const char *day, *month, *year;
    std::optional<Date> date;
  } cases[] = {
      {"29", "2", "1900", std::nullopt},  // not a leap year
      {"29", "février", "2000", Date{2000, 2, 29}},
      {"29", "2", "1500", std::nullopt},  // the Gregorian rule, also before 1582
      {"29", "2", "1600", Date{1600, 2, 29}},
      {"31", "avril", "2023", std::nullopt},
      {"1", "Août", "10000", std::nullopt},
      {"1", "Août", "9999", Date{9999, 8, 1}},
      {"1", "aout", "2020", Date{2020, 8, 1}},
      {"1", "Fevrier", "2020", std::nullopt},  // no accent, no month
      {"1", "02", "2020", Date{2020, 2, 1}},
      {"0", "1", "2020", std::nullopt},
      {"1", "13", "2020", std::nullopt},
      {"1", "1", "0", std::nullopt},
      {"31", "DÉCEMBRE", "1999", Date{1999, 12, 31}},
      {"1", "+2", "2020", std::nullopt},  // a month in digits only
  };
  for (const auto& c : cases)
    EXPECT_EQ(check_date_ymd(c.day, c.month, c.year), c.date) << c.day << " " << c.month << " " << c.year;
}

TEST(DateTest, WeekdaysAcross1582) {
  // Gregorian weekdays of the proleptic calendar, shifted by three days before
  // 10 December 1582; the ten days France skipped have none.
  const struct {
    std::int64_t y, m, d;
    const char* day;
  } cases[] = {
      {2000, 1, 1, "samedi"},  {1969, 7, 20, "dimanche"}, {2024, 2, 29, "jeudi"},
      {1582, 12, 20, "lundi"}, {1582, 12, 15, ""},        {1582, 12, 10, ""},
      {1582, 12, 19, ""},      {1582, 12, 9, "dimanche"},  // a Gregorian Thursday
      {1500, 6, 1, "lundi"},                               // a Gregorian Friday
      {1, 1, 1, "jeudi"},                                  // a Gregorian Monday
  };
  // The week runs on across the gap: 9 December 1582 is a Sunday and the next day that exists, 20
  // December, is a Monday. The 9th is a Gregorian Thursday, and three days later in the week gives
  // Sunday.
  for (const auto& c : cases) EXPECT_EQ(get_day_ymd(c.y, c.m, c.d), c.day) << c.y << "-" << c.m << "-" << c.d;
  // An impossible month gives the same empty text as a skipped day, so a caller cannot tell the
  // two apart.
  EXPECT_EQ(get_day_ymd(2020, 13, 1), "");
}

// The shift is three days forward and wraps round the week, so "dimanche" gives "mercredi". Names
// are matched in lower case only, and an unknown one returns an error text in place of a day.
TEST(DateTest, JulianShift) {
  EXPECT_EQ(gregorian_to_julian("lundi"), "jeudi");
  EXPECT_EQ(gregorian_to_julian("jeudi"), "dimanche");
  EXPECT_EQ(gregorian_to_julian("dimanche"), "mercredi");
  EXPECT_EQ(gregorian_to_julian("Lundi"), "Erreur: jour inconnu");
}

// Groups are counted from the right, so the short one comes first: 1234567 gives 1, 234, 567. When
// the length is a multiple of the group size, as with 123456, no separator is put in front.
TEST(NumberTest, Groups) {
  EXPECT_EQ(format_groups("1234567", 3), std::string("1") + kNbsp + "234" + kNbsp + "567");
  EXPECT_EQ(format_groups("123456", 3), std::string("123") + kNbsp + "456");
  EXPECT_EQ(format_groups("12", 3), "12");
  EXPECT_EQ(format_groups("", 3), "");
  EXPECT_EQ(format_groups("0123456789", 2),
            std::string("01") + kNbsp + "23" + kNbsp + "45" + kNbsp + "67" + kNbsp + "89");
}

// The alternatives of a formatted number, the no-break spaces written as "_".
std::vector<std::string> alternatives(std::string_view number, bool simple_only = false) {
  std::string text = format_number(number, simple_only);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The no-break space takes two bytes in UTF-8, so both are compared at once and the extra
    // increment steps over the second.
    if (text.compare(i, 2, kNbsp) == 0) {
      out += '_';
      ++i;
    } else {
      out += text[i];
    }
  }
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t bar = out.find('|', start);
    // For the last piece bar is npos, and the huge count that results is cut down by substr to the
    // end of the text. A text without a bar gives one piece.
    parts.push_back(out.substr(start, bar - start));
    if (bar == std::string::npos) return parts;
    start = bar + 1;
  }
}

// The order of the alternatives is checked along with their content. Only the digits before the
// comma are grouped. A leading zero brings further groupings: 012345678 has three forms where
// 123456789 has one.
TEST(NumberTest, FormatNumberGroupings) {
  using V = std::vector<std::string>;
  EXPECT_EQ(alternatives("999"), V{"999"});
  EXPECT_EQ(alternatives("1234"), V{"1_234"});
  EXPECT_EQ(alternatives("1234,5678"), V{"1_234,5678"});
  EXPECT_EQ(alternatives("1010"), (V{"1_010", "1010"}));
  EXPECT_EQ(alternatives("1234567890"), (V{"1_234_567_890", "1234_567-890"}));
  EXPECT_EQ(alternatives("0123456789"), (V{"0_123_456_789", "01_23_45_67_89", "012_345_67_89", "0123_456-789"}));
  EXPECT_EQ(alternatives("0471234567"),
            (V{"0_471_234_567", "04_71_23_45_67", "0471_23_45_67", "047_123_45_67", "0471_234-567"}));
  EXPECT_EQ(alternatives("012345678"), (V{"012_345_678", "012_34_56_78", "01_234_56_78"}));
  EXPECT_EQ(alternatives("123456789"), V{"123_456_789"});
  // Each of these numbers has at least two alternatives above; with simple_only set, just one is
  // left.
  for (const char* n : {"1010", "0471234567", "012345678", "1234567890"}) {
    EXPECT_EQ(alternatives(n, true).size(), 1u) << n;
  }
}

// Parts are joined by no-break spaces, and a hyphen or slash inside the number becomes a
// non-breaking hyphen. "NFX" is split in two and the words after the reference are dropped. A text
// that does not begin with the reference gives an empty result.
TEST(NumberTest, StandardReferences) {
  EXPECT_EQ(format_nf("NF EN ISO 9001"), std::string("NF") + kNbsp + "EN" + kNbsp + "ISO" + kNbsp + "9001");
  EXPECT_EQ(format_nf("NF C 15-100"), std::string("NF") + kNbsp + "C" + kNbsp + "15\u2011100");
  EXPECT_EQ(format_nf("NFX 50/110 suite"), std::string("NF") + kNbsp + "X" + kNbsp + "50\u2011110");
  EXPECT_EQ(format_nf("NF-EN-ISO-14001"), std::string("NF") + kNbsp + "EN" + kNbsp + "ISO" + kNbsp + "14001");
  EXPECT_EQ(format_nf("la NF C 15-100"), "");
  EXPECT_EQ(format_nf("NF W 12"), "");
}

// This does not recognise every unit: "km" is refused. The accepted words have a capital after the
// first letter, a digit beside a letter, or a character outside ASCII. Digits alone fail, and so
// does an overlong word even though it ends in a capital.
TEST(NumberTest, UnitSymbols) {
  const struct {
    const char* word;
    bool unit;
  } cases[] = {
      {"km", false},
      {"kW", true},
      {"m2", true},
      {"k", false},
      {"µg", true},
      {"m³", true},
      {"Km", false},
      {"kWh", true},
      {"ab", false},
      {"12", false},
      {"mmmmmmmmmmmmmmmW", false},
  };
  for (const auto& c : cases) EXPECT_EQ(mb_unit(c.word), c.unit) << c.word;
}

// The input must be exactly one ligature; other text, even two ligatures in a row, gives "_".
TEST(TextTest, Ligatures) {
  EXPECT_EQ(undo_ligature("\uFB01"), "fi");
  EXPECT_EQ(undo_ligature("\uFB03"), "ffi");
  EXPECT_EQ(undo_ligature("\uFB06"), "st");
  EXPECT_EQ(undo_ligature("ab"), "_");
  EXPECT_EQ(undo_ligature("\uFB01\uFB01"), "_");
}

// Full stops, parentheses, slashes, en dashes and bullets become middle dots, while the plain
// hyphen in "auteur-e" stays. The accent of "premièr" is also removed, to give the real masculine
// form.
TEST(TextTest, InclusiveWriting) {
  EXPECT_EQ(normalize_inclusive_writing("étudiant.e.s"), "étudiant·e·s");
  EXPECT_EQ(normalize_inclusive_writing("étudiant(e)s"), "étudiant·e·s");
  EXPECT_EQ(normalize_inclusive_writing("premièr/e"), "premier·e");
  EXPECT_EQ(normalize_inclusive_writing("PREMIÈR\u2013E"), "PREMIER·E");
  EXPECT_EQ(normalize_inclusive_writing("auteur-e\u2022s"), "auteur-e·s");
}

TEST(TextTest, Substitution) {
  constinit static const StaticPat kDigits("([0-9]+)");
  constinit static const StaticPat kMaybe("x*");
  EXPECT_EQ(re_sub(kDigits, "<\\1>", "a1b22c"), "a<1>b<22>c");
  // A reference to a group that the pattern lacks expands to nothing, so the digit simply
  // disappears.
  EXPECT_EQ(re_sub(kDigits, "\\2", "a1"), "a");
  EXPECT_EQ(re_sub(kDigits, "-", "abc"), "abc");
  // Empty matches count, even right after a longer one: "xx" gives the first dash, the empty match
  // before "a" the second, and the one at the end the third.
  EXPECT_EQ(re_sub(kMaybe, "-", "xxa"),
            "-"
            "-a-");
  EXPECT_EQ(lower("ÉCOLE"), "école");
  EXPECT_EQ(upper("école"), "ÉCOLE");
}

}  // namespace
}  // namespace elvarin::grammar::functions
