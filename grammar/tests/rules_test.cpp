/*
 * Checks how the bytes of a rule base become a usable one: names bound to functions, texts to
 * shared patterns, arcs to searchable nodes, and faults to exact messages. The first tests take
 * fixture(), change a field or two, and pass it through load(), which encodes it and decodes it
 * against the small kTables. The later ones use the embedded image and hold what Rules::load
 * gives, partly decoded on first use, against the whole decoding of Rules::decode. Those that test
 * decoding on first use must visit the nodes before they call graph_actions(), which asks for
 * every action.
 */
#include "grammar/rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>
#include <tuple>
#include <unordered_map>

#include "grammar/parser.h"
#include "grammar/rules_data.h"
#include "grammar/tests/builtin_rules.h"
#include "grammar/tests/image_writer.h"

namespace elvarin::grammar {
namespace {

using generated::NameRow;
using namespace testing;

bool regex_cond(const Parser&, std::string_view, std::string_view, const Caps&, bool) { return true; }
std::string regex_str(const Parser&, std::string_view, const Caps&) { return "r"; }
bool graph_cond(const Parser&, std::int64_t, std::int64_t, bool, std::string_view, std::string_view) { return true; }
bool graph_da(const Parser&, std::int64_t, std::int64_t) { return true; }
std::string graph_str(const Parser&, std::int64_t, std::int64_t) { return "g"; }

// Each table knows a single name, so a neighbouring one such as "_c_r_2" or "_g_cond_g0_2" is
// unknown and can be used to make a load fail.
constexpr NameRow<GraphCondFn> kGraphCond[] = {{"_g_cond_g0_1", &graph_cond}};
constexpr NameRow<GraphDaFn> kGraphDa[] = {{"_g_da_g0_4", &graph_da}};
constexpr NameRow<GraphStrFn> kGraphStr[] = {{"_g_sugg_g0_20", &graph_str}};
constexpr NameRow<RegexCondFn> kRegexCond[] = {{"_c_r_1", &regex_cond}};
constexpr NameRow<RegexStrFn> kRegexStr[] = {{"_s_r_1", &regex_str}};
const generated::NameTables kTables{kGraphCond, kGraphDa, kGraphStr, kRegexCond, kRegexStr};

// The reference points into d and lasts until its groups, rules or actions are moved. std::get
// throws if the first paragraph group is not one of regular expressions.
RegexActionData& first_action(RulesData& d) {
  return std::get<RegexGroupData>(d.paragraph_groups[0]).rules[0].actions[0];
}

// One regular-expression rule with a bound condition and suggestion builder, one graph of
// two nodes run by a graph group, and an error and a disambiguation graph action.
RulesData fixture() {
  RulesData d;
  d.paragraph_groups = {RegexGroupData{
      "typo", {{"a(b)?", true, "#1p", "r", 4, {{"_c_r_1", "-", "=_s_r_1", 1, "=_s_r_1", "https://x"}}}}}};
  // The group names its graph by text, and the load looks that name up among d.graphs; the second
  // text is a line id.
  d.sentence_groups = {GraphGroupData{{{"graphe0", "#2s"}}}};
  NodeData root;
  root.values = {{"que", 1}};
  root.morphs = {{":N\u00AC", 1}, {":N", 1}, {"\u00AC:N", 1}, {":A\u00AC>content/", 1}};
  root.jump = 1;
  d.graphs = {{"graphe0", {root, NodeData{}}}};
  // The arguments go by position: start, end, start boundary, end boundary, flag, priority,
  // message, link number. The first action therefore has start 1, end 0, boundaries "<" and ">",
  // priority 4 and link 7. No node of the fixture runs these actions, so the tests reach them by
  // their identifiers.
  d.graph_actions = {
      {"g0__a__b1_a1_1",
       {"#3",
        "imp",
        "_g_cond_g0_1",
        "-",
        "=_g_sugg_g0_20",
        {std::int64_t{1}, std::int64_t{0}, std::string("<"), std::string(">"), true, std::int64_t{4},
         std::string("Le pronom…"), std::int64_t{7}}}},
      {"g0__b__b1_a1_1", {"#4", "", "", "=", "_g_da_g0_4", {}}},
  };
  // Link 0 is there for the error whose link number is missing, link 7 for the one the first graph
  // action names.
  d.links = {{"0", "lien zéro"}, {"7", "https://sept"}};
  d.option_defaults = {{"typo", true}, {"neg", false}};
  d.option_labels = {{"typo", "Signes typographiques", ""}};
  d.option_layout = {{"basic", {{"typo", "apos"}}}};
  d.option_findings = {{"typo", "typographie", "avertissement"},
                       {"neg", "style", "suggestion"},
                       {"", "typographie", "avertissement"},
                       {"neg", "style", "avertissement"}};  // a later option wins
  return d;
}

// Goes through real bytes, so each test covers the decoder as well as the binding.
std::expected<Rules, std::string> load(const RulesData& d) { return Rules::decode(encode(d), kTables); }

// A change to the fixture and the message of the load it breaks.
struct FaultCase {
  const char* what;
  std::function<void(RulesData&)> change;
  std::string message;
};

// Every case starts from a new fixture, so changes do not add up, and the message is compared
// whole. A case with two faults thus shows which one the load meets first.
void expect_load_fails(std::span<const FaultCase> cases) {
  for (const auto& c : cases) {
    RulesData d = fixture();
    c.change(d);
    const auto rules = load(d);
    ASSERT_FALSE(rules) << c.what;
    EXPECT_EQ(rules.error(), c.message) << c.what;
  }
}

// Conditions are bound by their bare names. Suggestions and messages of errors are bound when they
// start with "=", which is not part of the name: "=_s_r_1" gives the function listed as "_s_r_1".
TEST(RulesTest, BindsKnownNames) {
  const auto rules = load(fixture());
  ASSERT_TRUE(rules) << rules.error();
  const auto& rule = std::get<RegexGroup>(rules->paragraph_groups[0]).rules[0];
  EXPECT_EQ(rule.pattern->source(), "a(b)?");
  EXPECT_EQ(rule.option, "typo");
  EXPECT_TRUE(rule.case_insensitive);
  const RegexAction& a = rule.actions[0];
  EXPECT_EQ(a.cond, &regex_cond);
  EXPECT_EQ(a.kind, RegexActionKind::Error);
  EXPECT_EQ(std::get<RegexStrFn>(a.what), &regex_str);
  EXPECT_EQ(std::get<RegexStrFn>(a.message), &regex_str);
  EXPECT_EQ(a.group, 1u);
  EXPECT_EQ(a.url, "https://x");

  const GraphRule& e = *rules->graph_action("g0__a__b1_a1_1");
  EXPECT_EQ(e.cond, &graph_cond);
  EXPECT_EQ(std::get<GraphStrFn>(e.what), &graph_str);
  // A message without "=" stays a text, while the suggestion of the same action became a function.
  EXPECT_EQ(std::get<std::string_view>(e.message), "Le pronom…");
  EXPECT_EQ(e.url, "https://sept");
  EXPECT_EQ(e.start, 1);
  EXPECT_EQ(e.end, 0);
  EXPECT_EQ(e.start_boundary, U'<');
  EXPECT_EQ(e.end_boundary, U'>');
  EXPECT_TRUE(e.flag);
  EXPECT_EQ(e.priority, 4);
  EXPECT_EQ(e.option, "imp");
  // The kind "=" makes this a disambiguation, whose function is named without a leading "=".
  EXPECT_EQ(std::get<GraphDaFn>(rules->graph_actions().at("g0__b__b1_a1_1").what), &graph_da);
}

// An error names its link by a number; only the text that is that number's decimal writing
// is its link, and a number given twice keeps its later address.
TEST(RulesTest, AnErrorLinksTheTextOfItsNumber) {
  struct Case {
    std::vector<LinkData> links;
    std::string_view url;  // of the error whose link number is 7
  };
  // The text is compared, not its value: "07", "+7" and "7.0" all read as seven and none is link
  // 7, and "70" does not count as a longer form of it. A number too large for 64 bits is passed
  // over and does not stop the load. An error without a matching link gets an empty address.
  const Case cases[] = {
      {{{"7", "sept"}}, "sept"},
      {{{"07", "zéro sept"}, {"+7", "plus sept"}, {"7 ", "sept espace"}, {"7.0", "sept point"}}, ""},
      {{{"7", "avant"}, {"70", "soixante-dix"}, {"7", "après"}}, "après"},
      {{{"99999999999999999999", "trop grand"}, {"-7", "moins sept"}}, ""},
  };
  for (const Case& c : cases) {
    RulesData d = fixture();
    d.links = c.links;
    const auto rules = load(d);
    ASSERT_TRUE(rules) << rules.error();
    EXPECT_EQ(rules->graph_action("g0__a__b1_a1_1")->url, c.url) << c.links.front().number;
  }
}

// The message gives the name as the tables would list it, without the "=" of the rule base. A
// disambiguation function has a message of its own, so the two kinds of fault can be told apart.
TEST(RulesTest, UnknownNamesStopTheLoad) {
  const FaultCase cases[] = {
      {"regex condition", [](RulesData& d) { first_action(d).cond = "_c_r_2"; }, "fonction inconnue _c_r_2"},
      {"regex suggestion", [](RulesData& d) { first_action(d).what = "=_s_r_2"; }, "fonction inconnue _s_r_2"},
      {"regex message", [](RulesData& d) { first_action(d).message = "=_s_x"; }, "fonction inconnue _s_x"},
      {"graph condition", [](RulesData& d) { d.graph_actions[0].rule.cond = "_g_cond_g0_2"; },
       "fonction inconnue _g_cond_g0_2"},
      {"graph suggestion", [](RulesData& d) { d.graph_actions[0].rule.what = "=_g_sugg_g0_2"; },
       "fonction inconnue _g_sugg_g0_2"},
      {"graph message", [](RulesData& d) { d.graph_actions[0].rule.args[6] = std::string("=_g_msg"); },
       "fonction inconnue _g_msg"},
      {"disambiguation", [](RulesData& d) { d.graph_actions[1].rule.what = "_g_da_g0_5"; },
       "fonction de désambiguïsation inconnue _g_da_g0_5"},
      {"graph actions come first",
       [](RulesData& d) {
         // Both faults are in the data, and only the graph action's is reported: graph actions are
         // bound before the regular-expression groups, and the first unknown name ends the load.
         first_action(d).cond = "_c_r_2";
         d.graph_actions[1].rule.what = "_g_da_g0_5";
       },
       "fonction de désambiguïsation inconnue _g_da_g0_5"},
  };
  expect_load_fails(cases);
}

// Whether "what" is a function depends on the kind and the leading "=" together. Under "-" a text
// with "=" is bound and one without is kept; under "=" the bare name is bound; under ">" nothing
// in "what" is bound, even with "=".
TEST(RulesTest, NamesBindOnlyWhereTheirKindSaysSo) {
  RulesData d = fixture();
  first_action(d).kind = ">";          // a guard keeps "=…" as a text
  d.graph_actions[1].rule.kind = "-";  // an error keeps a name without "=" as a text
  d.graph_actions[1].rule.what = "_g_da_g0_4";
  const auto rules = load(d);
  ASSERT_TRUE(rules) << rules.error();
  const RegexAction& a = std::get<RegexGroup>(rules->paragraph_groups[0]).rules[0].actions[0];
  EXPECT_EQ(std::get<std::string_view>(a.what), "=_s_r_1");
  EXPECT_EQ(std::get<RegexStrFn>(a.message), &regex_str);  // messages bind under every kind
  EXPECT_EQ(std::get<std::string_view>(rules->graph_actions().at("g0__b__b1_a1_1").what), "_g_da_g0_4");
}

// Missing or odd values fall back to defaults and do not stop the load: a negative group becomes
// 0, an empty kind None, an empty boundary a space, and a boolean given as a priority counts as 0
// or 1.
TEST(RulesTest, ReadsFieldsAsTheLoaderSays) {
  RulesData d = fixture();
  first_action(d).group = -1;
  first_action(d).kind = "";
  auto& args = d.graph_actions[0].rule.args;
  // Drops positions 6 and 7. The message then reads as an empty text and the link number as 0,
  // which is why the address expected below is that of link 0.
  args.resize(6);  // no message, no link number
  args[2] = std::string();
  args[5] = true;  // a boolean read as a number
  d.graph_actions[1].rule.kind = "/x";
  // A single argument sets the start; the end, being absent, stays 0.
  d.graph_actions[1].rule.args = {std::int64_t{-1}};
  d.option_defaults.push_back({"typo", false});  // a later key wins
  const auto rules = load(d);
  ASSERT_TRUE(rules) << rules.error();
  const RegexAction& a = std::get<RegexGroup>(rules->paragraph_groups[0]).rules[0].actions[0];
  EXPECT_EQ(a.group, 0u);
  EXPECT_EQ(a.kind, RegexActionKind::None);
  const GraphRule& e = rules->graph_actions().at("g0__a__b1_a1_1");
  EXPECT_EQ(std::get<std::string_view>(e.message), "");
  EXPECT_EQ(e.url, "lien zéro");
  EXPECT_EQ(e.start_boundary, U' ');
  EXPECT_EQ(e.priority, 1);
  const GraphRule& tag = rules->graph_actions().at("g0__b__b1_a1_1");
  EXPECT_EQ(tag.kind, GraphActionKind::Tag);
  EXPECT_EQ(tag.start, -1);
  EXPECT_EQ(tag.end, 0);
  // An action that is not an error has no message at all, unlike the error above, whose missing
  // message is an empty text.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(tag.message));
  EXPECT_FALSE(rules->option_defaults.at("typo"));
  EXPECT_FALSE(rules->option_defaults.at("neg"));
  EXPECT_EQ(rules->option_labels.at("typo").label, "Signes typographiques");
  ASSERT_EQ(rules->option_layout.size(), 1u);
  EXPECT_EQ(rules->option_layout[0].rows[0], (std::vector<std::string_view>{"typo", "apos"}));
}

// Each option's findings as the image declares them; the errors of the rules without an
// option (kNoOptionType) are those the image declares for "", and an error type it does not
// declare is a grammar error.
TEST(RulesTest, TellsTheFindingsOfEachErrorType) {
  const auto rules = load(fixture());
  ASSERT_TRUE(rules) << rules.error();
  // "neg" is declared first as a suggestion and later as a warning, and the later row is kept. The
  // row declared for "" is reached through kNoOptionType alone: asking for "" itself gives the
  // default, grammar error. Error types are compared exactly, so another case or a trailing space
  // also gives the default.
  const struct {
    std::string_view error_type;
    FindingKind kind;
  } cases[] = {
      {"typo", {FindingCategory::Typography, FindingSeverity::Warning}},
      {"neg", {FindingCategory::Style, FindingSeverity::Warning}},
      {kNoOptionType, {FindingCategory::Typography, FindingSeverity::Warning}},
      {"conf", {FindingCategory::Grammar, FindingSeverity::Error}},
      {"", {FindingCategory::Grammar, FindingSeverity::Error}},  // no error type is empty
      {"Typo", {FindingCategory::Grammar, FindingSeverity::Error}},
      {"typo ", {FindingCategory::Grammar, FindingSeverity::Error}},
  };
  for (const auto& c : cases) EXPECT_EQ(rules->finding_kind(c.error_type), c.kind) << c.error_type;
}

// The message shows both words of the row, whichever of them is unknown, and then its option,
// which is empty for the rules without one. Words are matched with their case: "Erreur" is
// refused.
TEST(RulesTest, RefusesAnUnknownFinding) {
  const FaultCase cases[] = {
      {"category", [](RulesData& d) { d.option_findings[0].category = "orthographe"; },
       "règles binaires invalides: constat « orthographe avertissement » de l’option « typo »"},
      {"severity", [](RulesData& d) { d.option_findings[2].severity = "Erreur"; },
       "règles binaires invalides: constat « typographie Erreur » de l’option «  »"},
  };
  expect_load_fails(cases);
}

TEST(RulesTest, BuildsGraphNodes) {
  const auto rules = load(fixture());
  ASSERT_TRUE(rules) << rules.error();
  const Graph* g = rules->graph("graphe0");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(rules->graph("graphe9"), nullptr);
  ASSERT_EQ(g->size(), 2u);
  const GraphNode& root = g->node(0);
  EXPECT_EQ(g->find(root.values, "que"), 1u);
  // A look-up takes whole texts, so the beginning of a known value finds nothing.
  EXPECT_EQ(g->find(root.values, "qu"), std::nullopt);
  EXPECT_EQ(root.jump, 1u);
  const auto morphs = g->arcs(root.morphs);
  struct Split {
    std::string_view text;
    std::optional<std::string_view> exclusion;
  };
  const Split expected[] = {{":N", ""}, {":N", std::nullopt}, {"", ":N"}, {":A", ">content/"}};
  ASSERT_EQ(morphs.size(), std::size(expected));
  for (std::size_t i = 0; i < morphs.size(); ++i) {
    EXPECT_EQ(morphs[i].text, expected[i].text) << i;
    EXPECT_EQ(morphs[i].exclusion, expected[i].exclusion) << i;
  }
}

// A target is an index into the nodes of its own graph, so with two nodes only 0 and 1 are
// accepted. Arc targets and jumps are both checked, as is the name of each graph that a group
// runs, so that a bad reference is found at load and not while a text is parsed.
TEST(RulesTest, BrokenGraphsStopTheLoad) {
  const FaultCase cases[] = {
      {"value target", [](RulesData& d) { d.graphs[0].nodes[0].values[0].target = 2; },
       "règles binaires invalides: nœud cible 2 hors du graphe graphe0 (2 nœuds)"},
      {"jump target", [](RulesData& d) { d.graphs[0].nodes[1].jump = 7; },
       "règles binaires invalides: nœud cible 7 hors du graphe graphe0 (2 nœuds)"},
      {"unknown graph", [](RulesData& d) { std::get<GraphGroupData>(d.sentence_groups[0]).graphs[0].first = "ocr"; },
       "règles binaires invalides: graphe inconnu ocr"},
  };
  expect_load_fails(cases);
}

TEST(RulesTest, DecodingErrorsAreNamed) {
  const std::vector<std::uint8_t> image = encode(fixture());
  for (std::size_t n = 0; n < image.size(); ++n) {
    // Starts at n = 0, an empty image, and tries every shorter length, so no cut may pass for a
    // complete rule base or give another message.
    const auto rules = Rules::decode(std::span(image).first(n), kTables);
    ASSERT_FALSE(rules) << n;
    EXPECT_EQ(rules.error(), "règles binaires invalides: fin inattendue des données") << n;
  }
  std::vector<std::uint8_t> longer = image;
  longer.insert(longer.end(), {0xFF, 0x02, 0xC3});  // bytes after the layout are not read
  EXPECT_TRUE(Rules::decode(longer, kTables));
}

// Offset of the first rule's case_insensitive byte, found by writing the image up to it.
std::size_t case_insensitive_offset(const RulesData& d) {
  // Follows the layout up to the first rule's pattern, after which the boolean comes. The second
  // value written, 0, is the variant of a regular-expression group, so the first paragraph group
  // of d must be one.
  const auto& group = std::get<RegexGroupData>(d.paragraph_groups[0]);
  ImageWriter w;
  w.u64(d.paragraph_groups.size());
  w.u64(0);
  w.text(group.option);
  w.u64(group.rules.size());
  w.text(group.rules[0].pattern);
  return w.bytes.size();
}

TEST(RulesTest, InvalidBytesStopTheLoadBeforeAnyBinding) {
  // This image has two faults, the name and later a broken byte. Getting the message of the byte
  // shows that the whole layout is decoded before a name is looked up.
  RulesData unknown = fixture();
  first_action(unknown).cond = "_c_absent";  // would be reported if decoding went on
  std::vector<std::uint8_t> bad_bool = encode(unknown);
  bad_bool[case_insensitive_offset(unknown)] = 0x02;
  RulesData bad_arg = unknown;
  bad_arg.graph_actions[1].rule.args = {true};
  std::vector<std::uint8_t> bad_arg_bytes = encode(bad_arg);
  // The last action's one argument (variant 1, then true) comes right before the tables.
  RulesData tables_only;
  tables_only.links = bad_arg.links;
  tables_only.option_defaults = bad_arg.option_defaults;
  tables_only.option_labels = bad_arg.option_labels;
  tables_only.option_layout = bad_arg.option_layout;
  tables_only.option_findings = bad_arg.option_findings;
  // Encoding the tables alone gives their length plus one byte for each of the four empty fields
  // before them. Counted from the end of the real image, the argument's value is then at tail + 1
  // and its variant at tail + 2.
  const std::size_t tail = encode(tables_only).size() - 4;  // without its four empty fields
  // Guards the computed offset: if a table is added and not copied above, the byte found here is
  // most likely another one, and the test stops before it changes the wrong place.
  ASSERT_EQ(bad_arg_bytes[bad_arg_bytes.size() - tail - 2], 0x01);
  bad_arg_bytes[bad_arg_bytes.size() - tail - 2] = 0x04;
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::string message;
  };
  const Case cases[] = {
      {"02 for a boolean", bad_bool, "règles binaires invalides: booléen invalide"},
      {"argument variant 4", bad_arg_bytes, "règles binaires invalides: variante inconnue"},
      {"group variant 2", {0x01, 0x02}, "règles binaires invalides: variante inconnue"},
      {"a 6-byte 32-bit varint",
       {0x01, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00},
       "règles binaires invalides: entier variable trop long"},
  };
  // The last case is refused for its length alone: five continuation bytes followed by 0x00 would
  // have the value 0.
  for (const auto& c : cases) {
    const auto rules = Rules::decode(c.bytes, kTables);
    ASSERT_FALSE(rules) << c.what;
    EXPECT_EQ(rules.error(), c.message) << c.what;
  }
}

TEST(RulesTest, BuildsEveryArcKind) {
  RulesData d = fixture();
  NodeData& n = d.graphs[0].nodes[1];
  n.values = {{"b", 0}, {"a", 1}, {"b", 1}};  // unsorted, "b" twice: the later one stays
  n.regex_values = {{"^a", std::nullopt, 0}, {"b", std::string(), 1}};
  n.lemmas = {{"être", 0}};
  n.phonetic = {{"tard!", 1}};
  n.regex_morphs = {{":[NA].*:[me]:s", ":(?:G|V0)", 0}};
  n.multi_token_morphs = {{":LW", std::nullopt, 1}};
  n.tags = {{"_Tit_", 1}};
  n.token_types = {{"NUM", 0}, {"WORD", 1}};
  n.rule_arcs = {{"#1768", 0}};
  n.action_ids = {"g0__a__b1_a1_1", "g0__b__b1_a1_1"};
  const auto rules = load(d);
  ASSERT_TRUE(rules) << rules.error();
  const Graph& g = *rules->graph("graphe0");
  // A node holds slices that only its graph can turn into arcs. Values, lemmas and tags are maps,
  // searched with find; the other kinds are plain lists that keep their order and are read with
  // arcs.
  const GraphNode& node = g.node(1);
  const auto values = g.arcs(node.values.arcs);
  // Three values were given and two remain, sorted: "a" with target 1, then "b" with the target of
  // its later entry, 1 and not 0.
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].text, "a");
  EXPECT_EQ(g.find(node.values, "a"), 1u);
  EXPECT_EQ(g.find(node.values, "b"), 1u);
  const auto regex_values = g.arcs(node.regex_values);
  ASSERT_EQ(regex_values.size(), 2u);
  EXPECT_EQ(regex_values[0].pattern->source(), "^a");
  // No exclusion is a null pointer, so it must be tested before it is used; an empty one is a real
  // pattern whose source is "".
  EXPECT_FALSE(regex_values[0].exclusion);
  ASSERT_TRUE(regex_values[1].exclusion);  // an empty exclusion is still one
  EXPECT_EQ(regex_values[1].exclusion->source(), "");
  EXPECT_EQ(g.find(node.lemmas, "être"), 0u);
  EXPECT_EQ(g.arcs(node.phonetic)[0].text, "tard!");
  EXPECT_EQ(g.arcs(node.regex_morphs)[0].exclusion->source(), ":(?:G|V0)");
  EXPECT_EQ(g.arcs(node.multi_token_morphs)[0].pattern->source(), ":LW");
  EXPECT_EQ(g.find(node.tags, "_Tit_"), 1u);
  EXPECT_EQ(g.arcs(node.token_types)[1].text, "WORD");
  EXPECT_FALSE(node.jump);
  EXPECT_EQ(g.arcs(node.rule_arcs)[0].text, "#1768");
  ASSERT_EQ(g.arcs(node.action_ids).size(), 2u);
  EXPECT_EQ(g.arcs(node.action_ids)[1], "g0__b__b1_a1_1");
  EXPECT_TRUE(node.morphs.empty());
}

