/*
 * Checks the answers a QcSense works out from its own fields: the register class, the region
 * label, the Quebec mark and the suggested replacements. The helpers fill a single field and leave
 * the others at their defaults, so a result can be traced to that field. Where two fields compete,
 * such as regions against place codes or equivalents against the gloss, a test sets both and shows
 * which one wins.
 */
#include "quebec/sense.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace elvarin::quebec {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

QcSense with_registers(std::vector<std::string> codes) {
  QcSense s;
  s.registers = std::move(codes);
  return s;
}

QcSense with_gloss(std::string gloss) {
  QcSense s;
  s.gloss = std::move(gloss);
  return s;
}

struct RegisterCase {
  std::vector<std::string> codes;
  QcRegister expected;
};

TEST(QcSenseRegister, FirstRuleThatAppliesGivesTheClass) {
  // The order of the rules decides, not the position of a code: in {"vieilli", "familier",
  // "canada"} the second code wins. "populaire" alone is Slang, yet beside "anglicisme" it gives
  // Familiar, while "vulgaire" leaves an anglicism as it is. Codes are compared whole, so "très
  // familier" is not "familier" and the class falls through to "quebec". With no code that a rule
  // knows, the result is Regional.
  const std::vector<RegisterCase> cases = {
      {{"anglicisme"}, QcRegister::Anglicism},
      {{"anglicisme", "quebec", "canada"}, QcRegister::Anglicism},
      {{"familier", "anglicisme"}, QcRegister::Familiar},
      {{"anglicisme", "populaire"}, QcRegister::Familiar},
      {{"anglicisme", "argot"}, QcRegister::Familiar},
      {{"anglicisme", "vulgaire"}, QcRegister::Anglicism},
      {{"populaire"}, QcRegister::Slang},
      {{"juron", "familier", "quebec"}, QcRegister::Slang},
      {{"injurieux"}, QcRegister::Slang},
      {{"vieilli", "familier", "canada"}, QcRegister::Familiar},
      {{"désuet", "canada"}, QcRegister::Dated},
      {{"archaïque"}, QcRegister::Dated},
      {{"très familier", "quebec"}, QcRegister::QuebecStandard},
      {{"faux anglicisme", "amerique-du-nord"}, QcRegister::QuebecStandard},
      {{"acadie"}, QcRegister::Regional},
      {{"louisiane"}, QcRegister::Regional},
      {{"rare"}, QcRegister::Regional},
      {{}, QcRegister::Regional},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(with_registers(c.codes).register_class(), c.expected) << ::testing::PrintToString(c.codes);
  }
}

TEST(QcSenseRegister, NamesMatchTheEngineRegisters) {
  EXPECT_EQ(register_name(QcRegister::QuebecStandard), "QuebecStandard");
  EXPECT_EQ(register_name(QcRegister::Regional), "Regional");
  EXPECT_EQ(register_name(QcRegister::Dated), "Dated");
  EXPECT_EQ(register_name(QcRegister::Familiar), "Familiar");
  EXPECT_EQ(register_name(QcRegister::Slang), "Slang");
  EXPECT_EQ(register_name(QcRegister::Anglicism), "Anglicism");
  // Pins the numeric values too: an enumerator inserted or moved ahead of these would fail here.
  EXPECT_EQ(static_cast<int>(QcRegister::Dated), 2);
  EXPECT_EQ(static_cast<int>(QcRegister::Anglicism), 5);
}

TEST(QcSenseRegionLabel, RegionsFirstThenPlaceCodes) {
  QcSense s = with_registers({"familier", "canada", "louisiane"});
  EXPECT_EQ(s.region_label(), "Canada, Louisiane");
  // The registers still hold "canada" and "louisiane"; once regions is filled they no longer show
  // in the label.
  s.regions = {"Québec", "Acadie"};
  EXPECT_EQ(s.region_label(), "Québec, Acadie");
  EXPECT_EQ(with_registers({"amerique-du-nord", "acadie", "quebec"}).region_label(),
            "Amérique du Nord, Acadie, Québec");
  EXPECT_EQ(with_registers({"anglicisme"}).region_label(), "");
  EXPECT_EQ(QcSense{}.region_label(), "");
}

