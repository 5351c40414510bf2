// Graph rule actions: errors, text processors, disambiguation, tags, immunities and units.
#include <gtest/gtest.h>

#include "grammar/parser.h"
#include "grammar/tests/parse_fixture.h"

namespace elvarin::grammar {
namespace {

using namespace testing;

// A graph that accepts the words in order and then runs `ids`.
GraphData sequence_graph(std::string name, std::vector<std::string> words, std::vector<std::string> ids) {
  GraphData g = accepting_graph(std::move(name), std::move(ids));
  std::uint32_t from = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const bool last = i + 1 == words.size();
    const auto to = last ? 1u : static_cast<std::uint32_t>(g.nodes.size());
    if (!last) g.nodes.emplace_back();
    g.nodes[from].values.push_back({words[i], to});
    from = to;
  }
  return g;
}

// One sentence given to graphs directly, for a look at its tokens afterwards.
struct SentenceRun {
  ParseFixture fixture;
  Options options;
  Parser parser;

  SentenceRun(const RulesData& d, std::string_view sentence, Options o = {})
      : fixture(d), options(std::move(o)), parser(fixture.checker(), sentence, options, "CA") {
    parser.sentence = engine::make_shared_str(sentence);
    parser.sentence0 = parser.sentence;
    parser.tokens = Parser::tokenize(fixture.checker().lexicon(), sentence);
    parser.rebuild_token_pos();
  }
  bool run(std::string_view graph) { return parser.parse_graph(*rules_of(fixture.checker()).graph(graph)); }
  std::string values() const {
    std::string out;
    for (const auto& t : parser.tokens) out += (out.empty() ? "" : "|") + *t->value;
    return out;
  }
};

TEST(GraphError, PositionsAndBoundaries) {
  // "d e f" of "a b c d e f g": token_offset 3, last_token 6 (d e f are tokens 4 to 6).
  struct Case {
    std::int64_t start, end;
    std::string start_boundary, end_boundary;
    std::size_t a, b;
  };
  const Case cases[] = {
      {1, 0, "<", ">", 6, 11},  {1, -1, "<", ">", 6, 9},  {2, 0, "<", ">", 8, 11},
      {0, 0, "<", ">", 10, 11}, {-1, -1, "<", ">", 8, 9}, {8, 8, "<", ">", 13, 13},  // clamped on "<end>"
      {-20, 1, "<", ">", 0, 7},                                                      // clamped on "<start>"
      {1, 0, ">", "<", 7, 10},  {1, 0, " ", " ", 7, 10},
  };
  for (const auto& c : cases) {
    GraphActionData action = graph_error("g__e", c.start, c.end);
    action.rule.args[2] = c.start_boundary;
    action.rule.args[3] = c.end_boundary;
    const ParseFixture f(sentence_rules({sequence_graph("g", {"d", "e", "f"}, {"g__e"})}, {action}));
    EXPECT_EQ(found(f.parse("a b c d e f g")), (std::vector<Found>{{c.a, c.b, "g__e"}})) << c.start << " " << c.end;
  }
}

TEST(GraphError, TemplatesExpandInOnePass) {
  SentenceRun run(sentence_rules({}, {}), "\\2 b c d e f g h i j k l");
  struct Case {
    const char* tmpl;
    const char* expected;
  };
  // token_offset 0 and last_token 3: tokens 1 to 3 are "\2", "b", "c".
  const Case cases[] = {
      {"sans référence", "sans référence"},
      {"\\1 et \\1", "\\2 et \\2"},  // the inserted "\2" is not read again
      {"\\2-\\-1", "b-c"},
      {"\\0|\\-0", "<start>|d"},
      {"\\12", "l"},  // token 12, never token 1 followed by "2"
      {"\\1\\12", "\\2l"},
      {"\\x\\-", "\\x\\-"},
      {"\\99999999999999999999", "<start>"},  // does not fit: 0
      {"\\-99999999999999999999", "d"},
  };
  for (const auto& c : cases) EXPECT_EQ(run.parser.expand(c.tmpl, 0, 3), c.expected) << c.tmpl;
  // With token_offset 3 and last_token 6: "\1" is token 4, "\-1" token 6, "\0" token 3.
  EXPECT_EQ(run.parser.expand("\\1 \\-1 \\0", 3, 6), "d f c");
}

TEST(GraphError, SuggestionsMessagesAndCase) {
  struct Case {
    std::string what;
    bool flag;
    const char* text;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"_", true, "les chats", {}},
      {"\\1s|", false, "les chats", {"less", ""}},
      {"=_g_sugg_ab", true, "LES chats", {"A", "B"}},
      {"ab|cd", true, "LES chats", {"AB", "CD"}},
      {"ab|cd", true, "Les chats", {"Ab", "Cd"}},
      {"ab|cd", false, "LES chats", {"ab", "cd"}},
      {"=_g_sugg_empty", true, "LES chats", {}},
  };
  for (const auto& c : cases) {
    GraphData g = accepting_graph("g", {"g__e"});
    g.nodes[0].values = {{"les", 1}};
    const ParseFixture f(
        sentence_rules({g}, {graph_error("g__e", 1, 1, c.what, "« \\1 » avant « \\2 »", 4, "", "", c.flag)}));
    const auto errors = f.parse(c.text);
    ASSERT_EQ(errors.size(), 1u) << c.what;
    EXPECT_EQ(errors[0].suggestions, c.expected) << c.what << " " << c.text;
    EXPECT_EQ(errors[0].message, std::string("« ") + std::string(c.text).substr(0, 3) + " » avant « chats »");
    EXPECT_EQ(errors[0].error_type, "notype");
  }
}

