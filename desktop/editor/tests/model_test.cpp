// Tables of the underline rule and of the undo merge rules, the text helpers' edge cases,
// and the edits of the text model.
#include "desktop/editor/editor.h"
#include "desktop/editor/text_util.h"
#include "desktop/editor/underline.h"
#include "desktop/editor/undo.h"

#include <gtest/gtest.h>

#include <functional>

namespace elvarin::desktop::editor {
namespace {

using namespace std::chrono_literals;

// One edit tried against one range: the bytes [e, f) are replaced by `inserted`, and `expected` is
// where [a, b) lies afterwards. Offsets count UTF-8 bytes, so typing "é" well before the range
// moves it by 2.
struct ShiftCase {
  const char* what;
  std::size_t a, b;  // the range
  std::size_t e, f;  // the change replaces [e, f)
  const char* inserted;
  // Empty when the range must be dropped. Otherwise both ends move by the inserted length minus (f
  // - e) if the change comes before the range: "Mes beaux" is 9 bytes over 3, so [4, 8) becomes
  // [10, 14). A change after the range leaves it as it was. At either edge the outcome depends on
  // the character that ends up touching the word: a space or comma keeps the range, a letter or
  // apostrophe drops it.
  std::optional<Range> expected;
};

// The range [4, 8) is "chat" in "Les chat sont là".
const ShiftCase kShiftCases[] = {
    {"change after the end", 4, 8, 9, 9, "x", Range{4, 8}},
    {"space typed at the end", 4, 8, 8, 8, " ", Range{4, 8}},
    {"comma typed at the end", 4, 8, 8, 8, ",", Range{4, 8}},
    {"letter typed at the end", 4, 8, 8, 8, "s", std::nullopt},
    {"apostrophe typed at the end", 4, 8, 8, 8, "'", std::nullopt},
    {"space after the range deleted", 4, 8, 8, 9, "", std::nullopt},
    {"text removed well before the range", 4, 8, 0, 2, "", Range{2, 6}},
    {"letter typed before the start", 4, 8, 4, 4, "x", std::nullopt},
    {"space typed before the start", 4, 8, 4, 4, " ", Range{5, 9}},
    {"two-byte letter typed well before", 4, 8, 0, 0, "é", Range{6, 10}},
    {"word replaced before the range", 4, 8, 0, 3, "Des", Range{4, 8}},
    {"longer word before the range", 4, 8, 0, 3, "Mes beaux", Range{10, 14}},
    {"space before the range deleted", 4, 8, 3, 4, "", std::nullopt},
    {"change inside", 4, 8, 5, 6, "x", std::nullopt},
    {"change over the start", 4, 8, 2, 5, "", std::nullopt},
    {"change over the end", 4, 8, 7, 9, "", std::nullopt},
    {"change covering the range", 4, 8, 0, 12, "", std::nullopt},
    {"empty range touched at its place", 4, 4, 4, 4, "x", std::nullopt},
    {"empty range, change before", 4, 4, 0, 1, "", Range{3, 3}},
    {"insertion ending in a space at the start", 4, 8, 4, 4, "le ", Range{7, 11}},
    {"insertion ending in a letter at the start", 4, 8, 4, 4, " le", std::nullopt},
};

// The `what` text is printed on failure, since the loop would otherwise not tell which row broke.
TEST(ShiftRange, Table) {
  for (const ShiftCase& c : kShiftCases) {
    EXPECT_EQ(underline::shift_range(c.a, c.b, c.e, c.f, c.inserted), c.expected) << c.what;
  }
}

// One edit meets the three outcomes at once: replacing [5, 6) by two bytes leaves [0, 3) alone,
// drops [4, 8) because the change is inside it, and moves [9, 13) by one to [10, 14).
TEST(ShiftRange, ShiftAllKeepsOrderAndDropsTouched) {
  std::vector<Underline> list{{0, 3, Stroke::Spelling, 1}, {4, 8, Stroke::Grammar, 2}, {9, 13, Stroke::Style, 3}};
  underline::shift_all(list, 5, 6, "xy");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], (Underline{0, 3, Stroke::Spelling, 1}));
  EXPECT_EQ(list[1], (Underline{10, 14, Stroke::Style, 3}));
}

