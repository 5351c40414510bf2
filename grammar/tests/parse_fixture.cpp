/*
 * Builds grammar checkers for tests out of small rule bases described in memory. The builder
 * functions produce rules, actions and graphs as plain data, which a test combines itself or
 * through sentence_rules. The fixture's constructor then encodes that data into an image, decodes
 * it with the fake functions bound by name, and pairs the result with a fake lexicon. Tests parse
 * text through the fixture and compare the errors, reduced by found to span and rule id.
 */
#include "grammar/tests/parse_fixture.h"

#include <algorithm>

#include "grammar/parser.h"
#include "grammar/tests/image_writer.h"

namespace elvarin::grammar::testing {
namespace {

using generated::NameRow;

// The fakes have the full parameter list of their function type, so that their addresses fit in
// the rows of the name tables; parameters that play no part stay unnamed.
bool c_false(const Parser&, std::string_view, std::string_view, const Caps&, bool) { return false; }
bool c_memo(const Parser&, std::string_view, std::string_view, const Caps&, bool memo) { return memo; }
bool c_not_x(const Parser&, std::string_view, std::string_view, const Caps& m, bool) {
  return !m.group(0).starts_with('x');
}
bool c_true(const Parser&, std::string_view, std::string_view, const Caps&, bool) { return true; }

std::string p_long(const Parser&, std::string_view, const Caps& m) { return std::string(m.group(1)) + "++"; }
std::string s_ab(const Parser&, std::string_view, const Caps&) { return "a|b"; }
std::string s_empty(const Parser&, std::string_view, const Caps&) { return ""; }
std::string s_group1(const Parser&, std::string_view, const Caps& m) { return std::string(m.group(1)); }

bool g_false(const Parser&, std::int64_t, std::int64_t, bool, std::string_view, std::string_view) { return false; }
bool g_memo(const Parser&, std::int64_t, std::int64_t, bool memo, std::string_view, std::string_view) { return memo; }
bool g_true(const Parser&, std::int64_t, std::int64_t, bool, std::string_view, std::string_view) { return true; }
// Unlike its constant neighbours, this answer depends on the parser's state at the moment of the
// call.
bool g_tagged(const Parser& p, std::int64_t, std::int64_t, bool, std::string_view, std::string_view) {
  return p.tags.contains("_t_");
}

std::string g_ab(const Parser&, std::int64_t, std::int64_t) { return "a|b"; }
std::string g_empty(const Parser&, std::int64_t, std::int64_t) { return ""; }
std::string g_pair(const Parser&, std::int64_t, std::int64_t) { return "X|Y"; }

// Token positions are relative: token_offset + 1 is the first matched token. The morphology list
// is replaced by a new one, not edited in place, so other holders of the old list are unaffected.
bool g_da_date(const Parser& p, std::int64_t token_offset, std::int64_t) {
  engine::Token& t = *p.token(token_offset + 1);
  t.kind = "DATE";
  t.morph = std::make_shared<const lexicon::MorphList>(lexicon::MorphList{">date/:N:f:s/*"});
  return true;
}

// Puts the rows in key order, so that the tables below are ordered however their entries are
// written.
template <class Fn>
std::vector<NameRow<Fn>> sorted(std::vector<NameRow<Fn>> rows) {
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
  return rows;
}

}  // namespace

// The rows are static: they are built once, at the first call, and outlive every checker a test
// makes, so nothing that refers to them can dangle.
generated::NameTables fake_tables() {
  static const auto graphcond = sorted<GraphCondFn>({{"_g_cond_false", &g_false},
                                                     {"_g_cond_memo", &g_memo},
                                                     {"_g_cond_tagged", &g_tagged},
                                                     {"_g_cond_true", &g_true}});
  static const auto graphda = sorted<GraphDaFn>({{"_g_da_date", &g_da_date}});
  static const auto graphstr =
      sorted<GraphStrFn>({{"_g_sugg_ab", &g_ab}, {"_g_sugg_empty", &g_empty}, {"_g_tp_pair", &g_pair}});
  static const auto regexcond =
      sorted<RegexCondFn>({{"_c_false", &c_false}, {"_c_memo", &c_memo}, {"_c_not_x", &c_not_x}, {"_c_true", &c_true}});
  static const auto regexstr =
      sorted<RegexStrFn>({{"_p_long", &p_long}, {"_s_ab", &s_ab}, {"_s_empty", &s_empty}, {"_s_group1", &s_group1}});
  return {graphcond, graphda, graphstr, regexcond, regexstr};
}

// « le », « mange » and « vert » have two readings each, the other words one. A word left out,
// such as « de », has no entry.
Words default_words() {
  return {
      {"chat", {">chat/:N:m:s/*"}},
      {"chats", {">chat/:N:m:p/*"}},
      {"le", {">le/:D:m:s/*", ">le/:Oo:m:s/*"}},
      {"les", {">le/:D:e:p/*"}},
      {"mange", {">manger/:V1:Ip:3s/*", ">manger/:V1:Sp:3s/*"}},
      {"pomme", {">pomme/:N:f:s/*"}},
      {"terre", {">terre/:N:f:s/*"}},
      {"vert", {">vert/:A:m:s/*", ">vert/:N:m:s/*"}},
  };
}

RegexRuleData regex_rule(std::string pattern, std::string id, std::vector<RegexActionData> actions,
                         std::int32_t priority, bool case_insensitive) {
  return {std::move(pattern), case_insensitive, "#1p", std::move(id), priority, std::move(actions)};
}

RegexActionData regex_error(std::int64_t group, std::string what, std::string cond) {
  return {std::move(cond), "-", std::move(what), group, "m", ""};
}

RegexActionData regex_rewrite(std::int64_t group, std::string what, std::string cond) {
  return {std::move(cond), "~", std::move(what), group, "", ""};
}

RegexActionData regex_guard(std::string cond) { return {std::move(cond), ">", "", 0, "", ""}; }

// The arguments have no names, so their order matters. The last one, 0, is the link index: a rule
// base assembled by hand needs an entry in links for it, as sentence_rules provides.
GraphActionData graph_error(std::string id, std::int64_t start, std::int64_t end, std::string what, std::string message,
                            std::int32_t priority, std::string option, std::string cond, bool flag) {
  return {std::move(id),
          {"#9",
           std::move(option),
           std::move(cond),
           "-",
           std::move(what),
           {start, end, std::string("<"), std::string(">"), flag, std::int64_t{priority}, std::move(message),
            std::int64_t{0}}}};
}

// The kind decides the arguments: "~" on tokens 1 to 3 gives {1, 3, false}, while "=" and ">" drop
// start and end altogether.
GraphActionData graph_action(std::string id, std::string kind, std::int64_t start, std::int64_t end, std::string what,
                             std::string cond, std::string option) {
  std::vector<ArgData> args{start, end};
  if (kind == "~") args.emplace_back(false);
  if (kind == "=" || kind == ">") args.clear();
  return {std::move(id), {"#9", std::move(option), std::move(cond), std::move(kind), std::move(what), std::move(args)}};
}

// Appends two nodes, the second holding the action ids. With three nodes already in the graph it
// returns 3 and the ids sit on node 4. An index is returned because growing the vector invalidates
// references to nodes.
std::uint32_t add_accepting(GraphData& g, std::vector<std::string> ids) {
  const auto accepting = static_cast<std::uint32_t>(g.nodes.size());
  g.nodes.emplace_back().rule_arcs = {{"#1", accepting + 1}};
  g.nodes.emplace_back().action_ids = std::move(ids);
  return accepting;
}

// Node 0 is the root, still without arcs; node 1 leads by "#1" to node 2, which holds the ids.
// Extra nodes therefore start at 3: with extra_nodes = 2 the caller fills 3 and 4.
GraphData accepting_graph(std::string name, std::vector<std::string> ids, std::size_t extra_nodes) {
  GraphData g{std::move(name), std::vector<NodeData>(1)};
  add_accepting(g, std::move(ids));
  g.nodes.resize(g.nodes.size() + extra_nodes);
  return g;
}

RulesData sentence_rules(std::vector<GraphData> graphs, std::vector<GraphActionData> actions,
                         std::vector<RegexRuleData> before) {
  RulesData d;
  GraphGroupData group;
  // The group lists the graphs in the caller's order. This must come before the move and the sort
  // by name below, which would lose that order.
  for (const GraphData& g : graphs) group.graphs.push_back({g.name, "#2s"});
  d.sentence_groups = {RegexGroupData{"", std::move(before)}, std::move(group)};
  d.graphs = std::move(graphs);
  std::sort(d.graphs.begin(), d.graphs.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  std::sort(actions.begin(), actions.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  d.graph_actions = std::move(actions);
  d.links = {{"0", ""}};
  return d;
}

namespace {

// A failed decode is reported with a non-fatal expectation, since a fatal one cannot be used in a
// function that returns a value. Empty rules are returned then, so the fixture can still be
// constructed.
Rules decoded(const RulesData& data) {
  auto rules = Rules::decode(encode(data), fake_tables());
  EXPECT_TRUE(rules.has_value()) << (rules ? "" : rules.error());
  return rules ? std::move(*rules) : Rules{};
}

}  // namespace

ParseFixture::ParseFixture(const RulesData& data, Words words)
    : checker_(decoded(data), std::make_shared<const FakeLexicon>(std::move(words))) {}

// Keeps the order of the errors, so comparisons also check how parse sorts them.
std::vector<Found> found(const std::vector<GrammarError>& errors) {
  std::vector<Found> out;
  for (const GrammarError& e : errors) out.push_back({e.start, e.end, e.rule_id});
  return out;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Found.
void PrintTo(const Found& f, std::ostream* os) { *os << "{" << f.start << ", " << f.end << ", " << f.rule_id << "}"; }

}  // namespace elvarin::grammar::testing