TEST(QcSenseQuebecMarked, OnlyTheThreeNorthAmericanCodes) {
  EXPECT_TRUE(with_registers({"familier", "canada"}).quebec_marked());
  EXPECT_TRUE(with_registers({"amerique-du-nord"}).quebec_marked());
  // Both codes give a region label, yet neither marks the sense.
  EXPECT_FALSE(with_registers({"acadie", "louisiane"}).quebec_marked());
}

TEST(QcSenseSuggestions, EquivalentsAreReturnedAsTheyAre) {
  QcSense s = with_gloss("Voiture, automobile.");
  // Equivalents win over a usable gloss and skip its filters: the capital stays, and so does a
  // phrase of four words, which a gloss could not give.
  s.international_equivalents = {"Week-end", "fin de la semaine"};
  EXPECT_THAT(s.suggestions(), ElementsAre("Week-end", "fin de la semaine"));
}

TEST(QcSenseSuggestions, ShortGlossesGiveAlternatives) {
  EXPECT_THAT(with_gloss("Voiture, automobile.").suggestions(), ElementsAre("voiture", "automobile"));
  EXPECT_THAT(with_gloss("Ennuyé, exaspéré.").suggestions(), ElementsAre("ennuyé", "exaspéré"));
  EXPECT_THAT(with_gloss("Wagon.").suggestions(), ElementsAre("wagon"));
  // Outer spaces and the whole run of final periods go. Three words are still accepted.
  EXPECT_THAT(with_gloss("  Faire du lèche-vitrine... ").suggestions(), ElementsAre("faire du lèche-vitrine"));
  // Lower-casing leaves both apostrophes as written, unlike norm_key.
  EXPECT_THAT(with_gloss("Aujourd’hui, l'an").suggestions(), ElementsAre("aujourd’hui", "l'an"));
}

TEST(QcSenseSuggestions, DefinitionsGiveNothing) {
  EXPECT_THAT(with_gloss("Ami (sans idée d’amour).").suggestions(), IsEmpty());
  EXPECT_THAT(with_gloss("Pièce de 25 cents.").suggestions(), IsEmpty());
  EXPECT_THAT(with_gloss("Faire de la fête.").suggestions(), IsEmpty());  // four words
  // One empty piece rejects the whole gloss, whereas csv_list would merely drop it.
  EXPECT_THAT(with_gloss("Voiture,, auto.").suggestions(), IsEmpty());    // empty piece
  EXPECT_THAT(with_gloss("Auto . .").suggestions(), IsEmpty());           // a period stays
  EXPECT_THAT(with_gloss(" . ").suggestions(), IsEmpty());
  EXPECT_THAT(with_gloss("").suggestions(), IsEmpty());
}

TEST(QcSenseSuggestions, SixtyBytesAtMost) {
  // Twelve pieces of four letters: 12 * 4 + 11 * 2 = 70 bytes; ten pieces: 58 bytes.
  const std::string ten = "abcd, abcd, abcd, abcd, abcd, abcd, abcd, abcd, abcd, abcd";
  // Ten pieces of 4 bytes and nine separators of 2: 40 + 18.
  ASSERT_EQ(ten.size(), 58u);
  EXPECT_EQ(with_gloss(ten + ".").suggestions().size(), 10u);
  // The limit applies once the final period is gone: this gloss has 61 bytes as written and
  // passes.
  EXPECT_EQ(with_gloss(ten + "ab.").suggestions().size(), 10u);    // 60 bytes
  EXPECT_THAT(with_gloss(ten + "abc.").suggestions(), IsEmpty());  // 61 bytes
}

}  // namespace
}  // namespace elvarin::quebec
