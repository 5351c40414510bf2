/*
 * Checks how make_annotation turns the senses of one word into at most one annotation, in the
 * international profile and in the Québec one. The cases build their senses by hand with sense()
 * and go through annotate_one, so no table, tokens or running text are needed. They fix which
 * sense is chosen, when nothing is reported, and the wording of the message, suggestions and
 * explanation.
 */
#include "quebec/annotation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace elvarin::quebec {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::string_view kSource = "Source : lexique régional d’Elvarin.";

// The default gloss "Sens." is itself short enough to be read as an alternative, so a sense built
// without equivalents still has the suggestion "sens".
QcSense sense(std::vector<std::string> registers, std::vector<std::string> regions = {}, std::uint32_t number = 1,
              std::string gloss = "Sens.", std::vector<std::string> equivalents = {}) {
  QcSense s;
  s.pos = "nom commun";
  s.registers = std::move(registers);
  s.regions = std::move(regions);
  s.sense_number = number;
  s.gloss = std::move(gloss);
  s.international_equivalents = std::move(equivalents);
  return s;
}

// The span 3 to 9 is not tied to the word's length; since its ends differ, a swap would show in
// the checks on start and end.
std::optional<Annotation> annotate_one(std::string_view word, const std::vector<QcSense>& senses, bool international,
                                       bool non_regional = false) {
  return make_annotation(3, 9, word, senses, international, non_regional);
}

TEST(MakeAnnotation, NoSensesNoAnnotation) {
  EXPECT_FALSE(annotate_one("mot", {}, true));
  EXPECT_FALSE(annotate_one("mot", {}, false));
}

TEST(MakeAnnotation, QuebecStandardOnlyInTheInternationalProfile) {
  const std::vector<QcSense> senses = {sense({"amerique-du-nord", "canada", "quebec"},
                                             {"Amérique du Nord", "Canada", "Québec"}, 1, "Faire les magasins.",
                                             {"faire des courses", "faire les magasins"})};
  EXPECT_FALSE(annotate_one("magasiner", senses, false));
  const auto a = annotate_one("magasiner", senses, true);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->message,
            "Québécisme : « magasiner » est propre au français d\u2019Amérique du Nord (Amérique du Nord, Canada, "
            "Québec).");
  EXPECT_EQ(a->severity, kSeveritySuggestion);
  EXPECT_EQ(a->register_class, QcRegister::QuebecStandard);
  EXPECT_THAT(a->suggestions, ElementsAre("faire des courses", "faire les magasins"));
  EXPECT_EQ(a->start, 3u);
  EXPECT_EQ(a->end, 9u);
}

TEST(MakeAnnotation, AnglicismInBothProfiles) {
  // The place codes do not make this a Québec-standard sense: register_class tests "anglicisme"
  // first, and no familiar or slang code is there to change the class.
  const std::vector<QcSense> senses = {sense({"anglicisme", "canada", "amerique-du-nord"},
                                             {"Canada", "Amérique du Nord"}, 1, "Fête.", {"fête", "partie"})};
  for (bool international : {false, true}) {
    const auto a = annotate_one("party", senses, international);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->message, "Anglicisme (Canada, Amérique du Nord) : « party ».");
    EXPECT_EQ(a->severity, kSeverityWarning);
    EXPECT_EQ(a->register_class, QcRegister::Anglicism);
    EXPECT_THAT(a->suggestions, ElementsAre("fête", "partie"));
  }
  // Without regions or place codes region_label is empty, and the message is expected to have no
  // parentheses at all.
  const auto bare = annotate_one("checker", {sense({"anglicisme"})}, false);
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->message, "Anglicisme : « checker ».");
}

struct MessageCase {
  std::vector<std::string> registers;
  std::vector<std::string> regions;
  bool international;
  std::optional<std::string> message;
};

