// A grammar checker over a rule base image written for one test, fake rule functions bound
// by name, and a fake lexicon.
#ifndef ELVARIN_GRAMMAR_TESTS_PARSE_FIXTURE_H_
#define ELVARIN_GRAMMAR_TESTS_PARSE_FIXTURE_H_

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "grammar/engine.h"
#include "grammar/rules.h"
#include "grammar/tests/fake_lexicon.h"
#include "grammar/tests/image_model.h"

namespace elvarin::grammar::testing {

// The fake rule functions, by name:
//   regular-expression conditions: _c_false, _c_memo (answers cond_memo), _c_not_x (group 0
//     does not begin with "x"), _c_true;
//   regular-expression string functions: _p_long (group 1 + "++"), _s_ab ("a|b"),
//     _s_empty (""), _s_group1 (group 1);
//   graph conditions: _g_cond_false, _g_cond_memo, _g_cond_tagged (the parser's tag map
//     holds "_t_"), _g_cond_true;
//   graph string functions: _g_sugg_ab ("a|b"), _g_sugg_empty (""), _g_tp_pair ("X|Y");
//   graph disambiguation: _g_da_date (first matched token: kind "DATE", morphology
//     ">date/:N:f:s/*").
generated::NameTables fake_tables();

// Words of the fake lexicon and their morphologies.
using Words = std::map<std::string, lexicon::MorphList, std::less<>>;
Words default_words();

// A regular-expression rule of priority 4.
RegexRuleData regex_rule(std::string pattern, std::string id, std::vector<RegexActionData> actions,
                         std::int32_t priority = 4, bool case_insensitive = false);
// An error action on `group` with message "m".
RegexActionData regex_error(std::int64_t group, std::string what = "", std::string cond = "");
RegexActionData regex_rewrite(std::int64_t group, std::string what, std::string cond = "");
RegexActionData regex_guard(std::string cond);

// A graph action of kind "-": tokens start..end, boundaries "<" and ">", case flag,
// priority, message, link 0.
GraphActionData graph_error(std::string id, std::int64_t start, std::int64_t end, std::string what = "_",
                            std::string message = "m", std::int32_t priority = 4, std::string option = "",
                            std::string cond = "", bool flag = false);
// A graph action of another kind with token arguments start and end ("~" also with a
// false case flag).
GraphActionData graph_action(std::string id, std::string kind, std::int64_t start, std::int64_t end, std::string what,
                             std::string cond = "", std::string option = "");

// A graph whose root reaches node 1 through `root_arc` (set by the caller on node 0),
// node 1 being accepting with the actions `ids`. Nodes 2 and up are free for the caller.
GraphData accepting_graph(std::string name, std::vector<std::string> ids, std::size_t extra_nodes = 0);
// Adds to `g` an accepting node for `ids` and returns the node that leads to it.
std::uint32_t add_accepting(GraphData& g, std::vector<std::string> ids);

// A rule base of sentence groups only: one regular-expression group (may be empty) then
// a graph group of `graphs`.
RulesData sentence_rules(std::vector<GraphData> graphs, std::vector<GraphActionData> actions,
                         std::vector<RegexRuleData> before = {});

class ParseFixture {
 public:
  explicit ParseFixture(const RulesData& data, Words words = default_words());

  std::vector<GrammarError> parse(std::string_view text, const Options& options = {},
                                  std::string_view country = "CA") const {
    return checker_.parse(text, options, country);
  }
  const GrammarChecker& checker() const { return checker_; }

 private:
  GrammarChecker checker_;
};

// The (start, end, rule id) of each error.
struct Found {
  std::size_t start;
  std::size_t end;
  std::string rule_id;
  bool operator==(const Found&) const = default;
};
std::vector<Found> found(const std::vector<GrammarError>& errors);
void PrintTo(const Found& f, std::ostream* os);

}  // namespace elvarin::grammar::testing

#endif  // ELVARIN_GRAMMAR_TESTS_PARSE_FIXTURE_H_
