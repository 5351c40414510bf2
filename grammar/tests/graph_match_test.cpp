// Token-graph matching: the arcs of one node against one token, and the walk.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "grammar/parser.h"
#include "grammar/tests/parse_fixture.h"

namespace elvarin::grammar {
namespace {

using namespace testing;
using engine::NodeStep;

// One graph "g" whose root is `root`, probed with single tokens.
class NodeProbe {
 public:
  explicit NodeProbe(NodeData root)
      : fixture_(rules(std::move(root))), parser_(fixture_.checker(), "", options_, "CA") {}

  // The steps of `t` from the root, as "kind node" items, "stay" for the stay marker; kinds
  // by the letters of the rule language (a value shown as "v").
  std::string steps(const engine::Token& t) const {
    std::vector<NodeStep> out;
    parser_.next_nodes(*rules_of(fixture_.checker()).graph("g"), t, 0, false, out);
    std::string s;
    for (const NodeStep& step : out) {
      if (!s.empty()) s += ",";
      if (step.kind == engine::ArcKind::Stay) {
        s += "stay";
      } else {
        s += fmt::format("{}{}", letter(step.kind), step.node);
      }
    }
    return s;
  }

  static char letter(engine::ArcKind kind) {
    using enum engine::ArcKind;
    switch (kind) {
      case Value: return 'v';
      case ValuePattern: return '~';
      case Lemma: return '>';
      case Phonetic: return '#';
      case MorphText: return '$';
      case MorphPattern: return '@';
      case MultiToken: return '&';
      case Tag: return '/';
      case TokenType: return '*';
      case Stay: break;
    }
    return '?';
  }
  std::string steps(std::string value, std::string_view kind = "WORD") const { return steps(token(value, kind)); }

  static engine::Token token(std::string value, std::string_view kind = "WORD") {
    engine::Token t;
    t.value = engine::make_shared_str(value);
    t.kind = kind;
    return t;
  }

 private:
  static RulesData rules(NodeData root) {
    GraphData g{"g", std::vector<NodeData>(8)};
    g.nodes[0] = std::move(root);
    return sentence_rules({g}, {});
  }