// The text is 12 bytes long, so [8, 20) runs past its end and [5, 5) is empty: both are dropped.
// The rest is sorted by start, and the two underlines on [3, 7) keep the order they were given in,
// key 1 before key 5.
TEST(Underlines, SetterDropsInvalidAndSortsStably) {
  Editor ed;
  ed.set_text("un chat gris");
  ed.set_underlines({{3, 7, Stroke::Grammar, 1},
                     {8, 20, Stroke::Spelling, 2},
                     {5, 5, Stroke::Style, 3},
                     {0, 2, Stroke::Regional, 4},
                     {3, 7, Stroke::Typography, 5}});
  const auto& u = ed.underlines();
  ASSERT_EQ(u.size(), 3u);
  EXPECT_EQ(u[0].key, 4u);
  EXPECT_EQ(u[1].key, 1u);
  EXPECT_EQ(u[2].key, 5u);
}

// --- Undo merge rules ---

struct MergeCase {
  const char* what;
  // A record holds the removed text, the inserted text and the byte offset where the edit starts,
  // in that order.
  undo::EditRecord first;
  EditKind first_kind;
  undo::EditRecord second;
  EditKind second_kind;
  // Time between the two records. Merging needs strictly less than 2 s: 1999 ms merges, 2000 ms
  // does not.
  std::chrono::milliseconds pause;
  bool merged;
  undo::EditRecord result;  // the single record when merged
};

// Typing merges when it continues at the end of the previous insertion, except that white space
// after a word opens a new group; a word typed after a space joins that space, giving " l".
// Backspaces grow to the left: "c" removed at 2 and then "b" at 1 become "bc" at 1. Forward
// deletes stay at the same offset and append, so "a" then "b" at 0 become "ab" at 0.
const MergeCase kMergeCases[] = {
    {"letters typed one after the other",
     {"", "a", 0},
     EditKind::Typing,
     {"", "b", 1},
     EditKind::Typing,
     100ms,
     true,
     {"", "ab", 0}},
    {"pause of 2 s", {"", "a", 0}, EditKind::Typing, {"", "b", 1}, EditKind::Typing, 2000ms, false, {}},
    {"pause just under 2 s",
     {"", "a", 0},
     EditKind::Typing,
     {"", "b", 1},
     EditKind::Typing,
     1999ms,
     true,
     {"", "ab", 0}},
    {"typing elsewhere", {"", "a", 0}, EditKind::Typing, {"", "b", 5}, EditKind::Typing, 100ms, false, {}},
    {"space after a word", {"", "mot", 0}, EditKind::Typing, {"", " ", 3}, EditKind::Typing, 100ms, false, {}},
    {"second space", {"", " ", 3}, EditKind::Typing, {"", " ", 4}, EditKind::Typing, 100ms, true, {"", "  ", 3}},
    {"word after a space", {"", " ", 3}, EditKind::Typing, {"", "l", 4}, EditKind::Typing, 100ms, true, {"", " l", 3}},
    {"line feed after a word", {"", "fin", 0}, EditKind::Typing, {"", "\n", 3}, EditKind::Typing, 100ms, false, {}},
    {"typing over text", {"", "a", 0}, EditKind::Typing, {"x", "b", 1}, EditKind::Typing, 100ms, false, {}},
    {"backspaces in a row",
     {"c", "", 2},
     EditKind::DeleteBackward,
     {"b", "", 1},
     EditKind::DeleteBackward,
     100ms,
     true,
     {"bc", "", 1}},
    {"backspace not adjacent",
     {"c", "", 2},
     EditKind::DeleteBackward,
     {"a", "", 0},
     EditKind::DeleteBackward,
     100ms,
     false,
     {}},
    {"deletes in a row",
     {"a", "", 0},
     EditKind::DeleteForward,
     {"b", "", 0},
     EditKind::DeleteForward,
     100ms,
     true,
     {"ab", "", 0}},
    {"delete after backspace",
     {"c", "", 2},
     EditKind::DeleteBackward,
     {"d", "", 2},
     EditKind::DeleteForward,
     100ms,
     false,
     {}},
    {"other edits never merge", {"", "a", 0}, EditKind::Other, {"", "b", 1}, EditKind::Other, 100ms, false, {}},
};

