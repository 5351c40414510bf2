// The find bar's search without a folded copy of the text: matches by simple lower case
// for every character that has one, the narrowing search while the find text grows, the
// word count, and replace-all in one pass with the underlines following each replacement.
#include "common/utf8.h"
#include "desktop/editor/editor.h"
#include "desktop/editor/search.h"
#include "desktop/editor/text_util.h"

#include <gtest/gtest.h>

#include <unicode/uchar.h>

#include <memory>
#include <random>

namespace elvarin::desktop::editor {
namespace {

TEST(Search, FindAllTable) {
  const struct {
    const char* text;
    const char* search;
    bool case_sensitive;
    std::vector<Range> found;
  } cases[] = {
      {"aaaa", "aa", true, {{0, 2}, {2, 4}}},
      {"aaa", "aa", false, {{0, 2}}},
      {"été ete ÉTÉ Été", "ÉTÉ", false, {{0, 5}, {10, 15}, {16, 21}}},
      {"été ete ÉTÉ", "ÉTÉ", true, {{10, 15}}},
      {"Le chat, LE chien, le loup", "le", false, {{0, 2}, {9, 11}, {19, 21}}},
      {"Le chat, LE chien, le loup", "le", true, {{19, 21}}},
      {"KELVIN \u212a", "k", false, {{0, 1}, {7, 10}}},    // the Kelvin sign's lower case is k
      {"\u0130stanbul istanbul", "i", false, {{10, 11}}},  // İ has a two-character lower case
      {"ŒUVRE œuvre", "œu", false, {{0, 3}, {7, 10}}},
      {"", "a", false, {}},
      {"abc", "", false, {}},
      {"ab", "abc", false, {}},
      {"x\xC3\x89", "\xC3\xA9", false, {{1, 3}}},                                 // a match at the very end
      {"Rire, rare. R", "r", false, {{0, 1}, {2, 3}, {6, 7}, {8, 9}, {12, 13}}},  // one byte: each lead matches
      {"Rire, rare. R", "r", true, {{2, 3}, {6, 7}, {8, 9}}},
      {"\xC3\xA9r\xC3\x89R", "r", false, {{2, 3}, {5, 6}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text_util::find_all(c.text, c.search, c.case_sensitive), c.found)
        << c.text << " / " << c.search << " / " << c.case_sensitive;
  }
}

// Every character whose simple lower case differs is found by a search for that lower case,
// inside a text of other letters, as the only match.
TEST(Search, EveryCasedCharacterIsFoundByItsLowerCase) {
  int tried = 0;
  for (char32_t c = 0x41; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const char32_t lower = text_util::simple_lower(c);
    if (lower == c) continue;
    ++tried;
    const std::string text = "--" + utf8::encode(c) + "--";
    const std::string search = utf8::encode(lower) + "-";
    const std::vector<Range> found = text_util::find_all(text, search, false);
    ASSERT_EQ(found.size(), 1u) << std::hex << static_cast<std::uint32_t>(c);
    EXPECT_EQ(found[0], (Range{2, text.size() - 1})) << std::hex << static_cast<std::uint32_t>(c);
  }
  EXPECT_GT(tried, 1000);
}

// Growing the find text letter by letter gives, at each step, what a search of the whole
// text gives; a change of text, of case or a shorter find text searches anew.
TEST(Search, NarrowingAsTheFindTextGrowsMatchesAFullSearch) {
  std::mt19937 random(7);
  const char* pieces[] = {"a", "A", "é", "É", "b", " ", "ab", "aé"};
  std::string text;
  for (int i = 0; i < 3000; ++i) text += pieces[random() % 8];
  Search search;
  std::uint64_t revision = 1;
  for (const bool case_sensitive : {false, true}) {
    for (const char* typed : {"a", "aé", "aéa", "aéab", "a", "ab", "aba"}) {
      SCOPED_TRACE(std::string(typed) + (case_sensitive ? " exact" : ""));
      EXPECT_EQ(search.update(text, revision, typed, case_sensitive), text_util::find_all(text, typed, case_sensitive));
    }
  }
  // The same find text over a changed text is not narrowed from the old matches.
  EXPECT_EQ(search.update(text, revision, "a", false).size(), text_util::find_all(text, "a", false).size());
  text.insert(0, "aaaa");
  EXPECT_EQ(search.update(text, ++revision, "aa", false), text_util::find_all(text, "aa", false));
}

// A search for one ASCII letter finds each of its bytes (either case unless exact), in a
// long text of other letters, multi-byte ones and the letter next to itself, in any span.
TEST(Search, OneLetterFindsEachOfItsBytes) {
  std::mt19937 random(5);
  const char* pieces[] = {"r", "R", "rr", "é", "ŕ", "a", " ", "\n", "Rr"};
  std::string text;
  for (int i = 0; i < 2000; ++i) text += pieces[random() % 9];
  const std::pair<std::size_t, std::size_t> spans[] = {
      {0, text.size()}, {7, text.size()}, {3, 40}, {text.size() - 5, text.size()}};
  for (const bool case_sensitive : {false, true}) {
    for (const auto& [from, to] : spans) {
      std::vector<Range> expected;
      for (std::size_t at = from; at < to; ++at)
        if (text[at] == 'r' || (!case_sensitive && text[at] == 'R')) expected.push_back({at, at + 1});
      std::vector<Range> found;
      EXPECT_FALSE(Finder("r", case_sensitive).collect(text, found, from, to));
      EXPECT_EQ(found, expected) << case_sensitive << " in " << from << ", " << to;
    }
  }
}

// A list handed out stays as it was while the search narrows, follows an edit or is cleared
// (the editor draws from it), and the search's results still equal a full search.
TEST(Search, AHeldListNeverChanges) {
  std::string text = "rare rire Rare ra";
  Search search;
  std::vector<std::shared_ptr<const std::vector<Range>>> held;
  std::vector<std::vector<Range>> copies;
  const auto hold = [&] {
    held.push_back(search.shared_matches());
    copies.push_back(*held.back());
  };
  search.update(text, 1, "r", false);
  hold();
  EXPECT_EQ(search.update(text, 1, "ra", false), text_util::find_all(text, "ra", false));
  hold();
  text.insert(0, "ra");
  search.edited(text, 2, 0, 0, 2);
  EXPECT_EQ(search.update(text, 2, "ra", false), text_util::find_all(text, "ra", false));
  hold();
  EXPECT_EQ(search.update(text, 2, "r", false), text_util::find_all(text, "r", false));
  search.clear();
  EXPECT_EQ(search.update(text, 2, "re", false), text_util::find_all(text, "re", false));
  for (std::size_t i = 0; i < held.size(); ++i) EXPECT_EQ(*held[i], copies[i]) << i;
  EXPECT_EQ(copies[1].size(), 3u);
}

// Edits one after the other: the matches kept up near each edit are those of a new search,
// also when the edit makes or breaks overlapping matches; a skipped revision starts anew.
TEST(Search, EditsKeepTheMatchesOfAFullSearch) {
  std::mt19937 random(11);
  const char* pieces[] = {"a", "A", "é", "aa", " ", "b"};
  for (const bool case_sensitive : {false, true}) {
    for (const char* find : {"aa", "aé", "a"}) {
      std::string text;
      for (int i = 0; i < 200; ++i) text += pieces[random() % 6];
      Search search;
      std::uint64_t revision = 1;
      search.update(text, revision, find, case_sensitive);
      for (int edit = 0; edit < 300; ++edit) {
        // A whole number of characters out, a piece in, at a character boundary.
        std::size_t start = random() % (text.size() + 1);
        while (start > 0 && start < text.size() && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        std::size_t end = std::min(text.size(), start + random() % 3);
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        const std::string inserted = pieces[random() % 6];
        text.replace(start, end - start, inserted);
        search.edited(text, ++revision, start, end, inserted.size());
        ASSERT_EQ(search.update(text, revision, find, case_sensitive), text_util::find_all(text, find, case_sensitive))
            << find << " edit " << edit;
      }
      text.insert(0, "aa");  // an edit the search never hears of, then one it does
      revision += 2;
      text += "aa";
      search.edited(text, revision, text.size() - 2, text.size() - 2, 2);
      EXPECT_EQ(search.update(text, revision, find, case_sensitive), text_util::find_all(text, find, case_sensitive));
    }
  }
}

TEST(TextUtil, WordCountTable) {
  const struct {
    const char* text;
    std::size_t words;
  } cases[] = {
      {"", 0},     {" ,  ; ,\n\n", 0},         {"l'homme", 1},           {"peut-être", 2},
      {"3,14", 1}, {"Bonjour, le monde !", 3}, {"un\ndeux\n\ntrois", 3}, {"« Déjà » — 12 ans", 3},
  };
  for (const auto& c : cases) EXPECT_EQ(text_util::word_count(c.text), c.words) << c.text;
}

// Replace-all changes the text in one pass; the underlines and the highlight move as if
// each replacement were its own edit, and the change reports list every replacement.
TEST(ReplaceAll, OnePassMovesUnderlinesAsEachReplacementWould) {
  const std::string text = "un chat, deux chats, le chat noir, chaton";
  Editor one_pass;
  one_pass.set_text(text);
  const std::vector<Underline> lines{{0, 2, Stroke::Grammar, 1},   {3, 7, Stroke::Spelling, 2},
                                     {9, 13, Stroke::Style, 3},    {14, 19, Stroke::Spelling, 4},
                                     {24, 28, Stroke::Grammar, 5}, {29, 33, Stroke::Style, 6},
                                     {35, 41, Stroke::Spelling, 7}};
  one_pass.set_underlines(lines);
  one_pass.set_highlight(Range{29, 33});
  EXPECT_EQ(one_pass.replace_all("chat", "félin", true), 4u);
  EXPECT_EQ(one_pass.text(), "un félin, deux félins, le félin noir, félinon");

  // The same replacements one by one, right to left, through the one primitive.
  Editor step;
  step.set_text(text);
  step.set_underlines(lines);
  step.set_highlight(Range{29, 33});
  const std::vector<Range> found = text_util::find_all(text, "chat", true);
  for (auto it = found.rbegin(); it != found.rend(); ++it) step.raw_replace(it->start, it->end, "félin");
  EXPECT_EQ(one_pass.underlines(), step.underlines());
  EXPECT_EQ(one_pass.highlight(), step.highlight());
  EXPECT_EQ(one_pass.take_changes().size(), 4u);
  // One undo restores the text, one redo replaces again; both in one pass too.
  EXPECT_TRUE(one_pass.undo());
  EXPECT_EQ(one_pass.text(), text);
  EXPECT_EQ(one_pass.take_changes().size(), 4u);
  EXPECT_TRUE(one_pass.redo());
  EXPECT_EQ(one_pass.text(), "un félin, deux félins, le félin noir, félinon");
  EXPECT_TRUE(one_pass.undo());
  EXPECT_EQ(one_pass.text(), text);
  EXPECT_FALSE(one_pass.undo());
  // Records that do not follow each other are no run.
  EXPECT_FALSE(Editor::run_pieces({{"a", "b", 5}, {"c", "d", 2}}, false));
  EXPECT_EQ(Editor::run_pieces({{"ab", "x", 1}, {"c", "yy", 3}}, true)->at(1).range, (Range{4, 5}));
}

}  // namespace
}  // namespace elvarin::desktop::editor