  ParseFixture fixture_;
  Options options_;
  Parser parser_;
};

struct Probe {
  std::string value;
  std::string_view kind;
  std::string expected;
};

void expect_steps(const NodeProbe& probe, std::span<const Probe> cases) {
  for (const auto& c : cases) EXPECT_EQ(probe.steps(c.value, c.kind), c.expected) << c.value << " " << c.kind;
}

TEST(NextNodes, ValuesAndTheirCaseVariants) {
  NodeData root;
  root.values = {{"que", 1}, {"Que", 2}};
  const Probe cases[] = {
      {"que", "WORD", "v1"},    {"Que", "WORD", "v2,v1"},
      {"QUE", "WORD", "v1,v2"}, {"QuE", "WORD", "v1"},  // only the first two characters decide
      {"QUe", "WORD", ""},      {"que", "PUNC", "v1"},
  };
  expect_steps(NodeProbe(root), cases);
}

TEST(NextNodes, ValuePatternsExceptOnMarkersPunctuationAndSigns) {
  NodeData root;
  root.regex_values = {{"^ch", std::nullopt, 1}, {"^ch", "s$", 2}, {"", std::nullopt, 3}, {"^ch", "", 4}};
  const Probe cases[] = {
      {"chat", "WORD", "~1,~2,~3,~4"},
      {"chats", "WORD", "~1,~3,~4"},
      {"chat", "NUM", "~1,~2,~3,~4"},
      {"chat", "PUNC", ""},
      {"chat", "SIGN", ""},
      {"chat", "INFO", ""},
  };
  expect_steps(NodeProbe(root), cases);
}

TEST(NextNodes, LemmasOnWordsOnly) {
  NodeData root;
  root.lemmas = {{"chat", 1}, {"manger", 2}};
  const Probe cases[] = {
      {"chats", "WORD", ">1"}, {"mange", "WORD", ">2"}, {"chats", "WORDELD", ">1"},
      {"chats", "NUM", ""},    {"chats", "PUNC", ""},   {"inconnu", "WORD", ""},
  };
  expect_steps(NodeProbe(root), cases);
}

TEST(NextNodes, PhoneticArcsAndTheWordItselfExcluded) {
  NodeData root;
  root.phonetic = {{"vert!", 1}, {"ver", 2}};
  const Probe cases[] = {
      {"verre", "WORD", "#1,#2"}, {"vert", "WORD", "#2"}, {"Vert", "WORD", "#2"},
      {"VERT", "WORD", "#2"},     {"chat", "WORD", ""},   {"verre", "PUNC", ""},
  };
  expect_steps(NodeProbe(root), cases);
}

TEST(NextNodes, MorphologySubstringsWithExclusions) {
  NodeData root;
  root.morphs = {{":N", 1}, {":N\u00AC*", 2}, {":A\u00AC:N", 3}, {"\u00AC:D", 4}, {":m\u00AC", 5}, {"", 6}};
  const NodeProbe probe(root);
  // vert: ":A:m:s", ":N:m:s"; chat: ":N:m:s"; le: ":D:m:s", ":Oo:m:s".
  const Probe cases[] = {
      {"vert", "WORD", "$1,$4,$5,$6"},
      {"chat", "WORD", "$1,$2,$4,$5,$6"},
      {"le", "WORD", "$5,$6"},
      {"inconnu", "WORD", ""},
      {"chat", "NUM", ""},
  };
  expect_steps(probe, cases);
  expect_steps(probe, cases);  // the parts' answers kept by tail number
  // The token's own morphologies win over the lexicon's.
  engine::Token own = NodeProbe::token("chat");
  own.morph = std::make_shared<const lexicon::MorphList>(lexicon::MorphList{">x/:V/*"});
  EXPECT_EQ(probe.steps(own), "$4,$6");
}

TEST(NextNodes, MorphologyPatterns) {
  NodeData root;
  root.regex_morphs = {
      {":[NA]:m", std::nullopt, 1}, {":N", "*", 2}, {":[NA]", ":D", 3}, {"", std::nullopt, 4}, {"", "*", 5}};
  const Probe cases[] = {
      {"vert", "WORD", "@1,@3,@4"}, {"chat", "WORD", "@1,@2,@3,@4"}, {"le", "WORD", "@4"}, {"inconnu", "WORD", ""}};
  expect_steps(NodeProbe(root), cases);
}

TEST(NextNodes, MultiWordUnitsTagsAndTypes) {
  NodeData root;
  root.multi_token_morphs = {{":LW", std::nullopt, 1}, {":N", std::nullopt, 2}};
  root.tags = {{"_b_", 3}, {"_c_", 4}};
  root.token_types = {{"*", 5}, {"WORD", 6}, {"\u00ACPUNC\u00ACNUM", 7}};
  const NodeProbe probe(root);

  engine::Token unit = NodeProbe::token("pomme");
  unit.multi_end = 3;
  unit.multi_token = std::make_shared<engine::MultiToken>();
  unit.multi_token->morph = std::make_shared<const lexicon::MorphList>(lexicon::MorphList{">pomme de terre/:LW/*"});
  EXPECT_EQ(probe.steps(unit), "&1,*5,*6,*7");
  unit.multi_end.reset();  // a link without the end of the unit: no unit arc
  EXPECT_EQ(probe.steps(unit), "*5,*6,*7");

  engine::Token tagged = NodeProbe::token(",", "PUNC");
  tagged.tags = {"_a_", "_c_", "_b_"};
  EXPECT_EQ(probe.steps(tagged), "/4,/3,*5");

  const Probe types[] = {{"12", "NUM", "*5"}, {"l’", "WORDELD", "*5,*7"}, {"<start>", "INFO", "*5,*7"}};
  expect_steps(probe, types);
}

TEST(NextNodes, AJumpNodeStaysWhenNothingAcceptsTheToken) {
  NodeData root;
  root.values = {{"a", 2}};
  root.jump = 1;
  // Node 1 of the probe graph is empty: every token but "a" makes the pointer stay.
  const Probe cases[] = {{"a", "WORD", "v2,stay"}, {"b", "WORD", "stay"}};
  expect_steps(NodeProbe(root), cases);
}

// Walks over whole sentences.
TEST(GraphWalk, AGapKeepsItsPointerUntilAcceptedToken) {
  GraphData g{"g", std::vector<NodeData>(3)};
  g.nodes[0].values = {{"a", 1}};
  g.nodes[1].jump = 2;
  const std::uint32_t accepting = add_accepting(g, {"g__e__a1"});
  g.nodes[2].values = {{"c", accepting}};
  const ParseFixture f(sentence_rules({g}, {graph_error("g__e__a1", 1, 0)}));
  EXPECT_EQ(found(f.parse("a b b c.")), (std::vector<Found>{{0, 7, "g__e__a1"}}));
  EXPECT_EQ(found(f.parse("Et a c.")), (std::vector<Found>{{3, 6, "g__e__a1"}}));
  EXPECT_TRUE(f.parse("a b b.").empty());
}

TEST(GraphWalk, MatchesAtTheFirstTokenAndFromTheStartMarker) {
  // "\0" is the token before the match: "<start>" for a match at the first word.
  GraphData first = accepting_graph("g1", {"g1__a1"});
  first.nodes[0].values = {{"le", 1}};
  GraphData marker = accepting_graph("g2", {"g2__a1"}, 1);
  marker.nodes[0].values = {{"<start>", 3}};
  marker.nodes[3].values = {{"chat", 1}};
  const ParseFixture f(sentence_rules({first, marker}, {graph_error("g1__a1", 1, 1, "_", "[\\0|\\1]"),
                                                        graph_error("g2__a1", 2, 2, "_", "[\\0|\\1|\\-1]")}));
  const auto errors = f.parse("chat le chat");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].message, "[<end>|<start>|chat]");  // token_offset −1: "\0" counts from the end
  EXPECT_EQ(errors[1].message, "[chat|le]");
}