TEST(UndoMerge, Table) {
  // Times are handed to the stack explicitly, so the pauses are exact and the test never sleeps.
  const Clock::time_point t0{};
  for (const MergeCase& c : kMergeCases) {
    undo::UndoStack stack;
    // The two edits carry different selections, so that a merged group can be checked to keep the
    // one before the first edit and the one after the second.
    stack.record(c.first, c.first_kind, {0, 0}, {1, 1}, t0);
    stack.record(c.second, c.second_kind, {1, 1}, {2, 2}, t0 + c.pause);
    ASSERT_EQ(stack.undo_groups().size(), c.merged ? 1u : 2u) << c.what;
    if (c.merged) {
      const undo::UndoGroup& g = stack.undo_groups().front();
      ASSERT_EQ(g.records.size(), 1u) << c.what;
      EXPECT_EQ(g.records.front(), c.result) << c.what;
      EXPECT_EQ(g.before, (Selection{0, 0})) << c.what;
      EXPECT_EQ(g.after, (Selection{2, 2})) << c.what;
    }
  }
}

// The letters come at 0, 1500, 3000 and 4500 ms. Each gap is under 2 s although the whole run is
// longer, so a window counted from the first letter would split the group.
TEST(UndoMerge, WindowCountsFromTheLastKeystroke) {
  undo::UndoStack stack;
  const Clock::time_point t0{};
  for (int i = 0; i < 4; ++i)
    stack.record({"", "a", static_cast<std::size_t>(i)}, EditKind::Typing, {}, {},
                 t0 + std::chrono::milliseconds(1500 * i));
  EXPECT_EQ(stack.undo_groups().size(), 1u);
}

// Left then Right brings the caret back to offset 2, right after "ab". The "c" is therefore
// adjacent to the previous insertion, and the motion alone is what keeps it out of that group.
TEST(UndoMerge, MotionBreaksTheGroup) {
  Editor ed;
  ed.insert_typed("a");
  ed.insert_typed("b");
  ed.move_cursor(Motion::Left, false);
  ed.move_cursor(Motion::Right, false);
  ed.insert_typed("c");
  EXPECT_EQ(ed.undo_stack().undo_groups().size(), 2u);
}

// Edits of kind Other never merge, so 1001 records make 1001 groups. The oldest, which starts at
// 0, falls out and the front is then the one that starts at 1.
TEST(UndoMerge, ThousandGroupsKept) {
  undo::UndoStack stack;
  for (std::size_t i = 0; i < 1001; ++i) stack.record({"", "x", i}, EditKind::Other, {}, {}, Clock::time_point{});
  EXPECT_EQ(stack.undo_groups().size(), 1000u);
  EXPECT_EQ(stack.undo_groups().front().records.front().start, 1u);
}

// --- Edits ---

TEST(Edits, BackspacePeelsCombiningAccentsButNotClusters) {
  Editor ed;
  // A base letter of one byte and a combining accent of two: backspace takes the accent alone and
  // leaves the "e".
  ed.set_text("e\u0301");
  ed.set_selection(3, 3);
  ed.delete_backward(false);
  EXPECT_EQ(ed.text(), "e");
  // The precomposed letter is a single code point of two bytes, so nothing is left to peel and it
  // goes whole.
  ed.set_text("\u00e9");
  ed.set_selection(2, 2);
  ed.delete_backward(false);
  EXPECT_EQ(ed.text(), "");
  // Three emoji held together by zero-width joiners form one cluster, which a single backspace
  // must remove entirely, down to the "a".
  const std::string family = "a\U0001F468\u200D\U0001F469\u200D\U0001F467";
  ed.set_text(family);
  ed.set_selection(family.size(), family.size());
  ed.delete_backward(false);
  EXPECT_EQ(ed.text(), "a");
}

