// The generated rule functions of the compiled rule set, run on the examples of their
// rules with the compiled-in dictionary and tables: every one of them runs on real
// sentences, and no suggestion builder offers an empty alternative.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/json.h"
#include "grammar/rules.h"
#include "grammar/tests/helper_fixture.h"
#include "grammar/tests/spell_lexicon.h"

namespace elvarin::grammar {
namespace {

using testing::ParserFixture;

// `rule` is either the full id of a regular-expression rule or the beginning of the ids of graph
// actions.
struct Example {
  std::string rule;
  std::string text;
};

// Text that does not parse as JSON gives an empty list, which the test reports as a failure
// together with the path.
std::vector<Example> examples() {
  std::ifstream in(ELVARIN_RULE_EXAMPLES, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const auto doc = json::parse(bytes.str());
  if (!doc) return {};
  std::vector<Example> out;
  for (const auto& x : *doc) out.push_back({x.at("rule").get<std::string>(), x.at("text").get<std::string>()});
  return out;
}

bool has_empty_alternative(std::string_view text) {
  return text.starts_with('|') || text.ends_with('|') || text.find("||") != std::string_view::npos;
}

// Null means that no regular-expression rule has this id, and the caller then takes it for a graph
// rule. The pointer leads into `rules` and is valid only as long as that object.
const RegexRule* regex_rule(const Rules& rules, std::string_view id) {
  for (const auto* groups : {&rules.paragraph_groups, &rules.sentence_groups}) {
    for (const RuleGroup& g : *groups) {
      if (const auto* r = std::get_if<RegexGroup>(&g)) {
        for (const RegexRule& rule : r->rules)
          if (rule.rule_id == id) return &rule;
      }
    }
  }
  return nullptr;
}

// Both run methods add to calls_, which lets the test tell a real run from one where nothing
// matched.
class GeneratedTest : public ::testing::Test {
 protected:
  GeneratedTest() : rules_(Rules::load()), fixture_(std::make_shared<const testing::SpellLexicon>()) {}

  // The regular-expression rule's functions on every match of its pattern.
  void run_regex(const RegexRule& rule, std::string_view text) {
    const Parser& p = fixture_.parse(text);
    for (const Caps& caps : rule.pattern->find_iter(text)) {
      // Each condition receives the result of the one before it within the same match. A false
      // result does not skip the action's function, so that it runs too.
      bool memo = false;
      for (const RegexAction& a : rule.actions) {
        if (a.cond != nullptr) {
          memo = a.cond(p, text, text, caps, memo);
          ++calls_;
        }
        if (const auto* fn = std::get_if<RegexStrFn>(&a.what)) {
          const std::string s = (*fn)(p, text, caps);
          ++calls_;
          // Only the text of an Error action is checked as a list of suggestions; functions of
          // other kinds are just run.
          if (a.kind == RegexActionKind::Error) {
            EXPECT_FALSE(has_empty_alternative(s)) << rule.rule_id << ": " << s;
          }
        }
      }
    }
  }

  // The graph rule's functions on every span of the sentence's tokens.
  void run_graph(std::string_view prefix, std::string_view text) {
    const Parser& p = fixture_.parse(text);
    // Signed, because offset starts at -1 and would turn into a huge number if compared with an
    // unsigned size.
    const auto n = static_cast<std::int64_t>(p.tokens.size());
    for (const auto& [id, a] : rules_.graph_actions()) {
      if (!id.starts_with(prefix)) continue;
      // A span covers the tokens from offset + 1 to last, so -1 lets it begin at token 0. Four
      // tokens give 4 + 3 + 2 + 1 = 10 spans.
      for (std::int64_t offset = -1; offset + 1 < n; ++offset) {
        for (std::int64_t last = offset + 1; last < n; ++last) {
          if (a.cond != nullptr) {
            // The result is dropped: the function below has to run on spans the condition refuses
            // as well.
            a.cond(p, offset, last, false, text, text);
            ++calls_;
          }
          if (const auto* da = std::get_if<GraphDaFn>(&a.what)) {
            (*da)(p, offset, last);
            ++calls_;
          } else if (const auto* fn = std::get_if<GraphStrFn>(&a.what)) {
            const std::string s = (*fn)(p, offset, last);
            ++calls_;
            if (a.kind == GraphActionKind::Error) {
              EXPECT_FALSE(has_empty_alternative(s)) << id << ": " << s;
            }
          }
        }
      }
    }
  }

  Rules rules_;
  ParserFixture fixture_;
  std::size_t calls_ = 0;
};

TEST_F(GeneratedTest, EveryFunctionRunsOnTheExamplesOfItsRule) {
  const std::vector<Example> all = examples();
  ASSERT_FALSE(all.empty()) << ELVARIN_RULE_EXAMPLES;
  for (const Example& x : all) {
    if (const RegexRule* rule = regex_rule(rules_, x.rule)) {
      run_regex(*rule, x.text);
    } else {
      run_graph(x.rule, x.text);
    }
  }
  // Without this, ids that match no rule or action would let the test pass with nothing run.
  EXPECT_GT(calls_, 0u);
}

}  // namespace
}  // namespace elvarin::grammar
