// The documented examples of the grammar engine, its helpers and its suggestion builders
// that a checked sentence shows (`verifier`): where errors are reported, which option groups
// run by default, the case of suggestions, dates, euphony, ordinals, ellipses. The examples
// of single conditions and of the rule tables, which no sentence isolates, are the grammar
// library's own tests. Departures: grammar/README.md.
#include <gtest/gtest.h>

#include "cli/tests/examples.h"

namespace elvarin::cli::examples {
namespace {

constexpr std::string_view kReadme = "grammar/README.md";
using S = Suggestions;

// The paragraph flow: errors at the offsets of the text as given; the option groups that
// the engine's defaults switch off; the case of suggestions follows the flagged text.
TEST(GrammarExamples, EngineCore) {
  const FindingRow rows[] = {
      {"« Bonjour. » is checked and has no error", "Bonjour.", "", ""},
      {"an error after « J' » is reported where the text has it",
       "J'ai mangé des pomme.",
       "pomme",
       "g3__*",
       S::exactly({"pommes"}),
       {},
       {},
       15},
      {"a no-break space is one space for the rules, offsets kept",
       "Il a vu\u00A0les enfant.",
       "enfant",
       "g3__*",
       S::exactly({"enfants"}),
       {},
       {},
       12},
      {"the group « apos » is off: a straight apostrophe is no finding", "Voici l'homme.", "", ""},
      {"the group « nbsp » is off: an ordinary space before « ! » is no finding", "Bonjour !", "", ""},
      {"the group « unit » is off: « 10 km » is no finding", "Il a couru 10 km.", "", ""},
      {"case adaptation: « leurs » → « leur »", "Je leurs ai dit.", "leurs", "g3__conf_leurs_pronom_leur*",
       S::exactly({"leur"})},
      {"case adaptation: « LEURS » → « LEUR »", "JE LEURS AI DIT.", "LEURS", "g3__conf_leurs_pronom_leur*",
       S::exactly({"LEUR"})},
  };
  Cli cli;
  check_rows(cli, rows, kReadme);
}

// The helpers as their corrections show: euphony of « ce » and « cet », dates that exist.
TEST(GrammarExamples, RuleHelpers) {
  const FindingRow rows[] = {
      {"« ce » before « homme » → « cet »", "Ce homme est grand.", "Ce", "g2__eleu_ce_cet_h*", S::exactly({"Cet"})},
      {"« cet » before « sapin » → « ce »", "Cet sapin est grand.", "Cet", "g3__gn_ce_cet_cette_1m*",
       S::exactly({"Ce"})},
      {"29 February 1900 does not exist", "Le 29 février 1900.", "29 février 1900", "date_mois_invalide"},
      {"29 February 2000 exists", "Le 29 février 2000.", "", ""},
      {"31 April 2023 does not exist", "Le 31 avril 2023.", "31 avril 2023", "date_mois_invalide"},
      {"1 January 2000 is a Saturday", "Le samedi 1er janvier 2000.", "", ""},
  };
  Cli cli;
  check_rows(cli, rows, kReadme);
}

// The suggestion builders as the rules that call them correct a sentence.
TEST(GrammarExamples, SuggestionBuilders) {
  const FindingRow rows[] = {
      {"« ... » → « … »", "Attends...", "...", "typo_points_suspension*", S::exactly({"…"})},
      {"four full stops → « … »", "Attends....", "....", "typo_points_suspension*", S::exactly({"…"})},
      {"« ,,, » → « … »", "Attends,,, viens.", ",,,", "typo_virgules_points", S::exactly({"…"})},
      {"« aime-je » → « aimé-je », « aimè-je »", "Aime-je le pain ?", "Aime-je", "g2__eleu_é_je*",
       S::exactly({"Aimé-je", "Aimè-je"})},
      {"« Etat » → « État »", "L'Etat décide.", "Etat", "g2__maj_accents*", S::exactly({"État"})},
      {"« état » → « État »", "Au nom de l’état français.", "état", "g2__maj_État*", S::exactly({"État"})},
      {"« nord » → « Nord »", "Il vit en Amérique du nord.", "nord", "g2__maj_Nord_Sud_Est_Ouest*",
       S::exactly({"Nord"})},
      {"« Lundi » → « lundi »", "Il vient Lundi prochain.", "Lundi", "maj_jours", S::exactly({"lundi"})},
      {"« ton » → « à tes dépens »", "Il rit à ton dépens.", "à ton dépens", "g2__conf_aux_dépens*",
       S::exactly({"à tes dépens"})},
      {"« notre » → « à nos dépens »", "Il rit à notre dépens.", "à notre dépens", "g2__conf_aux_dépens*",
       S::exactly({"à nos dépens"})},
      {"« leur » → « à leurs dépens »", "Il rit à leur dépens.", "à leur dépens", "g2__conf_aux_dépens*",
       S::exactly({"à leurs dépens"})},
      {"29 February 2024 → « jeudi »", "Le mardi 29 février 2024.", "mardi", "date_jour_semaine",
       S::exactly({"jeudi"})},
      {"31 February 2024 → no weekday, an invalid date", "Le 31 février 2024.", "31 février 2024", "date_mois_invalide",
       S::exactly({})},
      {"14 July 1789 → « mardi »", "Le lundi 14 juillet 1789.", "lundi", "date_jour_semaine", S::exactly({"mardi"})},
      {"14 « Juillet » 1789 → « mardi »", "Le lundi 14 Juillet 1789.", "lundi", "date_jour_semaine",
       S::exactly({"mardi"})},
      {"9 December 1582 → « dimanche »", "Le lundi 9 décembre 1582.", "lundi", "date_jour_semaine",
       S::exactly({"dimanche"})},
      {"15 December 1582 → no weekday (the days the calendar skipped)", "Le mercredi 15 décembre 1582.", "mercredi",
       "g2__date_journée_jour_mois_année*", S::exactly({})},
      {"20 December 1582 → « lundi »", "Le mardi 20 décembre 1582.", "mardi", "date_jour_semaine",
       S::exactly({"lundi"})},
      {"« 2e » → « 2ᵉ »", "Le 2e jour.", "", "", std::nullopt, "plain-ordinals"},
      {"« 3ème » → « 3ᵉ »", "Le 3ème jour.", "3ème", "typo_ordinal_ème", S::exactly({"3e"}), "plain-ordinals"},
      {"« 2èmes » → « 2ᵉˢ »", "Les 2èmes jours.", "2èmes", "typo_ordinal_ème", S::exactly({"2es"}), "plain-ordinals"},
      {"« 3ièmes » → « 3ᵉˢ »", "Les 3ièmes jours.", "3ièmes", "typo_ordinal_ème", S::exactly({"3es"}),
       "plain-ordinals"},
      {"« IIèmes » → « IIᵉˢ »", "Les IIèmes jours.", "IIèmes", "typo_ordinal_romain", S::exactly({"IIes"}),
       "plain-ordinals"},
      {"« y-a » → « y a »", "Il y-a du monde.", "", "", std::nullopt, "missing-rules"},
      {"« la-bas » → « là-bas »", "Il est la-bas.", "", "", std::nullopt, "missing-rules"},
  };
  Cli cli;
  check_rows(cli, rows, kReadme);
}

}  // namespace
}  // namespace elvarin::cli::examples