TEST(Edits, SetTextNormalisesLineEndsAndIsUnmodified) {
  Editor ed;
  ed.set_text("a\r\nb\rc");
  EXPECT_EQ(ed.text(), "a\nb\nc");
  // Both "\r\n" and a lone "\r" become one "\n", so line starts are offsets in the normalised
  // text, not in the text passed in.
  EXPECT_EQ(ed.lines().starts(), (std::vector<std::size_t>{0, 2, 4}));
  EXPECT_FALSE(ed.modified());
}

// Modified means: not the text last saved. Each case starts from "ab" just set (saved), runs
// its steps and says, after each, whether the text counts as modified.
TEST(Edits, ModifiedComparesWithTheSavedText) {
  using Step = std::function<void(Editor&)>;
  const Step type_c = [](Editor& ed) { ed.insert_typed("c"); };
  // The leading space comes after a non-space, so this edit opens a group of its own instead of
  // merging with the "c" before it.
  const Step space_d = [](Editor& ed) { ed.insert_typed(" d"); };
  const Step undo = [](Editor& ed) { ed.undo(); };
  const Step redo = [](Editor& ed) { ed.redo(); };
  const Step save = [](Editor& ed) { ed.mark_saved(); };
  const Step replace_all = [](Editor& ed) { ed.replace_all("a", "A", true); };
  struct Case {
    const char* what;
    // Each step is paired with what modified() must return right after it.
    std::vector<std::pair<Step, bool>> steps;
  };
  // Depth in the history is not enough to tell whether the text is the saved one. In the fourth
  // case "abc" is saved, undone to "ab", then " d" is typed: one group is on the stack again, as
  // at the save, yet the text is "ab d". The third case needs saving to end the current group, or
  // one undo would jump from "abcc" to "ab" past the saved "abc".
  const Case cases[] = {
      {"typing then undo", {{type_c, true}, {undo, false}, {redo, true}, {undo, false}}},
      {"two groups, back one, back to the saved text", {{type_c, true}, {space_d, true}, {undo, true}, {undo, false}}},
      {"saved between two edits that would merge",
       {{type_c, true}, {save, false}, {type_c, true}, {undo, false}, {undo, true}, {redo, false}}},
      {"undo below the saved text, then a new edit",
       {{type_c, true}, {save, false}, {undo, true}, {space_d, true}, {undo, true}}},
      {"replace all is one group", {{replace_all, true}, {undo, false}, {redo, true}}},
      {"undo with nothing to undo", {{undo, false}}},
  };
  for (const Case& c : cases) {
    Editor ed;
    ed.set_text("ab");
    // Caret at the end, so that typed text is appended to "ab".
    ed.set_selection(2, 2);
    int step = 0;
    for (const auto& [run, modified] : c.steps) {
      run(ed);
      EXPECT_EQ(ed.modified(), modified) << c.what << ", step " << step << ": « " << ed.text() << " »";
      ++step;
    }
  }
}

// A text whose oldest edit left the history is never the set one again, whatever is undone.
TEST(Edits, ModifiedAfterTheOldestGroupIsDropped) {
  Editor ed;
  ed.set_text("");
  // Runs once more than kMaxGroups, so that exactly the first "." loses its group.
  for (std::size_t i = 0; i <= undo::UndoStack::kMaxGroups; ++i) {
    ed.insert_typed(".");  // a non-space after a non-space merges: a pause keeps them apart
    ed.undo_stack().can_merge = false;
  }
  // Undoes until undo() reports that nothing is left. The first "." can no longer be undone, so
  // the text stops at "." and never gets back to the empty text that was set.
  while (ed.undo()) {
  }
  EXPECT_EQ(ed.text(), ".");
  EXPECT_TRUE(ed.modified());
}

