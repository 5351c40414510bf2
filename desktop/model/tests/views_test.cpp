/*
 * Checks the short texts built for display: excerpts, labels for suggestions, hover texts and flat
 * word lists, along with the capitals given to a replacement. Each function gets values and
 * returns a value, so the tests need no setup. The cases lean on accents, special spaces and
 * limits, where counting bytes or treating blanks alike would show a wrong text.
 */
#include "desktop/model/views.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace elvarin::desktop::views {
namespace {

using ::testing::ElementsAre;

TEST(Views, Excerpt) {
  // The ellipsis counts within the limit: 100 letters cut to 40 give 39 and "…". Exactly 40 stay
  // whole, and a limit of 0 still gives the ellipsis.
  const std::string hundred(100, 'a');
  const std::string forty(40, 'e');
  struct Case {
    std::string text;
    std::size_t max;
    std::string expected;
  } cases[] = {
      {hundred, 40, std::string(39, 'a') + "…"},
      {forty, 40, forty},
      {forty + "é", 40, std::string(39, 'e') + "…"},
      {"élève", 3, "él…"},  // characters, not bytes
      {"élève", 5, "élève"},
      {"  ", 40, "··"},
      {"\t\n", 40, "··"},  // tabs and line feeds first read as spaces
      {" \u00A0 ", 40, "·\u00A0·"},
      {"", 40, ""},
      {"deux\nlignes", 40, "deux lignes"},
      {"a\rb", 40, "a\rb"},
      {"abc", 1, "…"},
      {"abc", 0, "…"},
  };
  for (const Case& c : cases) EXPECT_EQ(excerpt(c.text, c.max), c.expected) << c.text << " / " << c.max;
}

TEST(Views, SuggestionLabel) {
  // An empty suggestion means deletion. Blanks of one kind are named and counted; a mix such as
  // U+202F with U+00A0 falls back to the plain word "espace". Spaces around real text are left
  // alone.
  struct Case {
    std::string suggestion, label;
  } cases[] = {
      {"", "(supprimer)"},
      {"\u202F", "(une espace fine insécable)"},
      {"\u00A0\u00A0", "(2 × espace insécable)"},
      {"\u202F\u00A0", "(2 × espace)"},
      {" \t", "(2 × espace)"},
      {" ", "(une espace)"},
      {"chat", "chat"},
      {" chat ", " chat "},
  };
  for (const Case& c : cases) EXPECT_EQ(suggestion_label(c.suggestion), c.label) << c.suggestion;
}

TEST(Views, MatchCase) {
  // The capitals rule needs at least two letters, all of them capitals; digits and signs are
  // ignored. So "C-3PO" gives "ROBOT", "A" capitalises only the first letter, and "3D", which
  // starts with a digit, changes nothing.
  struct Case {
    std::string word, replacement, expected;
  } cases[] = {
      {"Maison", "demeure", "Demeure"},
      {"MAISON", "demeure", "DEMEURE"},
      {"ÉTÉ", "demeure", "DEMEURE"},
      {"A", "demeure", "Demeure"},  // a single letter is not "all capitals"
      {"maison", "demeure", "demeure"},
      {"", "demeure", "demeure"},
      {"AUJOURD’HUI", "maintenant", "MAINTENANT"},  // the apostrophe is no letter
      {"C-3PO", "robot", "ROBOT"},
      {"Été", "été", "Été"},
      {"Rue", "ßtraße", "SStraße"},  // full mapping, first character only
      {"MAISON", "straße", "STRASSE"},
      {"3D", "relief", "relief"},  // one letter only: no capitals rule; starts with a digit
      {"Maison", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(match_case(c.word, c.replacement), c.expected) << c.word << " → " << c.replacement;
}

TEST(Views, HoverTextAndNames) {
  core::Diagnostic d;
  d.category = core::Category::Grammar;
  d.severity = core::Severity::Error;
  d.message = "Accord du nom avec son déterminant.";
  EXPECT_EQ(hover_text(d), "Grammaire (erreur) : Accord du nom avec son déterminant.");
  // Only the first suggestion is shown, and it goes through the label, since a bare narrow space
  // would be invisible.
  d.suggestions = {"\u202F", "les"};
  EXPECT_EQ(hover_text(d),
            "Grammaire (erreur) : Accord du nom avec son déterminant.\nSuggestion : (une espace fine insécable)");
  // Same content on a single line: a dash takes the place of the line feed.
  EXPECT_EQ(hover_line(d),
            "Grammaire (erreur) : Accord du nom avec son déterminant. — Suggestion : (une espace fine insécable)");
  d.category = core::Category::Regional;
  d.severity = core::Severity::Warning;
  EXPECT_TRUE(hover_text(d).starts_with("Particularités régionales (avertissement) : Accord")) << hover_text(d);
  EXPECT_EQ(usage_label(core::Register::Slang), "Populaire/vulgaire");
  // No register gives an empty label.
  EXPECT_EQ(usage_label(std::nullopt), "");
  EXPECT_EQ(badge(core::Category::Typography), "T");
}

TEST(Views, FlatWordsKeepsOrderDropsRepeatsAndStops) {
  using dictionary::RelatedGroup;
  // "demeure" repeats inside a group and "logis" across two; both are listed once, at their first
  // place.
  const std::vector<RelatedGroup> groups{
      {"nom", std::nullopt, {{"demeure", {}}, {"logis", {}}, {"demeure", {}}}, "Wiktionnaire"},
      {"nom", std::nullopt, {{"foyer", {}}, {"logis", {}}, {"habitation", {}}}, "Thésaurus"},
  };
  EXPECT_THAT(flat_words(groups, 15), ElementsAre("demeure", "logis", "foyer", "habitation"));
  // Repeats do not use up the limit: "foyer" is the fourth word read but the third one kept.
  EXPECT_THAT(flat_words(groups, 3), ElementsAre("demeure", "logis", "foyer"));
  EXPECT_THAT(flat_words(groups, 0), ElementsAre());
}

}  // namespace
}  // namespace elvarin::desktop::views