TEST(GraphError, OptionGateAndImmunities) {
  struct Case {
    std::string immunity;  // "" for none; set by an earlier action on the same token
    std::string option;
    Options options;
    bool reported;
  };
  const Case cases[] = {
      {"", "conf", {{"conf", true}}, true},
      {"", "conf", {{"conf", false}}, false},
      {"", "conf", {}, false},
      {"conf|conj", "conf", {{"conf", true}}, false},
      {"ppas", "conf", {{"conf", true}}, true},
      {"conf", "nf", {{"nf", true}}, true},  // "nf" is in the text "conf", not one of its options
      {"*", "conf", {{"conf", true}}, false},
      {"ppas", "", {}, false},  // any immunity covers an error without option
  };
  for (const auto& c : cases) {
    std::vector<GraphActionData> actions{graph_error("g__b", 1, 1, "_", "m", 4, c.option)};
    std::vector<std::string> ids;
    if (!c.immunity.empty()) {
      actions.push_back(graph_action("g__a", "!", 1, 1, c.immunity == "*" ? "" : c.immunity));
      ids.push_back("g__a");
    }
    ids.push_back("g__b");
    const ParseFixture f(sentence_rules({sequence_graph("g", {"chat"}, ids)}, actions));
    const auto errors = f.parse("le chat", c.options);
    EXPECT_EQ(errors.size(), c.reported ? 1u : 0u) << c.immunity << " / " << c.option;
    if (c.reported && !errors.empty()) {
      EXPECT_EQ(errors[0].error_type, c.option.empty() ? "notype" : c.option);
    }
  }
}

