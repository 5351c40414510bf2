/*
 * Checks the texts and rows drawn from a set of findings for display. Each test feeds diagnostics
 * to a Findings through intake, which must come first because selection uses the keys of its
 * entries, then sets a selection or filter and calls panel_contents. The result is a snapshot:
 * after a change to the Findings it has to be taken again. Counts cover all findings, while rows
 * and details follow the filter.
 */
#include "desktop/model/panel.h"

#include "desktop/model/tests/diag_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace elvarin::desktop {
namespace {

using core::Category;
using testing::diag_on;
using ::testing::ElementsAre;

// Entries with a count of zero stay in the list, so the position of a category is fixed: 0 for
// all, then the five categories. The selection is -1 when there is none.
TEST(Panel, NoFindings) {
  const PanelContents p = panel_contents(Findings{});
  EXPECT_THAT(p.filter_entries, ElementsAre("Toutes les catégories (0)", "Orthographe (0)", "Grammaire (0)",
                                            "Typographie (0)", "Style (0)", "Particularités régionales (0)"));
  EXPECT_TRUE(p.rows.empty());
  EXPECT_EQ(p.selected_diag, -1);
  EXPECT_FALSE(p.detail);
}

// Three spelling and two style findings, the filter on Style, a spelling finding selected.
TEST(Panel, FilterHidesTheSelectedDetailsButCountsEverything) {
  const std::string text = "un deux trois quatre cinq";
  Findings f;
  f.intake({diag_on(text, "un", "spell"), diag_on(text, "deux", "spell"), diag_on(text, "trois", "spell"),
            diag_on(text, "quatre", "style", Category::Style), diag_on(text, "cinq", "style", Category::Style)},
           text, Settings{}, {});
  // Selected before the filter hides it. The selection survives, as the key checked below shows,
  // but its details are withheld while its row is not listed.
  f.select(f.entries()[0].key);
  f.set_category_filter(Category::Style);
  PanelContents p = panel_contents(f);
  EXPECT_EQ(p.filter_entries[0], "Toutes les catégories (5)");
  EXPECT_EQ(p.filter_entries[1], "Orthographe (3)");
  EXPECT_EQ(p.filter_entries[4], "Style (2)");
  ASSERT_EQ(p.rows.size(), 2U);
  EXPECT_EQ(p.rows[0].excerpt, "quatre");
  EXPECT_EQ(p.rows[0].badge, "S");
  EXPECT_EQ(p.selected_diag, ui_key(f.entries()[0].key));
  EXPECT_FALSE(p.detail);

  f.set_category_filter(std::nullopt);
  // The third entry, "trois". With the filter lifted its position is counted among all five
  // findings, hence "3 / 5".
  f.select(f.entries()[2].key);
  p = panel_contents(f);
  ASSERT_TRUE(p.detail);
  EXPECT_EQ(p.detail->position, "3 / 5");
  EXPECT_TRUE(p.detail->is_spelling);
  EXPECT_EQ(p.detail->category_name, "Orthographe");
}

// A grammar rule's identification is the engine's, not the user's: the panel leaves it out
// and keeps its reference; written explanations pass whole.
TEST(Panel, ExplanationsNeverShowRuleIdentifiers) {
  // The first text is nothing but identification and becomes empty; the second loses that sentence
  // and keeps its reference. The third also starts with "Règle" but does not name the rule, so
  // cutting on that word alone would wrongly shorten it.
  const struct {
    const char* rule;
    const char* explanation;
    const char* shown;
  } cases[] = {
      {"gv1__ppas_être_accord_plur__b1_a2_2",
       "Règle gv1__ppas_être_accord_plur__b1_a2_2 (#19625), option « ppas » d'Elvarin.", ""},
      {"gn_nombre", "Règle gn_nombre (#12p). Référence : https://exemple.org/accord",
       "Référence : https://exemple.org/accord"},
      {"gn_nombre", "Règle de l'accord : après « des », le nom se met au pluriel.",
       "Règle de l'accord : après « des », le nom se met au pluriel."},
      {"spell", "« Kebec » ne figure pas dans le dictionnaire orthographique.",
       "« Kebec » ne figure pas dans le dictionnaire orthographique."},
  };
  for (const auto& c : cases) {
    const std::string text = "Il a mangé des pomme.";
    auto d = diag_on(text, "pomme", c.rule, Category::Grammar);
    d.explanation = c.explanation;
    Findings f;
    f.intake({d}, text, Settings{}, {});
    f.select(f.entries()[0].key);
    const PanelContents p = panel_contents(f);
    ASSERT_TRUE(p.detail) << c.rule;
    EXPECT_EQ(p.detail->explanation, c.shown) << c.explanation;
  }
}

TEST(Panel, DetailShowsFiveSuggestionLabels) {
  const std::string text = "Il a mangé des pomme.";
  auto d = diag_on(text, "pomme", "gn_nombre", Category::Grammar);
  d.severity = core::Severity::Warning;
  d.explanation = "Après « des », le nom se met au pluriel.";
  // Eight suggestions for five places: c, d and e are dropped. The empty one and the lone no-break
  // space would be invisible as labels, so words in brackets stand for them.
  d.suggestions = {"pommes", "", "\u00A0", "a", "b", "c", "d", "e"};
  d.register_ = core::Register::Anglicism;
  Findings f;
  f.intake({d}, text, Settings{}, {});
  f.select(f.entries()[0].key);
  const PanelContents p = panel_contents(f);
  ASSERT_TRUE(p.detail);
  EXPECT_THAT(p.detail->suggestions, ElementsAre("pommes", "(supprimer)", "(une espace insécable)", "a", "b"));
  EXPECT_EQ(p.detail->severity_name, "Avertissement");
  EXPECT_EQ(p.detail->usage, "Anglicisme");
  EXPECT_EQ(p.detail->explanation, *d.explanation);
  EXPECT_EQ(p.detail->position, "1 / 1");
  // An index outside 0 to 4 goes back to the first suggestion, not to the nearest end: 6 gives 0,
  // not 4.
  EXPECT_EQ(clamp_suggestion_index(6, p.detail->suggestions.size()), 0);
  EXPECT_EQ(clamp_suggestion_index(-1, 5), 0);
  EXPECT_EQ(clamp_suggestion_index(4, 5), 4);
}

TEST(Panel, SeverityCountsCoverAllFindings) {
  const std::string text = "a b c";
  auto warning = diag_on(text, "b", "r", Category::Style);
  warning.severity = core::Severity::Warning;
  Findings f;
  f.intake({diag_on(text, "a", "r"), warning, diag_on(text, "c", "r")}, text, Settings{}, {});
  // The only warning is in Style, which this filter hides, yet it must still be counted: 2, 1, 0
  // adds up to all three findings.
  f.set_category_filter(Category::Grammar);
  EXPECT_THAT(severity_counts(f), ElementsAre(2, 1, 0));
}

}  // namespace
}  // namespace elvarin::desktop
