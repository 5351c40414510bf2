/*
 * Exercises the list of findings shown for a text. An intake filters a fresh set of diagnostics by
 * settings, personal words and ranges ignored once, sorts what is left and gives it new keys.
 * Between intakes, shift moves the stored ranges along with each edit, and selection, caret and
 * category filter work on the entries by key. Most tests feed in the same six diagnostics, so the
 * positions and keys they expect follow from that set and its sorted order.
 */
#include "desktop/model/findings.h"

#include "desktop/model/tests/diag_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace elvarin::desktop {
namespace {

using core::Category;
using testing::diag_on;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Offsets are in bytes, and each accented letter takes two: the first Kebec is 3 to 8, bô 13 to
// 16, chat 22 to 26, the last Kebec 36 to 41.
constexpr std::string_view kText = "Le Kebec est bô. Les chat dorment. Kebec encore, été.";

std::vector<std::string> rules(const Findings& f) {
  std::vector<std::string> out;
  for (const auto& e : f.entries()) out.push_back(e.diag.rule_id);
  return out;
}

// Deliberately out of text order. Sorted by start, the entries are Kebec (spell), Kebec
// (regional), bô, chat, dorment, Kebec, so entries()[2] is bô and entries()[3] is chat in the
// tests below. The search from 20 skips the first Kebec.
std::vector<core::Diagnostic> result() {
  return {
      diag_on(kText, "Kebec", "spell"),
      diag_on(kText, "chat", "gn_nombre", Category::Grammar),
      diag_on(kText, "bô", "spell"),
      diag_on(kText, "Kebec", "spell", Category::Spelling, 20),
      diag_on(kText, "Kebec", "regional", Category::Regional),  // same range as the first
      diag_on(kText, "dorment", "style_rep", Category::Style),
  };
}

// Findings with the same start and end keep their incoming order, so spell stays ahead of
// regional. Keys are given after sorting: the last Kebec came in fourth but gets key 6. In the
// second intake the style switch, the ignored pair and the personal word each remove their share,
// and the regional finding on Kebec stays because its rule differs.
TEST(Findings, IntakeFiltersInOrderAndSortsStably) {
  Findings f;
  Settings s;
  f.intake(result(), kText, s, {});
  EXPECT_THAT(rules(f), ElementsAre("spell", "regional", "spell", "gn_nombre", "style_rep", "spell"));
  EXPECT_EQ(f.entries().front().key, 1U);
  EXPECT_EQ(f.entries().back().key, 6U);

  s.check_style = false;
  s.ignored = {{"spell", "Kebec"}};
  const std::vector<std::string> personal{"bô"};
  f.intake(result(), kText, s, personal);
  EXPECT_THAT(rules(f), ElementsAre("regional", "gn_nombre"));
  // The first entry kept gets 7, so findings that were filtered out use up no key.
  EXPECT_EQ(f.entries().front().key, 7U);  // keys keep counting
}

TEST(Findings, IntakeDropsSpansThatDoNotFitTheText) {
  const std::string text = "un été";
  auto at = [](std::uint64_t s, std::uint64_t e) {
    core::Diagnostic d;
    d.start = s;
    d.end = e;
    d.rule_id = "r";
    return d;
  };
  Findings f;
  // The text is 8 bytes long and its first é takes bytes 3 and 4. Refused are an end past the text
  // (9), a start or an end inside that é (4), and an end before its start.
  f.intake({at(3, 8), at(3, 9), at(4, 8), at(3, 4), at(5, 3), at(8, 8)}, text, Settings{}, {});
  ASSERT_EQ(f.entries().size(), 2U);  // ends at the text's end, and empty at the end
  EXPECT_EQ(f.entries()[0].diag.end, 8U);
  EXPECT_EQ(f.entries()[1].diag.start, 8U);
}

TEST(Findings, PersonalWordsDropOnlySpellingFindingsWithTheExactText) {
  const std::string text = "Kebec kebec Kebec";
  Findings f;
  const std::vector<std::string> personal{"Kebec"};
  // The match is case-sensitive, so kebec stays. The grammar finding is on the second Kebec, at
  // 12, and stays because a personal word only answers spelling.
  f.intake({diag_on(text, "Kebec", "spell"), diag_on(text, "kebec", "spell"),
            diag_on(text, "Kebec", "gram", Category::Grammar, 10)},
           text, Settings{}, personal);
  ASSERT_EQ(f.entries().size(), 2U);
  EXPECT_EQ(f.entries()[0].diag.text, "kebec");
  EXPECT_EQ(f.entries()[1].diag.rule_id, "gram");
}

// Each intake hands out new keys, so the selection cannot be kept by key; it passes to the new
// finding equal to the old one. When no equal finding arrives, the selection is cleared.
TEST(Findings, SelectionFollowsAnEqualFindingThroughAnIntake) {
  Findings f;
  f.intake(result(), kText, Settings{}, {});
  const auto chat = f.entries()[3];
  f.select(chat.key);
  f.intake(result(), kText, Settings{}, {});
  ASSERT_TRUE(f.selected());
  EXPECT_NE(*f.selected(), chat.key);
  EXPECT_EQ(f.selected_entry()->diag.rule_id, "gn_nombre");
  auto without = result();
  without.erase(without.begin() + 1);
  f.intake(without, kText, Settings{}, {});
  EXPECT_FALSE(f.selected());
}

// Ignoring once is tied to a range, not to a word: it must move with edits elsewhere and end when
// the word itself is edited. Ignoring the selected finding also clears the selection.
TEST(Findings, IgnoredOnceFollowsTheTextAndComesBackWhenEdited) {
  Findings f;
  f.intake(result(), kText, Settings{}, {});
  const DiagEntry chat = f.entries()[3];
  f.select(chat.key);
  f.ignore_once(chat);
  EXPECT_FALSE(f.selected());
  EXPECT_THAT(rules(f), ElementsAre("spell", "regional", "spell", "style_rep", "spell"));

  // Two letters typed at the start: the ignored range moves with the text.
  const std::string edited = "Oh" + std::string(kText);
  EXPECT_FALSE(f.shift({0, 0, "Oh"}));
  ASSERT_EQ(f.ignored_once().size(), 1U);
  // chat moves from 22-26 to 24-28. The next intake compares against this moved range, so without
  // the shift the finding would reappear after any edit before it.
  EXPECT_EQ(f.ignored_once()[0].range, (ByteRange{chat.diag.start + 2, chat.diag.end + 2}));
  std::vector<core::Diagnostic> again;
  for (auto d : result()) {
    d.start += 2;
    d.end += 2;
    again.push_back(d);
  }
  f.intake(again, edited, Settings{}, {});
  EXPECT_THAT(rules(f), ElementsAre("spell", "regional", "spell", "style_rep", "spell"));

  // The ignored word itself edited: the entry goes, and the finding may come back.
  f.shift({chat.diag.start + 3, chat.diag.start + 3, "s"});
  EXPECT_THAT(f.ignored_once(), IsEmpty());
}

// shift returns true only when the edit took the selected finding away. bô first moves to 14-17;
// the insertion at 17 touches its end, which is enough to drop it, since the word is no longer the
// one that was checked.
TEST(Findings, ShiftDropsTheSelectedFindingItTouches) {
  Findings f;
  f.intake(result(), kText, Settings{}, {});
  const DiagEntry bo = f.entries()[2];
  f.select(bo.key);
  EXPECT_FALSE(f.shift({0, 0, " "}));
  EXPECT_EQ(f.selected_entry()->diag.start, bo.diag.start + 1);
  EXPECT_TRUE(f.shift({bo.diag.end + 1, bo.diag.end + 1, "t"}));  // « bôt »: the word grew
  EXPECT_FALSE(f.selected());
  EXPECT_EQ(f.find(bo.key), nullptr);
}

TEST(Findings, IgnoreEverywhereAndDropWord) {
  Findings f;
  f.intake(result(), kText, Settings{}, {});
  f.ignore_everywhere({"spell", "Kebec"});
  EXPECT_THAT(rules(f), ElementsAre("regional", "spell", "gn_nombre", "style_rep"));
  f.drop_word("bô");
  EXPECT_THAT(rules(f), ElementsAre("regional", "gn_nombre", "style_rep"));
}

// The filter leaves g1 at 0, g2 at 4 and g3 at 8; s1 is skipped by every move. relative() and
// first_from() only return a key, so the selection changes through select() alone.
TEST(Findings, MovesWithinTheFilterWrapBothWays) {
  Findings f;
  const std::string text = "a b c d e";
  f.intake({diag_on(text, "a", "g1", Category::Grammar), diag_on(text, "b", "s1"),
            diag_on(text, "c", "g2", Category::Grammar), diag_on(text, "e", "g3", Category::Grammar)},
           text, Settings{}, {});
  f.set_category_filter(Category::Grammar);
  ASSERT_EQ(f.filtered().size(), 3U);
  auto rule_of = [&](std::optional<std::uint64_t> key) { return key ? f.find(*key)->diag.rule_id : "none"; };
  EXPECT_EQ(rule_of(f.relative(-1, 0)), "g3");  // nothing selected: the last
  EXPECT_EQ(rule_of(f.relative(+1, 3)), "g2");  // nothing selected: the first at or after the caret
  EXPECT_EQ(rule_of(f.relative(+1, 9)), "g1");  // none after the caret: the first
  f.select(f.relative(-1, 0));
  EXPECT_EQ(rule_of(f.relative(+1, 0)), "g1");
  // From g3, index 2, four steps back give -2, which wraps to index 1 of 3. The remainder of a
  // negative number is negative in C++, so the wrap has to correct for it.
  EXPECT_EQ(rule_of(f.relative(-4, 0)), "g2");
  EXPECT_EQ(rule_of(f.first_from(5)), "g3");
  EXPECT_EQ(rule_of(f.first_from(9)), "g1");
  f.set_category_filter(Category::Style);
  EXPECT_FALSE(f.first_from(0));
  EXPECT_FALSE(f.relative(1, 0));
}

// follow_caret returns a value only when the selection changes, so a caret moving inside one
// finding causes no new selection. Offset 0 lies in the long finding alone; offset 5 lies in all
// three.
TEST(Findings, TheShortestFindingUnderTheCaretIsSelected) {
  const std::string text = "une longue phrase";
  Findings f;
  f.intake(
      {diag_on(text, "une longue phrase", "long"), diag_on(text, "longue", "court"), diag_on(text, "longue", "autre")},
      text, Settings{}, {});
  EXPECT_EQ(f.follow_caret(0).has_value(), true);
  EXPECT_EQ(f.selected_entry()->diag.rule_id, "long");
  ASSERT_TRUE(f.follow_caret(5));
  EXPECT_EQ(f.selected_entry()->diag.rule_id, "court");  // shortest, first of equals
  EXPECT_FALSE(f.follow_caret(5));                       // the caret did not move
  EXPECT_FALSE(f.follow_caret(6));                       // same finding: no change
}

// The windows read −1 as "nothing selected": no finding is ever given that key.
TEST(Findings, NoKeyReadsAsNothingSelected) {
  // The first key is one more than this value. 0xFFFFFFFE reads as -2 in 32 bits, 0xFFFFFFFF would
  // read as -1 and is skipped, and 0x100000000 reads as 0.
  Findings f(0xFFFF'FFFDULL);
  const std::string text = "a b c";
  f.intake({diag_on(text, "a", "r"), diag_on(text, "b", "r"), diag_on(text, "c", "r")}, text, Settings{}, {});
  std::vector<int> keys;
  for (const auto& e : f.entries()) keys.push_back(ui_key(e.key));
  EXPECT_THAT(keys, ElementsAre(-2, 0, 1));
  EXPECT_EQ(f.entries()[1].key, 0x1'0000'0000ULL);
  EXPECT_EQ(ui_selection(std::nullopt), -1);
}

TEST(Findings, UnderlinesAndReset) {
  Findings f;
  f.intake(result(), kText, Settings{}, {});
  const auto lines = f.underlines();
  ASSERT_EQ(lines.size(), 6U);
  // Underlines follow the order of the entries and carry the range, the key and the category: the
  // regional finding is second, so its key is 2.
  EXPECT_EQ(lines[1], (Underline{3, 8, 2, static_cast<int>(Category::Regional)}));
  f.ignore_once(f.entries()[0]);
  f.reset();
  EXPECT_THAT(f.entries(), IsEmpty());
  EXPECT_THAT(f.ignored_once(), IsEmpty());
  f.intake(result(), kText, Settings{}, {});
  // A reset empties the list but does not restart the keys, so a key kept from before the reset
  // cannot match a new finding.
  EXPECT_EQ(f.entries().front().key, 7U);
}

}  // namespace
}  // namespace elvarin::desktop