TEST(GraphError, PriorityAndALaterImmunity) {
  struct Case {
    std::int32_t first, second;
    const char* kept;
  };
  const Case cases[] = {{4, 4, "g1__e"}, {4, 7, "g2__e"}, {7, 4, "g1__e"}};
  for (const auto& c : cases) {
    const ParseFixture f(sentence_rules(
        {sequence_graph("g1", {"chat"}, {"g1__e"}), sequence_graph("g2", {"le", "chat"}, {"g2__e"})},
        {graph_error("g1__e", 1, 1, "_", "m", c.first), graph_error("g2__e", 2, 2, "_", "m", c.second)}));
    const auto errors = f.parse("le chat");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rule_id, c.kept);
  }
  // An immunity set after the error removes it; the priority recorded there stays, so a
  // later error of lower priority at that place is made again.
  const ParseFixture immune(
      sentence_rules({sequence_graph("g1", {"chat"}, {"g1__e", "g1__i"}), sequence_graph("g2", {"chat"}, {"g2__e"})},
                     {graph_error("g1__e", 1, 1, "_", "m", 7), graph_action("g1__i", "!", 1, 1, "conf"),
                      graph_error("g2__e", 1, 1, "_", "m", 4, "ppas")}));
  EXPECT_EQ(found(immune.parse("le chat", {{"ppas", true}})), (std::vector<Found>{{3, 7, "g2__e"}}));
}

TEST(GraphActions, ConditionsMemoAndTheConditionOnlyKind) {
  // "le chat" reaches a node of two rule arcs.
  GraphData g = sequence_graph("g", {"le", "chat"}, {"g__a", "g__b", "g__c", "g__d", "g__e", "g__f"});
  const std::uint32_t second = add_accepting(g, {"g__y", "g__z"}) + 1;
  g.nodes[1].rule_arcs.push_back({"#3", second});
  GraphActionData at_end_of_le = graph_error("g__y", 1, 1, "_", "m", 4, "", "_g_cond_memo");
  at_end_of_le.rule.args[2] = std::string(">");
  GraphActionData at_end_of_chat = graph_error("g__z", 2, 2);
  at_end_of_chat.rule.args[2] = std::string(">");
  const std::vector<GraphActionData> actions{
      graph_action("g__a", ">", 0, 0, "", "_g_cond_true", "absente"),  // skipped: the memo stays false
      graph_error("g__b", 1, 1, "_", "m", 4, "", "_g_cond_memo"),      // not made
      graph_action("g__c", ">", 0, 0, ""),                             // no condition: memo true
      graph_error("g__d", 2, 2, "_", "m", 4, "", "_g_cond_memo"),      // made
      graph_action("g__e", ">", 0, 0, "", "_g_cond_false"),            // stops this rule arc
      graph_error("g__f", 1, 0),                                       // never made
      at_end_of_le,                                                    // next rule arc: memo false again
      at_end_of_chat,                                                  // made
  };
  EXPECT_EQ(found(ParseFixture(sentence_rules({g}, actions)).parse("le chat")),
            (std::vector<Found>{{3, 7, "g__d"}, {7, 7, "g__z"}}));
}

TEST(TextProcessors, RewriteRemoveNeutraliseAndMerge) {
  struct Case {
    const char* what;
    std::int64_t start, end;
    const char* sentence;  // after the rebuild
    const char* values;    // token values after the rebuild
  };
  const Case cases[] = {
      {"\\1-et-\\3||", 1, 3, "pomme         .", "<start>|pomme-et-terre|.|<end>"},
      {"\\1|\\2", 1, 3, "pomme de terre.", "<start>|pomme|de|terre|.|<end>"},  // 2 pieces for 3 tokens
      {"_", 2, 2, "pomme _  terre.", "<start>|pomme|_|terre|.|<end>"},
      {"*", 2, 3, "pomme         .", "<start>|pomme|.|<end>"},
      {"\u2423", 1, 3, "pomme de terre.", "<start>|pomme de terre|.|<end>"},
      {"\u2423patate", 1, 3, "patate        .", "<start>|patate|.|<end>"},
      {"=_g_tp_pair", 1, 2, "X     Y  terre.", "<start>|X|Y|terre|.|<end>"},
      {"pomme-de-terre-cuite", 1, 1, "pomme de terre.", "<start>|pomme-de-terre-cuite|de|terre|.|<end>"},
  };
  for (const auto& c : cases) {
    SentenceRun run(sentence_rules({sequence_graph("g", {"pomme", "de", "terre"}, {"g__t"})},
                                   {graph_action("g__t", "~", c.start, c.end, c.what)}),
                    "pomme de terre.");
    EXPECT_TRUE(run.run("g")) << c.what;
    EXPECT_EQ(*run.parser.sentence, c.sentence) << c.what;
    EXPECT_EQ(run.values(), c.values) << c.what;
  }
}

