/*
 * Checks the display values that entry_view, group_views and conj_view prepare from dictionary
 * entries, groups of related words and conjugation tables. Small builders make the input, group_of
 * for words without notes and table_of for numbered tenses, and most tests run a table of cases
 * through one function. The points watched are separators around empty parts, weights counted in
 * characters, and the order in which words and tenses fill their lines.
 */
#include "desktop/model/view_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace elvarin::desktop::views {
namespace {

using ::testing::ElementsAre;

TEST(EntryView, TextsOfAnEntry) {
  dictionary::Entry entry;
  entry.word = "chanter";
  entry.pos_title = "verbe";
  entry.gram_tags = {"transitif", "intransitif"};
  entry.ipa = "ʃɑ̃.te";
  entry.variants = {"chanté"};
  entry.source = "Wiktionnaire";
  entry.url = "https://fr.wiktionary.org/wiki/chanter";
  // The members are the number, the gloss, the usage labels, the topics, then the examples with
  // their optional source.
  entry.senses = {{1,
                   "Former des sons musicaux.",
                   {"figuré"},
                   {"musique"},
                   {{"Elle chante juste.", std::nullopt}, {"Il chantait faux.", "Zola"}}}};
  const EntryView view = entry_view(entry);
  EXPECT_EQ(view.tags, "transitif, intransitif");
  // The doubled backslashes are C++ escapes: the shown text has one on each side.
  EXPECT_EQ(view.pronunciation, "\\ʃɑ̃.te\\");
  EXPECT_EQ(view.variants, "chanté");
  EXPECT_EQ(view.source, "Wiktionnaire — https://fr.wiktionary.org/wiki/chanter");
  ASSERT_EQ(view.senses.size(), 1U);
  // Usage labels come before topics, whatever list each came from in the entry.
  EXPECT_EQ(view.senses[0].label, "figuré, musique");
  EXPECT_THAT(view.senses[0].examples, ElementsAre("Elle chante juste.", "Il chantait faux. — Zola"));
}

TEST(EntryView, PronunciationsAndEmptyFields) {
  // A missing pronunciation and an empty one both show nothing. One that already starts with a
  // slash, a bracket or a backslash is left as it is, so no second frame is put around it.
  struct Case {
    std::optional<std::string> ipa;
    std::string shown;
  } cases[] = {{std::nullopt, ""},   {"", ""},        {"/ʃa/", "/ʃa/"}, {"[ʃa]", "[ʃa]"},
               {"\\ʃa\\", "\\ʃa\\"}, {"ʃa", "\\ʃa\\"}};
  for (const Case& c : cases) {
    dictionary::Entry entry;
    entry.ipa = c.ipa;
    entry.source = "Wiktionnaire";
    const EntryView view = entry_view(entry);
    EXPECT_EQ(view.pronunciation, c.shown);
    EXPECT_EQ(view.tags, "");
    EXPECT_EQ(view.variants, "");
    EXPECT_EQ(view.source, "Wiktionnaire");  // no page link: the name alone
  }
}

TEST(EntryView, ExampleWithAnEmptySourceHasNoDash) {
  dictionary::Entry entry;
  // An empty source must read like a missing one, otherwise the text would end in a dangling dash.
  entry.senses = {{3, "Sens.", {}, {}, {{"Sans source.", ""}, {"Avec.", "Hugo"}, {"Rien.", std::nullopt}}}};
  const EntryView view = entry_view(entry);
  ASSERT_EQ(view.senses.size(), 1U);
  EXPECT_EQ(view.senses[0].number, 3U);
  EXPECT_EQ(view.senses[0].label, "");
  EXPECT_THAT(view.senses[0].examples, ElementsAre("Sans source.", "Avec. — Hugo", "Rien."));
}

TEST(ChipWeight, CountsCharactersNotBytes) {
  // Counting bytes would give "équipée" 9 + 4 = 13 instead of 11 and break lines too early for
  // accented words.
  struct Case {
    std::string word, note;
    std::size_t weight;
  } cases[] = {
      {"maison", "", 10},            // 6 + 4
      {"équipée", "", 11},           // 7 characters in 9 bytes
      {"élégées", "", 11},           // three accents: still 7 characters
      {"abcde", "familier", 20},     // 5 + 4 + 8 + 3
      {"œuvre", "vieilli, ré", 23},  // 5 + 4 + 11 + 3
      {"mot", " ", 11},              // a note of one space is a note
      {"", "", 4},
  };
  for (const Case& c : cases) EXPECT_EQ(chip_weight(c.word, c.note), c.weight) << c.word << " / " << c.note;
}

// The words get no labels, so each weighs its length plus 4 and the line breaks are easy to work
// out by hand.
dictionary::RelatedGroup group_of(std::vector<std::string> words, std::optional<std::string> label = std::nullopt) {
  dictionary::RelatedGroup group{"nom commun", std::move(label), {}, "Wiktionnaire"};
  for (auto& word : words) group.words.push_back({std::move(word), {}});
  return group;
}

// The words of each line of the only group.
std::vector<std::vector<std::string>> lines_of(const std::vector<GroupView>& views) {
  std::vector<std::vector<std::string>> out;
  // at(0) throws when there is no group, where an index would read out of bounds.
  for (const auto& line : views.at(0).lines) {
    out.emplace_back();
    for (const auto& [word, note] : line) out.back().push_back(word);
  }
  return out;
}

TEST(GroupViews, LinesFillGreedilyUpToTheBudget) {
  using Lines = std::vector<std::vector<std::string>>;
  // Weighs 60 + 4 = 64, above the budget of 48 even on an empty line.
  const std::string long_word(60, 'x');
  struct Case {
    const char* what;
    std::vector<std::string> words;
    Lines lines;
  } cases[] = {
      // 5 letters weigh 9: five make 45, a sixth would make 54 > 48.
      {"five fit, the sixth opens a line",
       {"aaaaa", "bbbbb", "ccccc", "ddddd", "eeeee", "fffff"},
       {{"aaaaa", "bbbbb", "ccccc", "ddddd", "eeeee"}, {"fffff"}}},
      // 8 letters weigh 12: four make exactly 48, which still fits.
      {"exactly the budget still fits",
       {"aaaaaaaa", "bbbbbbbb", "cccccccc", "dddddddd", "eeeeeeee", "ffffffff", "gggggggg", "hhhhhhhh"},
       {{"aaaaaaaa", "bbbbbbbb", "cccccccc", "dddddddd"}, {"eeeeeeee", "ffffffff", "gggggggg", "hhhhhhhh"}}},
      // 44 + 4 = 48 alone, then one more character passes it.
      {"one word at the budget, then one past it",
       {std::string(44, 'a'), std::string(45, 'b'), "c"},
       {{std::string(44, 'a')}, {std::string(45, 'b')}, {"c"}}},
      {"an overlong word stands alone and is not cut", {"un", long_word, "deux"}, {{"un"}, {long_word}, {"deux"}}},
      {"an overlong word first", {long_word, "un"}, {{long_word}, {"un"}}},
      {"no word, no line", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto views = group_views({group_of(c.words)});
    ASSERT_EQ(views.size(), 1U);
    EXPECT_EQ(lines_of(views), c.lines);
    // Guards the case of an overlong first word, which must not leave an empty line before it.
    for (const auto& line : views[0].lines) EXPECT_FALSE(line.empty());
  }
}

TEST(GroupViews, NotesWeighAndJoin) {
  dictionary::RelatedGroup group{"verbe", "Chanter", {}, "Wiktionnaire"};
  // 5 + 4 + 8 + 3 = 20, then 5 + 4 + 10 + 3 = 22 ("vieilli, x"): 42; "abc" (7) would make 49.
  group.words = {{"abcde", {"familier"}}, {"fghij", {"vieilli", "x"}}, {"abc", {}}, {"d", {}}};
  const auto views = group_views({group});
  ASSERT_EQ(views.size(), 1U);
  // With a label, the title is the label followed by the part of speech in parentheses.
  EXPECT_EQ(views[0].title, "Chanter (verbe)");
  EXPECT_EQ(views[0].source, "Wiktionnaire");
  ASSERT_EQ(views[0].lines.size(), 2U);
  using Pair = std::pair<std::string, std::string>;
  EXPECT_THAT(views[0].lines[0], ElementsAre(Pair{"abcde", "familier"}, Pair{"fghij", "vieilli, x"}));
  // "d" weighs 5 and would still fit in the first line (42 + 5 = 47), but packing never goes back
  // to a closed line, so the words keep their order.
  EXPECT_THAT(views[0].lines[1], ElementsAre(Pair{"abc", ""}, Pair{"d", ""}));
}

TEST(GroupViews, TitlesAndOrder) {
  auto without = group_of({"a"});
  // An empty label must give the same general title as a missing one.
  auto empty_label = group_of({"b"}, "");
  auto labelled = group_of({}, "Sens 2");
  // An empty source is passed on as it is, with no text put in its place.
  labelled.source = "";
  const auto views = group_views({without, empty_label, labelled});
  ASSERT_EQ(views.size(), 3U);
  EXPECT_EQ(views[0].title, "Sens général (nom commun)");
  EXPECT_EQ(views[1].title, "Sens général (nom commun)");
  EXPECT_EQ(views[2].title, "Sens 2 (nom commun)");
  EXPECT_TRUE(views[2].lines.empty());  // a group without words is listed, without lines
  EXPECT_EQ(views[2].source, "");
  EXPECT_TRUE(group_views({}).empty());
}

// Builds a table with the given forms under "Indicatif", plus an "Impératif" whose only tense has
// no forms.
morph::table::ConjugationTable table_of(std::vector<std::vector<std::string>> tense_forms) {
  morph::table::ConjugationTable table;
  table.infinitive = "chanter";
  table.description = "verbe du 1ᵉʳ groupe";
  morph::table::Mood mood{"Indicatif", {}};
  int n = 0;
  // Empty tenses use up a number too, so a dropped one shows as a gap: {a}, {}, {c} become T1 and
  // T3.
  for (auto& forms : tense_forms) mood.tenses.push_back({"T" + std::to_string(++n), std::move(forms)});
  table.moods = {std::move(mood), {"Impératif", {{"Présent", {}}}}};
  return table;
}

TEST(ConjView, TensesPairUpAndEmptyOnesAreDropped) {
  using Names = std::vector<std::pair<std::string, std::string>>;  // left, right ("" when none)
  // In the third case the empty tense is dropped before pairing, so T1 and T3 share a line instead
  // of each standing alone.
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> tenses;
    Names lines;
  } cases[] = {
      {"two pairs", {{"a"}, {"b"}, {"c"}, {"d"}}, {{"T1", "T2"}, {"T3", "T4"}}},
      {"odd count: the last alone", {{"a"}, {"b"}, {"c"}}, {{"T1", "T2"}, {"T3", ""}}},
      {"an empty tense between two", {{"a"}, {}, {"c"}}, {{"T1", "T3"}}},
      {"only empty tenses", {{}, {}}, {}},
      {"one tense", {{"a", "b"}}, {{"T1", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ConjView view = conj_view(table_of(c.tenses));
    EXPECT_EQ(view.infinitive, "chanter");
    EXPECT_EQ(view.group_line, "verbe du 1ᵉʳ groupe");
    // Both moods are expected in every case, since only tenses are dropped, not moods. The check
    // stops the test before the indexing below.
    ASSERT_EQ(view.moods.size(), 2U);
    EXPECT_EQ(view.moods[0].name, "Indicatif");
    Names names;
    // A line without a right tense is noted as "", so it can be compared as a plain pair.
    for (const auto& line : view.moods[0].lines) names.emplace_back(line.left.name, line.right ? line.right->name : "");
    EXPECT_EQ(names, c.lines);
    EXPECT_EQ(view.moods[1].name, "Impératif");  // a mood without forms stays, without lines
    EXPECT_TRUE(view.moods[1].lines.empty());
  }
}

TEST(ConjView, FormsAreCopiedInOrder) {
  const ConjView view = conj_view(table_of({{"je chante", "tu chantes"}, {"j’ai chanté"}}));
  ASSERT_EQ(view.moods[0].lines.size(), 1U);
  EXPECT_THAT(view.moods[0].lines[0].left.forms, ElementsAre("je chante", "tu chantes"));
  // Stops here when the right tense is missing, since the next line dereferences it.
  ASSERT_TRUE(view.moods[0].lines[0].right);
  EXPECT_THAT(view.moods[0].lines[0].right->forms, ElementsAre("j’ai chanté"));
}

TEST(ConjView, ParticiplesLine) {
  // The wide separator appears only when both parts exist. In the last case the empty feminine
  // forms are skipped, but the repeated "été" is kept, so the list is not reduced to distinct
  // forms.
  struct Case {
    std::string present;
    std::array<std::string, 4> past;
    std::string line;
  } cases[] = {
      {"chantant",
       {"chanté", "chantés", "chantée", "chantées"},
       "Participe présent : chantant   ·   Participe passé : chanté, chantés, chantée, chantées"},
      {"", {"chanté", "chantés", "chantée", "chantées"}, "Participe passé : chanté, chantés, chantée, chantées"},
      {"chantant", {"", "", "", ""}, "Participe présent : chantant"},
      {"", {"", "", "", ""}, ""},
      {"étant", {"été", "", "été", ""}, "Participe présent : étant   ·   Participe passé : été, été"},
  };
  for (const Case& c : cases) {
    // No tenses are needed, as the participles come from their own fields of the table.
    auto table = table_of({});
    table.present_participle = c.present;
    table.past_participles = c.past;
    EXPECT_EQ(conj_view(table).participles, c.line);
  }
}

}  // namespace
}  // namespace elvarin::desktop::views