// A node with many values is searched through its index: every text is found with the
// target the sorted map keeps, and near misses are not found.
TEST(RulesTest, ManyValuesAreFoundThroughTheIndex) {
  RulesData d = fixture();
  NodeData& n = d.graphs[0].nodes[1];
  n.values.clear();
  // Three times the constant, to be well past the size from which a map gets an index; a mask
  // other than 0 is the sign that it has one.
  const std::uint32_t count = 3 * Graph::kIndexedArcs;
  for (std::uint32_t i = 0; i < count; ++i) n.values.push_back({"mot" + std::to_string(i), i % 2});
  n.values.push_back({"", 1});
  // "mot7" first got the target 7 % 2 = 1, so the 0 given here tells the later entry from the
  // earlier one.
  n.values.push_back({"mot7", 0});  // given twice: the later target stays
  n.values.push_back({"é", 0});
  const auto rules = load(d);
  ASSERT_TRUE(rules) << rules.error();
  const Graph& g = *rules->graph("graphe0");
  const ArcMap values = g.node(1).values;
  ASSERT_NE(values.mask, 0u);
  // The count numbered words, "" and "é"; the second "mot7" replaces the first and adds nothing.
  EXPECT_EQ(g.arcs(values.arcs).size(), count + 2);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::string text = "mot" + std::to_string(i);
    EXPECT_EQ(g.find(values, text), i == 7 ? 0u : i % 2) << text;
  }
  struct Case {
    std::string text;
    std::optional<std::uint32_t> target;
  };
  // The texts not found are chosen close to real ones: a shorter text, an added space, another
  // case, "e" for "é", and the first number past the last word.
  const Case cases[] = {
      {"", 1u},
      {"é", 0u},
      {"e", std::nullopt},
      {"mot", std::nullopt},
      {"mot1 ", std::nullopt},
      {"Mot1", std::nullopt},
      {"mot" + std::to_string(count), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(g.find(values, c.text), c.target) << "«" << c.text << "»";
  // A small map has no index and is searched in its sorted arcs.
  EXPECT_EQ(g.node(0).values.mask, 0u);
  EXPECT_EQ(g.find(g.node(0).values, "que"), 1u);
}

TEST(RulesTest, DecodedRulesOwnTheirTexts) {
  std::vector<std::uint8_t> image = encode(fixture());
  const auto rules = Rules::decode(image, kTables);
  ASSERT_TRUE(rules);
  // Overwrites the bytes that were decoded. Had the rule base kept views into the caller's buffer,
  // the texts read below would now be zeros.
  std::fill(image.begin(), image.end(), 0);
  EXPECT_EQ(std::get<RegexGroup>(rules->paragraph_groups[0]).rules[0].rule_id, "r");
  const Graph& g = *rules->graph("graphe0");
  EXPECT_EQ(g.find(g.node(0).values, "que"), 1u);
}

TEST(RulesTest, EmptyValuesTakeOneByteEach) {
  ImageWriter w;
  w.node(NodeData{});
  EXPECT_EQ(w.bytes, std::vector<std::uint8_t>(12, 0x00));  // eleven empty sequences, an absent jump
  const std::vector<std::uint8_t> empty(9, 0x00);           // the image's nine fields
  EXPECT_EQ(encode(RulesData{}), empty);
  const auto rules = Rules::decode(empty, kTables);
  ASSERT_TRUE(rules);
  EXPECT_TRUE(rules->paragraph_groups.empty() && rules->graph_names().empty() && rules->option_defaults.empty());
}

// Both rule bases stay alive during the comparison, so different addresses do mean different
// compiled patterns. The last check shows that asking twice gives the same object, not a new
// compilation.
TEST(RulesTest, TwoLoadsShareNoCompiledPattern) {
  const auto a = load(fixture());
  const auto b = load(fixture());
  ASSERT_TRUE(a && b);
  const Pat& pa = *std::get<RegexGroup>(a->paragraph_groups[0]).rules[0].pattern;
  const Pat& pb = *std::get<RegexGroup>(b->paragraph_groups[0]).rules[0].pattern;
  EXPECT_NE(&pa.compiled(), &pb.compiled());
  EXPECT_EQ(&pa.compiled(), &pa.compiled());
}

// ":V" is put in five places: a rule, a value pattern, an exclusion, a morph pattern and a second
// graph. All must share one Pat, whatever role the text plays. ":N" does the same as an exclusion
// and as a multi-token pattern.
TEST(RulesTest, OneTextIsOnePatternWhereverTheRuleBaseHoldsIt) {
  RulesData d = fixture();
  d.sentence_groups.push_back(RegexGroupData{"", {{":V", false, "#5s", "s", 0, {}}}});
  NodeData& n = d.graphs[0].nodes[1];
  n.regex_values = {{":V", std::nullopt, 0}, {"^a", ":V", 1}};
  n.regex_morphs = {{":V", ":N", 0}};
  n.multi_token_morphs = {{":N", std::nullopt, 1}};
  // n points into the first graph and is not used after this line, since adding a graph may move
  // those already there.
  d.graphs.push_back({"graphe1", {NodeData{}}});
  d.graphs[1].nodes[0].regex_morphs = {{":V", std::nullopt, 0}};
  const auto rules = load(d);
  ASSERT_TRUE(rules) << rules.error();
  const Graph& g0 = *rules->graph("graphe0");
  const Graph& g1 = *rules->graph("graphe1");
  const GraphNode& node = g0.node(1);
  const Pat* verb = std::get<RegexGroup>(rules->sentence_groups[1]).rules[0].pattern;
  ASSERT_EQ(verb->source(), ":V");
  const Pat* same[] = {g0.arcs(node.regex_values)[0].pattern, g0.arcs(node.regex_values)[1].exclusion,
                       g0.arcs(node.regex_morphs)[0].pattern, g1.arcs(g1.node(0).regex_morphs)[0].pattern};
  // Compares addresses: equal sources would also hold for separate copies of the pattern.
  for (const Pat* p : same) EXPECT_EQ(p, verb);
  const Pat* noun = g0.arcs(node.regex_morphs)[0].exclusion;
  EXPECT_EQ(noun->source(), ":N");
  EXPECT_EQ(g0.arcs(node.multi_token_morphs)[0].pattern, noun);
  EXPECT_NE(noun, verb);
  EXPECT_NE(g0.arcs(node.regex_values)[1].pattern, verb);
}

TEST(RulesTest, TheBuiltinFixtureLoadsAgainstItsOwnTables) {
  const Rules rules = load_builtin_rules();
  EXPECT_EQ(rules.paragraph_groups.size(), 4u);
  ASSERT_NE(rules.graph("graphe0"), nullptr);
  // at() throws when the identifier is absent, so a missing action fails the test and is not taken
  // for one without a condition.
  EXPECT_NE(rules.graph_actions().at("g0__conf_ça__b1_a1_1").cond, nullptr);
  EXPECT_TRUE(rules.option_defaults.at("typo"));
}

// The embedded image is the one the rule compiler wrote with the generated functions:
// Rules::load binds every name it holds (an unknown one would stop the program).
TEST(RulesTest, TheEmbeddedImageIsTheCompiledRuleSet) {
  const Rules rules = Rules::load();
  for (const char* graph : {"graphe0", "graphe1", "ocr", "graphe2", "intergraphe23a", "intergraphe23b", "graphe3",
                            "prégraphe_gv1", "verbes1", "verbes2"}) {
    EXPECT_NE(rules.graph(graph), nullptr) << graph;
  }
  // Rules::load puts off the decoding of actions, and graph_actions() asks for all of them. This
  // loop is thus where an unknown name in an action would stop the program.
  for (const auto& [id, action] : rules.graph_actions()) {
    if (action.kind == GraphActionKind::Disambiguate) {
      EXPECT_TRUE(std::holds_alternative<GraphDaFn>(action.what)) << id;
    }
  }
  EXPECT_FALSE(generated::GRAPHCOND_FNS.empty());
  EXPECT_FALSE(generated::REGEXCOND_FNS.empty());
}

// Rules::load takes the texts of the embedded image unchecked: decoded with every text
// checked, it must give the same rule base.
TEST(RulesTest, TheEmbeddedImageHoldsValidTexts) {
  const auto checked = Rules::decode(rules_data::image());
  ASSERT_TRUE(checked) << checked.error();
  const Rules loaded = Rules::load();
  // Graph names are compared one by one, actions and labels only by number; the tests that follow
  // compare the contents.
  EXPECT_EQ(checked->graph_names(), loaded.graph_names());
  EXPECT_EQ(checked->graph_actions().size(), loaded.graph_actions().size());
  EXPECT_EQ(checked->option_labels.size(), loaded.option_labels.size());
}

// Rules::load takes the groups that the rule compiler wrote as tables: every group, rule and
// action is the one the decoding of the embedded image gives, field for field, and its
// functions the ones the decoding binds.
TEST(RulesTest, TheLaidOutGroupsAreTheGroupsOfTheImage) {
  const auto decoded = Rules::decode(rules_data::image());
  ASSERT_TRUE(decoded) << decoded.error();
  const Rules loaded = Rules::load();
  // Tuples let a single comparison cover all the fields. Functions are compared by address and
  // texts by content.
  const auto action = [](const RegexAction& a) {
    return std::tuple(a.cond, a.kind, a.what, a.group, a.message, a.url);
  };
  // The pattern is compared by its source because two loads do not share patterns, so the pointers
  // differ even when the rules are equal.
  const auto rule = [](const RegexRule& r) {
    return std::tuple(r.pattern->source(), r.line_id, r.rule_id, r.option, r.priority, r.case_insensitive);
  };
  std::size_t actions = 0;
  for (const auto& [want, got] : {std::pair(decoded->paragraph_groups, loaded.paragraph_groups),
                                  {decoded->sentence_groups, loaded.sentence_groups}}) {
    ASSERT_FALSE(want.empty());
    ASSERT_EQ(want.size(), got.size());
    for (std::size_t g = 0; g < want.size(); ++g) {
      // Must come before the std::get calls below, which throw when the two groups are of
      // different kinds.
      ASSERT_EQ(want[g].index(), got[g].index()) << g;
      if (const auto* graphs = std::get_if<GraphGroup>(&want[g])) {
        EXPECT_TRUE(std::ranges::equal(graphs->graphs, std::get<GraphGroup>(got[g]).graphs)) << g;
        continue;
      }
      const RegexGroup& x = std::get<RegexGroup>(want[g]);
      const RegexGroup& y = std::get<RegexGroup>(got[g]);
      EXPECT_EQ(x.option, y.option) << g;
      ASSERT_EQ(x.rules.size(), y.rules.size()) << x.option;
      for (std::size_t r = 0; r < x.rules.size(); ++r) {
        const RegexRule& a = x.rules[r];
        const RegexRule& b = y.rules[r];
        EXPECT_EQ(rule(a), rule(b)) << a.rule_id;
        ASSERT_EQ(a.actions.size(), b.actions.size()) << a.rule_id;
        for (std::size_t i = 0; i < a.actions.size(); ++i)
          EXPECT_EQ(action(a.actions[i]), action(b.actions[i])) << a.rule_id;
        actions += a.actions.size();
      }
    }
  }
  // Keeps the test from passing on a rule base that holds next to nothing; the same goes for the
  // count of compared actions further down.
  EXPECT_GT(actions, 100u);
  // One pattern per text, as the decoding interns them.
  std::unordered_map<std::string_view, const Pat*> pats;
  // try_emplace stores the first pattern seen for a text and gives that same one back at every
  // later occurrence, so a second Pat with an equal source fails the comparison.
  for (const auto* groups : {&loaded.paragraph_groups, &loaded.sentence_groups}) {
    for (const RuleGroup& group : *groups) {
      if (const auto* g = std::get_if<RegexGroup>(&group)) {
        for (const RegexRule& r : g->rules)
          EXPECT_EQ(pats.try_emplace(r.pattern->source(), r.pattern).first->second, r.pattern);
      }
    }
  }
}

// Rules::load steps over the graphs' nodes and decodes each graph by its first look-up: every
// graph decodes as the whole decoding gives it, arc for arc, with the same actions bound.
TEST(RulesTest, AGraphDecodedOnFirstUseIsTheGraphOfTheWholeDecoding) {
  const auto whole = Rules::decode(rules_data::image());
  ASSERT_TRUE(whole) << whole.error();
  const Rules loaded = Rules::load();
  ASSERT_EQ(loaded.graph_names(), whole->graph_names());
  for (const std::string_view name : whole->graph_names()) {
    const Graph& a = *whole->graph(name);
    const Graph& b = *loaded.graph(name);
    ASSERT_EQ(a.size(), b.size()) << name;
    for (std::size_t n = 0; n < a.size(); ++n) {
      const GraphNode& x = a.node(n);
      const GraphNode& y = b.node(n);
      // Turns a slice into pairs of text and target, since slices of two graphs can be compared
      // only through the arcs they stand for.
      const auto texts = [](const Graph& g, auto slice) {
        std::vector<std::pair<std::string_view, std::uint32_t>> out;
        for (const auto& arc : g.arcs(slice)) out.emplace_back(arc.text, arc.target);
        return out;
      };
      // A large map is read where the graph index lays it out: it finds every arc of the
      // decoded map and no other text.
      for (const auto& [whole_map, loaded_map] :
           {std::pair(x.values, y.values), {x.lemmas, y.lemmas}, {x.tags, y.tags}}) {
        // Equal sizes, together with every decoded arc being found, leave no room for an extra
        // text in the loaded map. The look-up with "\x01" added checks that a longer text is not
        // taken for a known one.
        ASSERT_EQ(whole_map.size(), loaded_map.size()) << name << " " << n;
        for (const grammar::TextArc& arc : a.arcs(whole_map.arcs)) {
          ASSERT_EQ(Graph::find(loaded_map, arc.text), arc.target) << name << " " << n << " " << arc.text;
          ASSERT_EQ(Graph::find(loaded_map, std::string(arc.text) + "\x01"), std::nullopt) << name << " " << n;
        }
      }
      ASSERT_EQ(texts(a, x.morphs), texts(b, y.morphs)) << name << " " << n;
      ASSERT_EQ(texts(a, x.rule_arcs), texts(b, y.rule_arcs)) << name << " " << n;
      // Of the arcs with patterns only the number is compared here.
      ASSERT_EQ(x.regex_values.count, y.regex_values.count) << name << " " << n;
      ASSERT_EQ(x.multi_token_morphs.count, y.multi_token_morphs.count) << name << " " << n;
      ASSERT_EQ(x.jump, y.jump) << name << " " << n;
      const auto ids = a.arcs(x.action_ids);
      ASSERT_TRUE(std::ranges::equal(ids, b.arcs(y.action_ids))) << name << " " << n;
      for (std::size_t i = 0; i < ids.size(); ++i) {
        const GraphRule* bound = Graph::actions(y)[i];
        // The action held by the node and the one found by identifier must be the same object, not
        // two equal copies. An identifier without an action gives null both ways, and must do so
        // in the whole decoding too.
        ASSERT_EQ(bound, loaded.graph_action(ids[i])) << name << " " << ids[i];
        EXPECT_EQ(bound == nullptr, Graph::actions(x)[i] == nullptr) << name << " " << ids[i];
      }
    }
  }
}

// A deferred load decodes each action by the first node that runs it, found by its identifier
// in the graph index: before anything asks for every action, each is the action of the whole
// decoding, field for field, and its names bound.
TEST(RulesTest, AnActionDecodedByItsFirstNodeIsTheActionOfTheWholeDecoding) {
  const auto whole = Rules::decode(rules_data::image());
  ASSERT_TRUE(whole) << whole.error();
  const Rules loaded = Rules::load();
  std::size_t compared = 0;
  for (const std::string_view name : whole->graph_names()) {
    const Graph& a = *whole->graph(name);
    const Graph& b = *loaded.graph(name);
    for (std::size_t n = 0; n < a.size(); ++n) {
      const auto expected = Graph::actions(a.node(n));
      // Asking the node for its actions is what decodes them here, so nothing before this point
      // may call graph_actions() on the loaded rules.
      const auto got = Graph::actions(b.node(n));
      ASSERT_EQ(expected.size(), got.size()) << name << " " << n;
      for (std::size_t i = 0; i < got.size(); ++i) {
        ASSERT_EQ(expected[i] == nullptr, got[i] == nullptr) << name << " " << n;
        if (got[i] == nullptr) continue;
        const GraphRule& x = *expected[i];
        const GraphRule& y = *got[i];
        const auto fields = [](const GraphRule& r) {
          return std::tuple(r.line_id, r.option, r.url, r.cond, r.cond_key, r.da_key, r.start, r.end, r.kind,
                            r.start_boundary, r.end_boundary, r.priority, r.flag);
        };
        EXPECT_EQ(fields(x), fields(y)) << x.line_id;
        EXPECT_EQ(x.what, y.what) << x.line_id;
        EXPECT_EQ(x.message, y.message) << x.line_id;
        // An action counts once for each node that runs it, so this can exceed the number of
        // different actions.
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 1000u);
  // Comes last on purpose: it asks for every action and would otherwise hide whether the nodes
  // decode their own.
  EXPECT_EQ(loaded.graph_actions().size(), whole->graph_actions().size());
}

// Threads that reach the same nodes first together see each node decoded once: the same
// node, its actions bound, whichever thread decoded it.
TEST(RulesTest, NodesReachedByManyThreadsAtOnceAreDecodedOnce) {
  const Rules loaded = Rules::load();
  std::vector<const Graph*> graphs;
  std::size_t nodes = 0;
  for (const std::string_view name : loaded.graph_names()) {
    graphs.push_back(loaded.graph(name));
    nodes += graphs.back()->size();
  }
  constexpr std::size_t kThreads = 4;
  // Sized before the threads start. Each thread writes only its own row, so the rows need no lock,
  // and they are read after the joins.
  std::vector<std::vector<const GraphNode*>> seen(kThreads, std::vector<const GraphNode*>(nodes));
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop changes it while the threads run.
    threads.emplace_back([&, t] {
      std::size_t base = 0;
      for (const Graph* g : graphs) {
        for (std::size_t i = 0; i < g->size(); ++i) {
          // Going from both ends makes threads meet on different nodes. The result is stored under
          // the node's own index, not the order of the visit, so the rows can still be compared.
          const std::size_t n = t % 2 == 0 ? i : g->size() - 1 - i;  // half of them from the end
          seen[t][base + n] = &g->node(n);
        }
        base += g->size();
      }
    });
  }
  // Joined before the first ASSERT: leaving the test with a thread still joinable would end the
  // program.
  for (std::thread& t : threads) t.join();
  std::size_t base = 0;
  for (const Graph* g : graphs) {
    for (std::size_t n = 0; n < g->size(); ++n) {
      const GraphNode& node = g->node(n);
      ASSERT_EQ(Graph::actions(node).size(), node.action_ids.count) << n;
      // Bound with the node, though nothing asked for every action.
      for (const GraphRule* rule : Graph::actions(node)) {
        if (rule == nullptr) continue;
        // A condition's key and its function go together: a key without a function would mean that
        // the node was published before its names were bound.
        EXPECT_EQ(rule->cond_key.empty(), rule->cond == nullptr) << rule->line_id;
        if (rule->kind == GraphActionKind::Disambiguate) {
          EXPECT_TRUE(std::holds_alternative<GraphDaFn>(rule->what)) << rule->line_id;
        }
        const auto* what = std::get_if<std::string_view>(&rule->what);
        // A text still starting with "=" would be a function name that nobody bound.
        EXPECT_FALSE(what != nullptr && what->starts_with('=')) << rule->line_id;
      }
      for (std::size_t t = 0; t < kThreads; ++t) ASSERT_EQ(seen[t][base + n], &node) << t << " " << n;
    }
    base += g->size();
  }
}

// A deferred load binds an action's names when the first node that runs it is decoded (or
// when every action is asked for): a name the tables lack loads, then stops the program there
// with its message.
TEST(RulesDeathTest, ADeferredLoadStopsWhereAnUnknownNameIsFirstNeeded) {
  // Only the table of graph conditions is emptied, so the first name missing is one of those,
  // whichever action is decoded first. googletest runs suites named *DeathTest before the others,
  // hence before the test that starts threads.
  generated::NameTables tables = generated::tables();
  tables.graphcond = {};
  const auto rules = Rules::decode_deferred(rules_data::image(), rules_data::graph_index(), tables);
  ASSERT_TRUE(rules) << rules.error();
  const auto every_node = [&] {
    for (const std::string_view name : rules->graph_names()) {
      const Graph& g = *rules->graph(name);
      // The node itself is not needed; the call is made because it decodes the node and binds its
      // actions.
      for (std::size_t n = 0; n < g.size(); ++n) g.node(n);
    }
  };
  // EXPECT_DEATH runs its statement in a child process, so the nodes decoded there leave the rules
  // of this process as they were, and the second check starts from the same deferred state. The
  // text is matched as a part of the message, so the full name of the condition does not matter.
  EXPECT_DEATH(every_node(), "fonction inconnue _g_cond_");
  EXPECT_DEATH(rules->graph_actions(), "fonction inconnue _g_cond_");
}

}  // namespace
}  // namespace elvarin::grammar
