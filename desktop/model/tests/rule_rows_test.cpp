/*
 * Checks how the engine's rule options and the user's stored choices become display lines, how
 * those choices are stored, and the texts shown around them. Lines come from the option list with
 * the stored choices laid over its defaults. Settings keep a choice as long as it differs from the
 * default, which keeps the JSON down to real changes.
 */
#include "desktop/model/rule_rows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace elvarin::desktop {
namespace {

using ::testing::HasSubstr;

core::RuleOption option(std::string id, std::string group, bool on, std::string detail = "") {
  return {id, "Option " + id, std::move(detail), std::move(group), on};
}

TEST(RuleRows, OneHeadingPerGroupWithItsOptionsGathered) {
  // Group A is split around b1 on purpose: a2 must move up under A's heading, and B follows in
  // order of first appearance.
  const std::vector<core::RuleOption> options{option("a1", "A", true), option("b1", "B", false, "Détail"),
                                              option("a2", "A", false)};
  // The key "inconnue" matches no option and must add no line.
  const auto lines = rule_lines(options, {{"a2", true}, {"inconnue", false}});
  // The last field is the option's position in the input, not on screen: a2 is shown second in its
  // group but keeps 2, b1 keeps 1, and headings have none.
  const std::vector<RuleLine> expected{
      {"", "A", "", false, true, std::nullopt}, {"a1", "Option a1", "", true, false, 0},
      {"a2", "Option a2", "", true, false, 2},  // stored choice over its default
      {"", "B", "", false, true, std::nullopt}, {"b1", "Option b1", "Détail", false, false, 1},
  };
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(rule_lines({}, {}).empty());
}

TEST(RuleRows, RuleOptionsKeepOnlyWhatDiffersFromTheDefault) {
  Settings s;
  // The arguments are the key, the new choice and the default: true against false is stored, true
  // against true is not.
  s.set_rule_option("nbsp", true, false);
  s.set_rule_option("neg", true, true);
  EXPECT_EQ(s.rule_options, (std::map<std::string, bool>{{"nbsp", true}}));
  s.set_rule_option("neg", false, true);
  s.set_rule_option("nbsp", false, false);  // back to its default: the key goes
  EXPECT_EQ(s.rule_options, (std::map<std::string, bool>{{"neg", false}}));
  EXPECT_THAT(s.to_json(), HasSubstr("\"rule_options\": {\n    \"neg\": false\n  }"));
}

TEST(RuleRows, MessagesAndIgnoredLines) {
  EXPECT_EQ(rules_message(false, false), "Chargement du moteur…");
  EXPECT_EQ(rules_message(true, false), "Aucune option avancée n'est proposée par le moteur.");
  EXPECT_EQ(rules_message(true, true), "");
  // Never a rule's internal identifier: the kind a user knows, or the text alone.
  const struct {
    const char* rule;
    const char* line;
  } cases[] = {
      {"spell", "« Kebec » — orthographe"},
      {"spell_accent", "« Kebec » — orthographe"},
      {"style_repetition", "« Kebec » — style"},
      {"gv1__ppas_être_accord_plur__b1_a2_2", "« Kebec »"},
      {"spelling_like", "« Kebec »"},
  };
  // The kind needs a whole first word: "spell" and "spell_accent" give one, while "spelling_like"
  // merely starts with the same letters and gives none.
  for (const auto& c : cases) EXPECT_EQ(ignored_line({c.rule, "Kebec"}), c.line) << c.rule;
  // Fifty characters are cut to 39 plus the ellipsis, 40 in all; a run of 40 x would mean the cut
  // came one too late.
  const std::string line = ignored_line({"r", std::string(50, 'x')});
  EXPECT_THAT(line, HasSubstr(std::string(39, 'x') + "…"));
  EXPECT_THAT(line, ::testing::Not(HasSubstr(std::string(40, 'x'))));
}

}  // namespace
}  // namespace elvarin::desktop