TEST(Edits, ReplaceAllIsOneGroupAndKeepsTheCaret) {
  Editor ed;
  ed.set_text("le chat, le chien, le loup");
  ed.set_selection(25, 25);
  EXPECT_EQ(ed.replace_all("le", "un", true), 3u);
  EXPECT_EQ(ed.text(), "un chat, un chien, un loup");
  // The three replacements are reported as separate changes even though they form one undo group.
  EXPECT_EQ(ed.take_changes().size(), 3u);
  // "le" and "un" are both two bytes, so the caret stays at the same offset, before the last
  // letter.
  EXPECT_EQ(ed.caret(), 25u);
  ASSERT_TRUE(ed.undo());
  EXPECT_EQ(ed.text(), "le chat, le chien, le loup");
  ASSERT_TRUE(ed.redo());
  EXPECT_EQ(ed.text(), "un chat, un chien, un loup");
}

TEST(Edits, StaleCorrectionIsRefused) {
  Editor ed;
  ed.set_text("un chat");
  // The third argument is the text the caller believes is at [3, 7). It is "chat" there, not
  // "chien", so the correction is refused and the text stays unchanged for the next call.
  EXPECT_FALSE(ed.apply_correction(3, 7, "chien", "chiens"));
  EXPECT_TRUE(ed.apply_correction(3, 7, "chat", "chats"));
  EXPECT_EQ(ed.text(), "un chats");
}

TEST(Edits, FindNextWrapsBothWays) {
  Editor ed;
  ed.set_text("a b a b a");
  ed.set_selection(9, 9);
  // Searching forward from the end finds nothing more and wraps to the first match; with the last
  // argument true the search goes backward, and from 0 it wraps to the last match at 8.
  EXPECT_EQ(ed.find_next("a", true, false), (Range{0, 1}));
  ed.set_selection(0, 0);
  EXPECT_EQ(ed.find_next("a", true, true), (Range{8, 9}));
}

// The highlight obeys the same rule as the underlines: a space typed before it moves it by one, a
// letter typed inside it clears it.
TEST(Edits, HighlightFollowsEdits) {
  Editor ed;
  ed.set_text("un chat noir");
  ed.set_highlight(Range{3, 7});
  ed.set_selection(0, 0);
  ed.insert_typed(" ");
  EXPECT_EQ(ed.highlight(), (Range{4, 8}));
  ed.set_selection(5, 5);
  ed.insert_typed("x");
  EXPECT_FALSE(ed.highlight().has_value());
}

// --- Text helpers ---

TEST(TextUtil, GraphemeSteps) {
  // At either end of the text the steps stay where they are instead of running out of bounds.
  EXPECT_EQ(text_util::next_grapheme("ab", 2), 2u);
  EXPECT_EQ(text_util::prev_grapheme("ab", 0), 0u);
  EXPECT_EQ(text_util::next_grapheme("\u00e9t\u00e9", 1), 2u);  // from inside "é"
  EXPECT_EQ(text_util::next_grapheme("e\u0301x", 0), 3u);
  EXPECT_EQ(text_util::prev_grapheme("a\nb", 2), 1u);
}

TEST(TextUtil, FlagsPairFromTheLineStart) {
  // Three regional indicators on the first line must not shift the pairs of the second.
  const std::string fr = "\U0001F1EB\U0001F1F7";
  const std::string text = "\U0001F1E8\U0001F1E6\U0001F1EB\n" + fr + fr;
  const std::size_t end = text.size();
  // A flag is two regional indicators of four bytes each, so one step back is 8 bytes. Counted
  // over both lines there would be seven indicators, and the pairs would be off by one.
  EXPECT_EQ(text_util::prev_grapheme(text, end), end - fr.size());
  EXPECT_EQ(text_util::prev_grapheme(text, end - fr.size()), end - 2 * fr.size());
}