TEST(GraphWalk, APointerWaitsBehindAMultiWordUnit) {
  // g1 makes "pomme de terre" a unit; g2 reads the unit's morphology at its first token
  // and runs its action at its last one.
  GraphData unit = accepting_graph("g1", {"g1__u"}, 2);
  unit.nodes[0].values = {{"pomme", 3}};
  unit.nodes[3].values = {{"de", 4}};
  unit.nodes[4].values = {{"terre", 1}};
  GraphData reader = accepting_graph("g2", {"g2__e"}, 1);
  reader.nodes[0].multi_token_morphs = {{":N:f", std::nullopt, 1}};
  reader.nodes[1].values = {{"mange", 3}};
  reader.nodes[3].rule_arcs = {{"#2", 2}};
  const ParseFixture f(sentence_rules(
      {unit, reader}, {graph_action("g1__u", "&", 1, 0, ">pomme de terre/:N:f:s/*"), graph_error("g2__e", 1, 0)}));
  // At "terre" the pointer acts (1..0: pomme..terre) and goes on: with "mange" it acts
  // again, at the same start, where the first error stays.
  const auto errors = f.parse("la pomme de terre mange");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(found(errors), (std::vector<Found>{{3, 17, "g2__e"}}));
  // Without the unit there is nothing to read.
  EXPECT_TRUE(f.parse("la pomme de mer mange").empty());
}

TEST(GraphWalk, AGraphSwitchedOffByItsOptionIsSkipped) {
  GraphData g = accepting_graph("g", {"g__a1"});
  g.nodes[0].values = {{"chat", 1}};
  const ParseFixture f(sentence_rules({g}, {graph_error("g__a1", 1, 1)}));
  EXPECT_EQ(f.parse("le chat", {}).size(), 1u);  // absent: runs
  EXPECT_EQ(f.parse("le chat", {{"g", true}}).size(), 1u);
  EXPECT_TRUE(f.parse("le chat", {{"g", false}}).empty());
}

}  // namespace
}  // namespace elvarin::grammar
