// English passages between quotes through the whole engine: the French checks stay off them.
#include <gtest/gtest.h>

#include <string>

#include "prose_code/tests/english_ranges.h"
#include "core/tests/isolated_engine.h"

namespace elvarin::core {
namespace {

using Texts = std::vector<std::string>;

class EnglishQuotesInFrench : public testing::IsolatedEngineTest {};

TEST_F(EnglishQuotesInFrench, TheQuotesOfAnEnglishTitleAreLeftAlone) {
  AnalysisOptions options;
  options.check_spelling = false;
  const auto rules_of = [&](std::string_view text) {
    Texts found;
    for (const Diagnostic& d : engine().analyze_text(std::string(text), options)) found.push_back(d.rule_id);
    return found;
  };
  EXPECT_EQ(rules_of("Voir \"Theoretical and computational aspects of simulated annealing\" pour plus de détails."),
            Texts{});
  // The description of a reference page's heading, read apart from the name before its dash.
  EXPECT_EQ(rules_of("optim_nsga — A multi-objective Niched Sharing Genetic Algorithm"), Texts{});
  EXPECT_EQ(rules_of("xcosPal — Instantiate a new Xcos palette on Scilab."), Texts{});
  EXPECT_EQ(rules_of("calendar — Calendrier d'un mois dans une année choisis"), Texts{"g3__gn_det_nom_adj__b1_a2_1"});
  // An English expansion of an acronym keeps its straight quotes.
  EXPECT_EQ(rules_of("CVode (abréviation de \"C-language Variable-coefficients ODE solver\") est un solveur."),
            Texts{});
  // The title of an RFC after its number, and a French title there that keeps its finding.
  EXPECT_EQ(rules_of("RFC 7530 - \"Network File System (NFS) Version 4 Protocol\""), Texts{});
  EXPECT_EQ(
      rules_of("RFC 1234 - \"Protocole de transfert de fichiers\""),
      (Texts{"typo_guillemets_typographiques_doubles_ouvrants", "typo_guillemets_typographiques_doubles_fermants"}));
  // French between straight quotes still asks for French quotation marks.
  EXPECT_EQ(
      rules_of("Voir \"Aspects théoriques du recuit simulé\" pour plus de détails."),
      (Texts{"typo_guillemets_typographiques_doubles_ouvrants", "typo_guillemets_typographiques_doubles_fermants"}));
}

}  // namespace
}  // namespace elvarin::core
