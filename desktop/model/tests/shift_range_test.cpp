/*
 * Checks how the byte range of a finding follows an edit: it moves by the edit's net length, stays
 * put, or is dropped when the edit may have changed its word. It also checks change_between, which
 * derives a single edit from two texts, and grows_word, which tells the characters that extend a
 * word from those that end it. Offsets are in bytes throughout.
 */
#include "desktop/model/shift_range.h"

#include <gtest/gtest.h>

#include "common/word_chars.h"

namespace elvarin::desktop {
namespace {

// The finding "chat" at [10, 14) of "Il y a un chat noir." through one change each.
TEST(ShiftRange, EditsAroundAFinding) {
  // The shift is the bytes inserted minus the bytes removed: "Elles" over [0, 2) adds 5 - 2 = 3,
  // giving [13, 17). For an insertion at an edge, the character that ends up next to the finding
  // decides, so "gros " keeps it because it ends with a space.
  const ByteRange chat{10, 14};
  struct Case {
    const char* what;
    TextChange change;
    std::optional<ByteRange> after;
  } cases[] = {
      {"typing far before shifts it", {3, 3, "x"}, ByteRange{11, 15}},
      {"typing « é » before shifts it by its bytes", {0, 0, "é"}, ByteRange{12, 16}},
      {"a space right before keeps it", {10, 10, " "}, ByteRange{11, 15}},
      {"a letter right before drops it (the word grew)", {10, 10, "a"}, std::nullopt},
      {"an apostrophe right before drops it", {10, 10, "’"}, std::nullopt},
      {"a word then a space right before keeps it", {10, 10, "gros "}, ByteRange{15, 19}},
      {"a letter right after drops it", {14, 14, "s"}, std::nullopt},
      {"a hyphen right after drops it", {14, 14, "-"}, std::nullopt},
      {"a digit right after drops it", {14, 14, "2"}, std::nullopt},
      {"a decomposed accent right after drops it (« chaté »)", {14, 14, "\u0301"}, std::nullopt},
      {"a space right after keeps it", {14, 14, " "}, chat},
      {"a comma right after keeps it", {14, 14, ","}, chat},
      {"deleting the space after drops it", {14, 15, ""}, std::nullopt},
      {"deleting the space before drops it", {9, 10, ""}, std::nullopt},
      {"deleting text before shifts it left", {0, 3, ""}, ByteRange{7, 11}},
      {"replacing text before by longer text", {0, 2, "Elles"}, ByteRange{13, 17}},
      {"an edit inside drops it", {11, 12, "o"}, std::nullopt},
      {"typing inside drops it", {12, 12, "a"}, std::nullopt},
      {"deleting it whole drops it", {10, 14, ""}, std::nullopt},
      {"an edit after leaves it", {15, 19, "blanc"}, chat},
      {"an edit overlapping its end drops it", {13, 16, ""}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(shift_range(chat, c.change), c.after) << c.what;
}

TEST(ShiftRange, EmptyRanges) {
  const ByteRange empty{5, 5};
  // Even a space drops an empty range here, though it would keep a range with text in it.
  EXPECT_EQ(shift_range(empty, {5, 5, " "}), std::nullopt);  // at the change
  // Two bytes removed before it: 5 - 2 = 3.
  EXPECT_EQ(shift_range(empty, {2, 4, ""}), (ByteRange{3, 3}));
  EXPECT_EQ(shift_range(empty, {6, 6, "a"}), empty);
  EXPECT_EQ(shift_range(empty, {4, 6, ""}), std::nullopt);  // inside the change
}

TEST(ShiftRange, ChangeBetweenTwoTexts) {
  // The common start is matched before the common end. From "Le chat noir" to "Le noir", "Le "
  // gives start 3 and "noir" gives end 12 - 4 = 8. Equal texts give an empty change at their end.
  struct Case {
    std::string_view before, after;
    std::uint64_t start, end;
    std::string_view inserted;
  } cases[] = {
      {"Le chat", "Le chat", 7, 7, ""},
      {"Le chat", "Le chats", 7, 7, "s"},
      {"Le chat", "Oh Le chat", 0, 0, "Oh "},
      {"Le chat noir", "Le noir", 3, 8, ""},
      {"un été", "un étè", 6, 8, "è"},  // é → è share their first byte: cut whole characters
      {"aaa", "aaaa", 3, 3, "a"},       // repeats: the change at the end
      {"café", "cafés", 5, 5, "s"},
      {"", "abc", 0, 0, "abc"},
      {"abc", "", 0, 3, ""},
  };
  for (const Case& c : cases) {
    const TextChange change = change_between(c.before, c.after);
    EXPECT_EQ(change.start, c.start) << c.before << " → " << c.after;
    EXPECT_EQ(change.end, c.end) << c.before << " → " << c.after;
    EXPECT_EQ(change.inserted, c.inserted) << c.before << " → " << c.after;
  }
}

TEST(ShiftRange, WordCharacters) {
  // Digits of other scripts, both apostrophes and combining accents count as part of a word. The
  // cast prints the code point as a number, as C++20 streams refuse char32_t.
  for (char32_t c : {U'a', U'É', U'ß', U'5', U'٣', U'\'', U'’', U'-', U'ж', U'\u0301'})
    EXPECT_TRUE(grows_word(c)) << static_cast<std::uint32_t>(c);
  // The no-break space and the long dash end a word, unlike the hyphen above.
  for (char32_t c : {U' ', U'\u00A0', U',', U'.', U'«', U'»', U'—', U'\n'})
    EXPECT_FALSE(grows_word(c)) << static_cast<std::uint32_t>(c);
}

}  // namespace
}  // namespace elvarin::desktop