TEST(TextProcessors, CaseFlagAndWhatLaterPassesSee) {
  // "Le chat" → "La chat" (first letter kept upper case), then a regular-expression rule
  // after the graph group reads the rewritten sentence.
  GraphActionData rewrite = graph_action("g__t", "~", 1, 1, "la");
  rewrite.rule.args[2] = true;
  RulesData d = sentence_rules({sequence_graph("g", {"le", "chat"}, {"g__t"})}, {rewrite});
  RegexGroupData after{"", {regex_rule("La chat", "après", {regex_error(0)})}};
  d.sentence_groups.emplace_back(std::move(after));
  EXPECT_EQ(found(ParseFixture(d).parse("Le chat")), (std::vector<Found>{{0, 7, "après"}}));
}

TEST(GraphActions, DisambiguationTagsAndUnits) {
  GraphData marks = sequence_graph("g1", {"le", "chat"}, {"g1__da", "g1__tag", "g1__tag2", "g1__unit"});
  GraphData reads = accepting_graph("g2", {"g2__e"});
  reads.nodes[0].token_types = {{"DATE", 1}};
  const RulesData d = sentence_rules(
      {marks, reads}, {graph_action("g1__da", "=", 0, 0, "_g_da_date"), graph_action("g1__tag", "/", 1, 0, "_t_|_u_"),
                       graph_action("g1__tag2", "/", 2, 5, "_u_"), graph_action("g1__unit", "&", 1, 2, ""),
                       graph_error("g2__e", 1, 1)});
  // Through the checker: the disambiguated type is seen by the next graph.
  EXPECT_EQ(found(ParseFixture(d).parse("le chat")), (std::vector<Found>{{0, 2, "g2__e"}}));

  SentenceRun run(d, "le chat");
  EXPECT_FALSE(run.run("g1"));  // no text processor
  const auto& le = *run.parser.tokens[1];
  const auto& chat = *run.parser.tokens[2];
  EXPECT_EQ(le.kind, "DATE");
  EXPECT_EQ(*le.morph, (lexicon::MorphList{">date/:N:f:s/*"}));
  EXPECT_EQ(le.tags, (std::vector<std::string>{"_t_", "_u_"}));
  EXPECT_EQ(chat.tags, (std::vector<std::string>{"_t_", "_u_"}));
  EXPECT_EQ(run.parser.tags.at("_t_"), (std::pair<std::size_t, std::size_t>{1, 2}));
  EXPECT_EQ(run.parser.tags.at("_u_"), (std::pair<std::size_t, std::size_t>{1, 3}));  // 2..5 clamped to "<end>"
  EXPECT_EQ(le.multi_end, chat.index);
  EXPECT_EQ(chat.multi_start, le.index);
  ASSERT_TRUE(le.multi_token && le.multi_token == chat.multi_token);
  EXPECT_EQ(*le.multi_token->morph, (lexicon::MorphList{":HM"}));
}

TEST(GraphActions, TagsLastForTheWholeParagraph) {
  // A tag set in the first sentence is still there when the second is checked.
  const ParseFixture f(sentence_rules(
      {sequence_graph("g1", {"chat"}, {"g1__tag"}), sequence_graph("g2", {"vert"}, {"g2__e"})},
      {graph_action("g1__tag", "/", 1, 1, "_t_"), graph_error("g2__e", 1, 1, "_", "m", 4, "", "_g_cond_tagged")}));
  EXPECT_EQ(found(f.parse("Le chat mange. Le vert aussi.")), (std::vector<Found>{{18, 22, "g2__e"}}));
  EXPECT_TRUE(f.parse("Le vert aussi.").empty());
}

}  // namespace
}  // namespace elvarin::grammar