// In these rows a message says "régionale" when the sense has a region, written or from a place
// code, and "de registre" when it has none. The dated senses are reported only with both a Québec
// mark and the international profile.
TEST(MakeAnnotation, GeneralFormByClass) {
  const std::vector<MessageCase> cases = {
      {{"familier", "canada", "louisiane"},
       {},
       false,
       "Particularité régionale (emploi familier, Canada, Louisiane) : « mot »."},
      {{"familier"}, {}, true, "Particularité de registre (emploi familier) : « mot »."},
      {{"populaire"}, {"Québec"}, false, "Particularité régionale (emploi populaire ou vulgaire, Québec) : « mot »."},
      {{"juron", "vulgaire"}, {}, true, "Particularité de registre (emploi populaire ou vulgaire) : « mot »."},
      {{"acadie"}, {}, false, "Particularité régionale (régionalisme, Acadie) : « mot »."},
      {{}, {"Belgique", "Suisse"}, true, "Particularité régionale (régionalisme, Belgique, Suisse) : « mot »."},
      {{}, {}, false, "Particularité de registre (régionalisme) : « mot »."},
      {{"vieilli", "quebec"}, {}, true, "Particularité régionale (emploi vieilli, Québec) : « mot »."},
      {{"vieilli", "quebec"}, {}, false, std::nullopt},
      {{"vieilli"}, {"Suisse"}, true, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto a = annotate_one("mot", {sense(c.registers, c.regions)}, c.international);
    // All rows share one test, so the codes and regions are printed with a failure to tell which
    // row it was.
    const std::string what = ::testing::PrintToString(c.registers) + ::testing::PrintToString(c.regions);
    if (!c.message) {
      EXPECT_FALSE(a) << what;
      continue;
    }
    ASSERT_TRUE(a) << what;
    EXPECT_EQ(a->message, *c.message) << what;
    EXPECT_EQ(a->severity, kSeveritySuggestion) << what;
  }
}

// The two popular senses tie in class, and the earlier one in the list is expected, hence
// "Louisiane" in the label.
TEST(MakeAnnotation, BestSenseByRankThenListOrder) {
  // Québec-standard first, then a popular sense: the popular one wins in both profiles.
  const std::vector<QcSense> pogner = {
      sense({"quebec"}, {"Québec"}, 1, "Attraper."),
      sense({"familier", "quebec"}, {"Québec"}, 2, "Plaire."),
      sense({"populaire", "quebec"}, {"Québec", "Louisiane"}, 12, "Se procurer."),
      sense({"populaire", "quebec"}, {"Québec"}, 13, "Voler."),
  };
  for (bool international : {false, true}) {
    const auto a = annotate_one("pogner", pogner, international);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->register_class, QcRegister::Slang);
    EXPECT_EQ(a->message, "Particularité régionale (emploi populaire ou vulgaire, Québec, Louisiane) : « pogner ».");
    // No equivalents are given, so this comes from the gloss "Se procurer.": the final point goes,
    // the first letter is lowered, and two words are within the limit of three.
    EXPECT_THAT(a->suggestions, ElementsAre("se procurer"));
  }
}

TEST(MakeAnnotation, QuebecStandardOutranksRegionalOnlyInTheInternationalProfile) {
  // "acadie" is not a code that quebec_marked looks for, so this sense is Regional. It stands
  // first, so choosing the second sense shows that rank goes before list order.
  const std::vector<QcSense> senses = {sense({"acadie"}, {"Acadie"}, 1, "Sens acadien."),
                                       sense({"quebec"}, {"Québec"}, 2, "Sens québécois.")};
  const auto intl = annotate_one("mot", senses, true);
  ASSERT_TRUE(intl);
  EXPECT_EQ(intl->register_class, QcRegister::QuebecStandard);
  EXPECT_THAT(intl->explanation, ::testing::StartsWith("Sens : Sens québécois."));
  const auto quebec = annotate_one("mot", senses, false);
  ASSERT_TRUE(quebec);
  EXPECT_EQ(quebec->register_class, QcRegister::Regional);
  EXPECT_EQ(quebec->message, "Particularité régionale (régionalisme, Acadie) : « mot ».");
}

TEST(MakeAnnotation, DatedRanksLowest) {
  // "rare" matches no rule of register_class, which leaves Regional. The dated sense carries
  // "quebec" and could be reported in this profile if alone, so it loses by rank.
  const std::vector<QcSense> senses = {sense({"vieilli", "quebec"}, {}, 1), sense({"rare"}, {"France"}, 2)};
  const auto a = annotate_one("mot", senses, true);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->register_class, QcRegister::Regional);
}

