// English sentences through the whole engine: the French checks stay off them and still read
// the French around them.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "prose_code/tests/english_ranges.h"
#include "core/tests/isolated_engine.h"

namespace elvarin::core {
namespace {

class EnglishInFrench : public testing::IsolatedEngineTest {};

TEST_F(EnglishInFrench, OnlyTheFrenchSentenceIsChecked) {
  AnalysisOptions options;
  options.check_spelling = false;
  const std::string text =
      "Il a dit \"oui\" hier. For instance, \"3\" and \"times italic\" are the same font, and a user may choose it.";
  std::vector<std::string> found;
  for (const Diagnostic& d : engine().analyze_text(text, options)) found.push_back(d.rule_id + " " + d.text);
  EXPECT_EQ(found, (std::vector<std::string>{"typo_guillemets_typographiques_doubles_ouvrants \"",
                                             "typo_guillemets_typographiques_doubles_fermants \""}));
}

// A French sentence holding an English word keeps its findings; the English beside it loses them.
TEST_F(EnglishInFrench, FrenchWithOneEnglishWordIsChecked) {
  AnalysisOptions options;
  options.check_spelling = options.check_style = options.show_regional = false;
  const std::vector<std::pair<std::string_view, std::vector<std::string>>> cases = {
      {"Lancez la boucle for , puis relancez.", {"typo_espace_avant_virgule  ,"}},
      {"Les paquet to sont là... puis relancez.", {"g3__gn_les_1m__b1_a1_1 paquet", "typo_points_suspension1 ..."}},
      {"Update for , , ... if there is a code. Les paquet sont là.", {"g3__gn_les_1m__b1_a1_1 paquet"}},
  };
  for (const auto& [text, expected] : cases) {
    std::vector<std::string> found;
    for (const Diagnostic& d : engine().analyze_text(text, options)) found.push_back(d.rule_id + " " + d.text);
    EXPECT_EQ(found, expected) << text;
  }
}

// Format directives, « the » and numbered abbreviations in English lines: their findings go;
// the French around them, and a French description after a name and a hyphen, keep theirs.
TEST_F(EnglishInFrench, EnglishLinesOfCodesAndSharedWords) {
  AnalysisOptions options;
  options.check_spelling = options.check_style = options.show_regional = false;
  const std::vector<std::pair<std::string_view, std::vector<std::string>>> cases = {
      {"%D Equivalent to %m/%d/%y. (Yecch for Americans only.)", {}},
      {"\"border\": the border options type.", {}},
      {"Of these, the most important is ISO 8859-1 (\"Latin Alphabet No. 1\" / Latin-1).", {}},
      {"Le bouton affiche \"le nom du fichier\" en haut.",
       {"typo_guillemets_typographiques_doubles_ouvrants", "typo_guillemets_typographiques_doubles_fermants"}},
      {"Le format %H affiche les heure du jour.", {"g3__gn_les_1m__b1_a1_1"}},
      {"calendar - Calendrier d'un mois dans une année choisis", {"typo_tiret_incise", "g3__gn_det_nom_adj__b1_a2_1"}},
  };
  for (const auto& [text, expected] : cases) {
    std::vector<std::string> found;
    for (const Diagnostic& d : engine().analyze_text(std::string(text), options)) found.push_back(d.rule_id);
    EXPECT_EQ(found, expected) << text;
  }
}

}  // namespace
}  // namespace elvarin::core
