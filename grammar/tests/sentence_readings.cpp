/*
 * Builds a French checker without two verb graphs and reports, token by token, how the parser
 * reads a sentence. The rules are trimmed before they move into the checker, whose lexicon and
 * sentence groups then drive a parser set up by hand for each sentence. Readings are copied from
 * the parser's tokens after the parse, so they reflect what the groups did to them.
 */
#include "grammar/tests/sentence_readings.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "grammar/parser.h"
#include "grammar/spell_lexicon.h"
#include "spell/spellchecker.h"

namespace elvarin::grammar {

void drop_verb_graphs(Rules& rules) {
  // The groups left, kept as long as the program (as the compiled-in ones are).
  struct Left {
    std::vector<RuleGroup> groups;
    // A deque keeps earlier vectors in place as it grows, so the graph groups that refer to them
    // stay valid.
    std::deque<std::vector<std::pair<std::string_view, std::string_view>>> graphs;
  };
  // Each call adds an entry and frees none, since the rules only refer to this storage.
  static std::deque<Left> left;
  Left& l = left.emplace_back();
  for (const RuleGroup& group : rules.sentence_groups) {
    const auto* g = std::get_if<GraphGroup>(&group);
    if (g == nullptr) {
      l.groups.push_back(group);
      continue;
    }
    auto& graphs = l.graphs.emplace_back();
    std::ranges::copy_if(g->graphs, std::back_inserter(graphs),
                         [](const auto& entry) { return entry.first != "verbes1" && entry.first != "verbes2"; });
    l.groups.push_back(GraphGroup{graphs});
  }
  rules.sentence_groups = l.groups;
}

GrammarChecker preparing_checker() {
  const auto speller = spell::SpellChecker::with_dictionaries(
      "fr", spell::spellchecker::embedded_dictionary(spell::SpellingVariant::All));
  Rules rules = Rules::load();
  drop_verb_graphs(rules);
  return GrammarChecker{std::move(rules), spell_lexicon::make(speller)};
}

std::vector<TokenReadings> sentence_readings(const GrammarChecker& checker, std::string_view sentence, bool passes) {
  // Without passes the span is empty, so parse_text gets no groups to run.
  const std::span<const RuleGroup> groups = passes ? rules_of(checker).sentence_groups : std::span<const RuleGroup>();
  const Options options = checker.option_defaults();
  Parser p(checker, sentence, options, "CA");
  p.sentence = engine::make_shared_str(sentence);
  p.sentence0 = p.sentence;
  p.tokens = Parser::tokenize(checker.lexicon(), sentence);
  p.rebuild_token_pos();
  // This second handle keeps the string alive during parse_text, even if the parser replaces its
  // own.
  const engine::SharedStr sentence0 = p.sentence0;
  p.parse_text(std::string(sentence), *sentence0, false, 0, groups);
  std::vector<TokenReadings> out;
  for (const engine::TokenRef& t : p.tokens) {
    if (t->kind == "INFO") continue;
    TokenReadings r{*t->value, std::string(t->kind), {}, {}, t->tags, t->start, t->end};
    // A null result leaves morphs empty.
    if (const lexicon::Morphs m = p.token_morph(*t)) r.morphs = *m;
    if (t->multi_token && t->multi_token->morph) r.unit_morphs = *t->multi_token->morph;
    out.push_back(std::move(r));
  }
  return out;
}

// Takes the one character after the first colon past the slash, skipping a leading ":G":
// "chat/:N:m:s" gives "N", "/:G:D" gives "D". Without a slash the whole text is read as tags; with
// no colon in front the result is empty.
std::string part_of_speech(std::string_view morph) {
  const auto slash = morph.find('/');
  std::string_view tags = slash == std::string_view::npos ? morph : morph.substr(slash + 1);
  if (tags.starts_with(":G")) tags.remove_prefix(2);
  if (tags.size() < 2 || tags[0] != ':') return {};
  return std::string(tags.substr(1, 1));
}

}  // namespace elvarin::grammar