TEST(TextUtil, FlagsPairOnAVeryLongLine) {
  const std::string fr = "\U0001F1EB\U0001F1F7";
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "mot ";
  text += fr + fr + fr;
  const std::size_t end = text.size();
  // The text is a single line of more than 8000 bytes, so a start above 0 shows that segmentation
  // begins partway along the line. The six indicators must still pair up correctly from there.
  EXPECT_EQ(text_util::segment_start(text, end - 1) > 0, true);
  EXPECT_EQ(text_util::prev_grapheme(text, end), end - fr.size());
}

TEST(TextUtil, WordRanges) {
  const std::string t = "Il est peut-être  l\u2019homme d'aujourd'hui -- oui";
  // Looks the word up one byte after its first occurrence, so that the range has to be extended
  // both ways from the inside.
  auto word = [&](std::string_view w) {
    const std::size_t at = t.find(w);
    return text_util::word_range_at(t, at + 1) == Range{at, at + w.size()};
  };
  EXPECT_TRUE(word("peut-être"));
  EXPECT_TRUE(word("l\u2019homme"));
  EXPECT_TRUE(word("d'aujourd'hui"));
  EXPECT_TRUE(word("  "));
  // At the end of the text the word just before the offset is taken; on an empty line, as in the
  // next check, the range is empty.
  EXPECT_EQ(text_util::word_range_at(t, t.size()), (Range{t.size() - 3, t.size()}));
  EXPECT_EQ(text_util::word_range_at("a\n\nb", 2), (Range{2, 2}));
  // An offset right after a word still belongs to it, but one with spaces on both sides has no
  // word.
  EXPECT_EQ(text_util::word_at("chat ", 4), (Range{0, 4}));
  EXPECT_FALSE(text_util::word_at("a   b", 2).has_value());
}

TEST(TextUtil, FindAllFoldsCaseKeepsAccents) {
  // Matches do not overlap: the search resumes at the end of the previous match, so offset 1 is
  // not reported.
  EXPECT_EQ(text_util::find_all("aaaa", "aa", true), (std::vector<Range>{{0, 2}, {2, 4}}));
  // Case is folded but accents count: "ÉTÉ" matches the five bytes of "été" and not the "ete"
  // after it.
  const auto found = text_util::find_all("\u00e9t\u00e9 ete", "\u00c9T\u00c9", false);
  EXPECT_EQ(found, (std::vector<Range>{{0, 5}}));
}

// Lines and columns start at 1. The accented "e" takes three bytes but one column, so the "x"
// after it is in column 2.
TEST(TextUtil, LineAndColumnCountClusters) {
  EXPECT_EQ(text_util::line_col("ab\ncd", 0), (std::pair<std::size_t, std::size_t>{1, 1}));
  EXPECT_EQ(text_util::line_col("ab\ncd", 3), (std::pair<std::size_t, std::size_t>{2, 1}));
  EXPECT_EQ(text_util::line_col("e\u0301x", 3), (std::pair<std::size_t, std::size_t>{1, 2}));
}

TEST(WordMotions, Boundaries) {
  const std::string a = "abc  \ndef";
  // From inside a line the motion skips the word and its trailing spaces but stops at the line
  // feed, at 5; a second step crosses it to 6.
  EXPECT_EQ(next_word_start(a, 0), 5u);
  EXPECT_EQ(next_word_start(a, 5), 6u);
  const std::string b = "abc\n  def";
  // Going back, the indentation is skipped only as far as the line start at 4. The next step
  // crosses the line feed to the end of the line above, at 3, and the one after reaches its word.
  EXPECT_EQ(prev_word_start(b, 6), 4u);
  EXPECT_EQ(prev_word_start(b, 4), 3u);
  EXPECT_EQ(prev_word_start(b, 3), 0u);
}

}  // namespace
}  // namespace elvarin::desktop::editor
