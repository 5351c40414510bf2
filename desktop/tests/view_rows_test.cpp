// The row records of the secondary windows made from plain views.
#include "desktop/app/view_rows.h"

#include <gtest/gtest.h>

namespace elvarin::desktop::app {
namespace {

// Checks the functions that turn nested view structures into the row records shown by the windows.
// Each test fills the views with literals, gives them to one converter and reads the rows back by
// index. Size checks are ASSERTs wherever indexing follows, since a short list would otherwise be
// read past its end.
TEST(ViewRows, EntriesKeepTheirOrderAndNestedSenses) {
  std::vector<views::EntryView> entries{
      {"chat", "nom commun", "masculin", "\\ʃa\\", "", "Wiktionnaire", {{1, "", "Petit félin.", {"Le chat dort."}}}},
      {"chat", "nom commun 2", "", "", "", "Wiktionnaire", {}},
  };
  const auto rows = def_entries(std::move(entries));
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].heading, "chat");
  EXPECT_EQ(rows[0].grammar, "masculin");
  ASSERT_EQ(rows[0].senses.size(), 1);
  EXPECT_EQ(rows[0].senses[0].examples, QStringList{"Le chat dort."});
  EXPECT_EQ(rows[1].part_of_speech, "nom commun 2");
  // An entry without senses still gets its row, with an empty list.
  EXPECT_TRUE(rows[1].senses.isEmpty());
  EXPECT_TRUE(def_entries({}).isEmpty());
}

TEST(ViewRows, RelationGroupsBecomeLinesOfChips) {
  std::vector<views::GroupView> groups{
      {"nom", "Thésaurus", {{{"demeure", ""}, {"logis", "vieilli"}}, {{"foyer", ""}}}}};
  const auto rows = rel_groups(std::move(groups));
  ASSERT_EQ(rows.size(), 1);
  // The nesting is group, line, word: the single group holds one line of two words and one line of
  // a single word.
  ASSERT_EQ(rows[0].rows.size(), 2);
  ASSERT_EQ(rows[0].rows[0].words.size(), 2);
  EXPECT_EQ(rows[0].rows[0].words[1].word, "logis");
  EXPECT_EQ(rows[0].rows[0].words[1].note, "vieilli");
  EXPECT_EQ(rows[0].rows[1].words[0].word, "foyer");
}

TEST(ViewRows, ConjugationLineWithOneTenseHasAnEmptyRight) {
  std::vector<views::MoodView> moods{
      {"Indicatif",
       {{{"Présent", {"je chante", "tu chantes"}}, views::TenseView{"Passé composé", {"j’ai chanté"}}},
        {{"Futur simple", {"je chanterai"}}, std::nullopt}}}};
  const auto rows = conj_moods(std::move(moods));
  ASSERT_EQ(rows.size(), 1);
  ASSERT_EQ(rows[0].rows.size(), 2);
  EXPECT_TRUE(rows[0].rows[0].has_right);
  EXPECT_EQ(rows[0].rows[0].right.forms, QStringList{"j’ai chanté"});
  // The missing second tense becomes has_right = false beside an empty right record, so right can
  // be read without a null check, but only has_right tells that there is no tense.
  EXPECT_FALSE(rows[0].rows[1].has_right);
  EXPECT_TRUE(rows[0].rows[1].right.name.isEmpty());
  EXPECT_TRUE(rows[0].rows[1].right.forms.isEmpty());
}

TEST(ViewRows, IntegrationRowsWithAndWithoutOption) {
  // The sixth field is optional. With a value the row gets an option label, a detail text and a
  // checked state; with std::nullopt the texts stay empty and the option unchecked. The path is
  // optional too, and its absence selects the "Non installé" text.
  std::vector<integration::Product> products{
      {"Ambrel", "Intégration active.", "/usr/bin/ambrel", true, true, true, "ambrel"},
      {"Odrisk", "Introuvable.", std::nullopt, false, false, std::nullopt, "odrisk"},
  };
  const auto rows = integration_rows(std::move(products));
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].path, "Installé : /usr/bin/ambrel");
  EXPECT_EQ(rows[0].option_label, kAntiOubliLabel);
  EXPECT_TRUE(rows[0].option_detail.startsWith("Avant chaque envoi, Ambrel signale"));
  EXPECT_TRUE(rows[0].option_checked);
  EXPECT_TRUE(rows[0].option_enabled);
  EXPECT_EQ(rows[1].path, "Non installé sur cet ordinateur");
  EXPECT_TRUE(rows[1].option_label.isEmpty());
  EXPECT_TRUE(rows[1].option_detail.isEmpty());
  EXPECT_FALSE(rows[1].option_checked);
  EXPECT_FALSE(rows[1].found);
}

TEST(ViewRows, DiagRowsCarryTheirFields) {
  const auto rows = diag_rows({{"Orthographe", "Kebec", "O", "Mot inconnu.", 0, -2, 0}});
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].excerpt, "Kebec");
  // Keys may be negative and must come through unchanged.
  EXPECT_EQ(rows[0].key, -2);
}

}  // namespace
}  // namespace elvarin::desktop::app