TEST(MakeAnnotation, WordsWithCommonSensesNeedAPlainQuebecUse) {
  const std::vector<QcSense> marked_anglicism = {sense({"familier"}, {}, 1), sense({"anglicisme", "quebec"}, {}, 2)};
  // Canada is written here as a region only. quebec_marked reads the register codes, so this
  // anglicism counts as unmarked.
  const std::vector<QcSense> plain_anglicism = {sense({"anglicisme"}, {"Canada"}, 2)};
  const std::vector<QcSense> familiar_late = {sense({"familier", "canada", "louisiane"}, {}, 5)};
  const std::vector<QcSense> quebec_first = {sense({"quebec", "canada"}, {}, 1), sense({"familier"}, {}, 3)};
  for (bool international : {false, true}) {
    const auto a = annotate_one("mot", marked_anglicism, international, true);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->register_class, QcRegister::Anglicism);
    EXPECT_FALSE(annotate_one("mot", plain_anglicism, international, true));
    EXPECT_FALSE(annotate_one("mot", familiar_late, international, true));
    // Without the flag the same senses are reported.
    EXPECT_TRUE(annotate_one("mot", familiar_late, international, false));
  }
  // A Québec-marked first sense opens the international profile, whatever the best sense.
  EXPECT_FALSE(annotate_one("mot", quebec_first, false, true));
  const auto intl = annotate_one("mot", quebec_first, true, true);
  ASSERT_TRUE(intl);
  EXPECT_EQ(intl->register_class, QcRegister::Familiar);
}

TEST(MakeAnnotation, SuggestionsThatRepeatAFlaggedWordAreDropped) {
  // "Cause" and "que" each equal one word of « à cause que », letter case aside, and are dropped;
  // "parce que" and "à cause de" merely contain such words and stay.
  const std::vector<QcSense> senses = {sense({"vieilli", "familier", "quebec"}, {"Québec", "Poitou"}, 1, "Parce que.",
                                             {"parce que", "Cause", "que", "à cause de", "l'heure"})};
  const auto a = annotate_one("à cause que", senses, false);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->message, "Particularité régionale (emploi familier, Québec, Poitou) : « à cause que ».");
  EXPECT_THAT(a->suggestions, ElementsAre("parce que", "à cause de", "l'heure"));
  const auto elided = annotate_one("l’heure", senses, false);
  ASSERT_TRUE(elided);
  // "l'heure" differs from the flagged word only in its apostrophe and is expected to stay in the
  // list.
  EXPECT_THAT(elided->suggestions, ElementsAre("parce que", "Cause", "que", "à cause de", "l'heure"));
}

TEST(MakeAnnotation, ExplanationLines) {
  // The gloss has spaces before it and a line break after it, to check that the explanation trims
  // what the sense keeps as written.
  const auto with = annotate_one(
      "char", {sense({"familier", "canada"}, {}, 5, "  Voiture, automobile.\n", {"voiture", "automobile", "auto"})},
      false);
  ASSERT_TRUE(with);
  EXPECT_EQ(with->explanation, std::string("Sens : Voiture, automobile.\n"
                                           "Formulation plus internationale possible : voiture, automobile, auto.\n") +
                                   std::string(kSource));
  // The parentheses make the gloss unfit as an alternative, so there are no suggestions and the
  // line that offers them is left out.
  const auto without = annotate_one("chum", {sense({"familier", "quebec"}, {}, 1, "Ami (sans idée d’amour).")}, false);
  ASSERT_TRUE(without);
  EXPECT_THAT(without->suggestions, IsEmpty());
  EXPECT_EQ(without->explanation, "Sens : Ami (sans idée d’amour).\n" + std::string(kSource));
  // A gloss that only repeats the word leaves no suggestion either.
  const auto repeated = annotate_one("wagon", {sense({"familier"}, {}, 1, "Wagon.")}, false);
  ASSERT_TRUE(repeated);
  EXPECT_EQ(repeated->explanation, "Sens : Wagon.\n" + std::string(kSource));
}

TEST(MakeAnnotation, UrlOfTheBestSense) {
  QcSense first = sense({"quebec"}, {}, 1);
  first.wiktionnaire_url = "https://exemple.org/1";
  QcSense second = sense({"familier"}, {}, 2);
  second.wiktionnaire_url = "https://exemple.org/2";
  // The familiar second sense is the one chosen, so its address is expected, not that of the
  // first.
  const auto a = annotate_one("mot", {first, second}, true);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->url, "https://exemple.org/2");
  const auto empty = annotate_one("mot", {sense({"familier"})}, true);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->url, "");
}

}  // namespace
}  // namespace elvarin::quebec
