// Decoding and binding a rule base image the size of the shipped one (about 2.5 MB: ten
// graphs of 38,348 nodes, 5,331 graph actions, 181 regular-expression rules), against name
// tables of the shipped sizes. Every engine build pays this once.
//
// Checking the corpus paragraph by paragraph with the embedded rule base and the
// all-spellings spell checker as lexicon; the patterns of its regular-expression rules over the
// paragraphs alone, and the reading of their required runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "bench/corpus.h"
#include "grammar/parser.h"
#include "grammar/pattern.h"
#include "grammar/image_reader.h"
#include "grammar/rules.h"
#include "grammar/spell_lexicon.h"
#include "grammar/tests/image_writer.h"
#include "spell/spellchecker.h"

namespace {

using namespace elvarin::grammar;
using namespace elvarin::grammar::testing;
using generated::NameRow;

bool graph_cond(const Parser&, std::int64_t, std::int64_t, bool, std::string_view, std::string_view) { return true; }
bool graph_da(const Parser&, std::int64_t, std::int64_t) { return true; }
std::string graph_str(const Parser&, std::int64_t, std::int64_t) { return {}; }
bool regex_cond(const Parser&, std::string_view, std::string_view, const Caps&, bool) { return true; }
std::string regex_str(const Parser&, std::string_view, const Caps&) { return {}; }

// Deterministic numbers.
struct Lcg {
  std::uint64_t state = 0x2545F4914F6CDD1DULL;
  std::uint32_t next(std::uint32_t bound) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::uint32_t>((state >> 33) % bound);
  }
};

std::string key(const char* prefix, std::size_t n) { return prefix + std::to_string(n); }

// Sorted keys of one table; the rows view them.
template <class Fn>
struct Table {
  std::vector<std::string> keys;
  std::vector<NameRow<Fn>> rows;
  Table(const char* prefix, std::size_t n, Fn fn) {
    for (std::size_t i = 1; i <= n; ++i) keys.push_back(key(prefix, i));
    std::sort(keys.begin(), keys.end());
    for (const auto& k : keys) rows.push_back({k, fn});
  }
};

struct Fixture {
  Table<GraphCondFn> graphcond{"_g_cond_g2_", 1895, &graph_cond};
  Table<GraphDaFn> graphda{"_g_da_g1_", 149, &graph_da};
  Table<GraphStrFn> graphstr{"_g_sugg_g3_", 563, &graph_str};
  Table<RegexCondFn> regexcond{"_c_typo_règle_", 102, &regex_cond};
  Table<RegexStrFn> regexstr{"_s_typo_règle_", 50, &regex_str};
  std::vector<std::uint8_t> image;

  generated::NameTables tables() const {
    return {graphcond.rows, graphda.rows, graphstr.rows, regexcond.rows, regexstr.rows};
  }

  Fixture() { image = elvarin::grammar::testing::encode(data()); }

  static RulesData data() {
    Lcg rng;
    RulesData d;
    for (int g = 0; g < 31; ++g) {
      auto& group =
          std::get<RegexGroupData>(d.paragraph_groups.emplace_back(RegexGroupData{g % 3 == 0 ? "" : "typo", {}}));
      for (int r = 0; r < 6; ++r) {
        RegexRuleData rule{"(?:\\b|[.?!,:;%‰‱˚»”])(  +)[a-zé]{2,}", r % 2 == 0, "#" + std::to_string(357 + r) + "p",
                           "règle_" + std::to_string(g * 6 + r),    4,          {}};
        rule.actions.push_back({r % 3 == 0 ? key("_c_typo_règle_", 1 + rng.next(102)) : "", "-",
                                r % 4 == 0 ? "=" + key("_s_typo_règle_", 1 + rng.next(50)) : "\\1 \\2", 1,
                                "Espace·s surnuméraire·s à supprimer.", ""});
        group.rules.push_back(std::move(rule));
      }
    }
    GraphGroupData graphs;
    const std::uint32_t sizes[] = {2161, 7805, 12570, 7291, 564, 675, 288, 372, 4968, 1654};
    std::size_t action = 0;
    for (std::size_t gi = 0; gi < std::size(sizes); ++gi) {
      GraphData graph{"graphe" + std::to_string(gi), std::vector<NodeData>(sizes[gi])};
      graphs.graphs.push_back({graph.name, "#" + std::to_string(1716 + gi) + "s"});
      for (std::uint32_t n = 0; n < sizes[gi]; ++n) {
        NodeData& node = graph.nodes[n];
        if (n % 9 == 8) {  // action nodes hold one identifier and nothing else
          node.action_ids.push_back("g" + std::to_string(gi) + "__règle_" + std::to_string(action++) + "__b1_a1_1");
          continue;
        }
        const auto target = [&] { return rng.next(sizes[gi]); };
        for (std::uint32_t v = 0; v < 1 + rng.next(2); ++v)
          node.values.push_back({key("mot", rng.next(20000)), target()});
        if (n % 3 == 0) node.regex_values.push_back({"^[a-zé]+(?:ment|ions)$", std::nullopt, target()});
        if (n % 4 == 0) node.regex_morphs.push_back({":[NA].*:[me]:s", ":(?:G|V0)", target()});
        if (n % 5 == 0) node.morphs.push_back({":A\u00AC>content/", target()});
        if (n % 7 == 0) node.lemmas.push_back({key("lemme", rng.next(5000)), target()});
        if (n % 11 == 0) node.token_types.push_back({"WORD", target()});
        if (n % 9 == 7) node.rule_arcs.push_back({"#" + std::to_string(n), n + 1});
      }
      d.graphs.push_back(std::move(graph));
    }
    d.sentence_groups.push_back(std::move(graphs));
    for (std::size_t a = 0; a < action; ++a) {
      GraphActionData ga;
      ga.rule.line_id = "#" + std::to_string(2000 + a);
      ga.rule.option = a % 2 ? "conf" : "";
      ga.rule.cond = a % 3 ? key("_g_cond_g2_", 1 + rng.next(1895)) : "";
      if (a % 16 == 0) {
        ga.rule.kind = "=";
        ga.rule.what = key("_g_da_g1_", 1 + rng.next(149));
      } else {
        ga.rule.kind = "-";
        ga.rule.what = a % 5 ? "=" + key("_g_sugg_g3_", 1 + rng.next(563)) : "\\1";
        ga.rule.args = {std::int64_t{1},
                        std::int64_t{0},
                        std::string("<"),
                        std::string(">"),
                        true,
                        std::int64_t{4},
                        std::string("Le pronom personnel objet ne prend pas de “s” ; “leurs” est un déterminant."),
                        std::int64_t{static_cast<std::int64_t>(a % 526)}};
      }
      d.graph_actions.push_back(std::move(ga));
    }
    // The identifiers, in the node order they were made in, sorted as the image stores them.
    std::size_t next = 0;
    for (const GraphData& g : d.graphs) {
      for (const NodeData& node : g.nodes) {
        for (const auto& id : node.action_ids) d.graph_actions[next++].id = id;
      }
    }
    std::sort(d.graph_actions.begin(), d.graph_actions.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    for (int l = 0; l < 526; ++l)
      d.links.push_back({std::to_string(l), "https://fr.wiktionary.org/wiki/mot" + std::to_string(l)});
    for (int o = 0; o < 39; ++o) d.option_defaults.push_back({"option" + std::to_string(o), o % 4 != 0});
    for (int o = 0; o < 43; ++o)
      d.option_labels.push_back({"option" + std::to_string(o), "Libellé", "Description de l’option."});
    d.option_layout.push_back({"basic", {{"option1", "option2"}, {"option3"}}});
    return d;
  }
};

const Fixture& fixture() {
  static const Fixture f;
  return f;
}

void BM_DecodeAndBindRules(benchmark::State& state) {
  const Fixture& f = fixture();
  const auto tables = f.tables();
  for (auto _ : state) {
    auto rules = Rules::decode_in_place(f.image, tables);
    if (!rules) state.SkipWithError(rules.error().c_str());
    benchmark::DoNotOptimize(rules);
    state.PauseTiming();  // an engine drops its rules only when it goes
    rules = std::unexpected(std::string());
    state.ResumeTiming();
  }
  state.counters["octets"] = static_cast<double>(f.image.size());
}
BENCHMARK(BM_DecodeAndBindRules)->Unit(benchmark::kMillisecond);

// What every engine build pays for its rule base: the compiled-in image decoded and bound.
void BM_LoadCompiledInRules(benchmark::State& state) {
  for (auto _ : state) {
    std::optional<Rules> rules(Rules::load());
    benchmark::DoNotOptimize(rules);
    state.PauseTiming();
    rules.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadCompiledInRules)->Unit(benchmark::kMillisecond);

// The corpus's paragraphs (its non-empty lines) and their number of words.
struct Paragraphs {
  std::vector<std::string> lines;
  std::size_t words = 0;
  Paragraphs() {
    std::istringstream in(elvarin::bench::corpus());
    for (std::string line; std::getline(in, line);) {
      if (line.empty()) continue;
      std::istringstream w(line);
      for (std::string word; w >> word;) ++words;
      lines.push_back(std::move(line));
    }
  }
};

std::shared_ptr<const elvarin::grammar::lexicon::Lexicon> all_spellings() {
  using elvarin::spell::SpellChecker;
  return spell_lexicon::make(SpellChecker::with_dictionaries(
      "fr", elvarin::spell::spellchecker::embedded_dictionary(elvarin::spell::SpellingVariant::All)));
}

// The analysis engine's options: the defaults, "apos", "nbsp" and "unit" off, "neg" on.
Options engine_options(const GrammarChecker& checker) {
  Options options = checker.option_defaults();
  for (const char* off : {"apos", "nbsp", "unit"}) options.insert_or_assign(off, false);
  options.insert_or_assign("neg", true);
  return options;
}

void parse_corpus(benchmark::State& state, const GrammarChecker& checker) {
  static const Paragraphs paragraphs;
  const Options options = engine_options(checker);
  std::size_t errors = 0;
  for (auto _ : state) {
    for (const std::string& p : paragraphs.lines) errors += checker.parse(p, options, "CA").size();
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["paragraphes/s"] =
      benchmark::Counter(runs * static_cast<double>(paragraphs.lines.size()), benchmark::Counter::kIsRate);
  state.counters["mots/s"] =
      benchmark::Counter(runs * static_cast<double>(paragraphs.words), benchmark::Counter::kIsRate);
  state.counters["erreurs"] = static_cast<double>(errors) / runs;
}

void BM_ParseCorpus(benchmark::State& state) { parse_corpus(state, GrammarChecker{Rules::load(), all_spellings()}); }
BENCHMARK(BM_ParseCorpus)->Unit(benchmark::kMillisecond);

// One paragraph of 200 KB (the corpus's lines joined by spaces) with the paragraph repeat
// rule on (option redon1, off by default), which pairs every word with its next occurrence.
void BM_ParagraphRepeats(benchmark::State& state) {
  static const Paragraphs paragraphs;
  std::string text;
  for (std::size_t i = 0; text.size() < 200'000 && !paragraphs.lines.empty(); ++i) {
    text += paragraphs.lines[i % paragraphs.lines.size()];
    text += ' ';
  }
  const GrammarChecker checker{Rules::load(), all_spellings()};
  Options options = engine_options(checker);
  options.insert_or_assign("redon1", true);
  std::size_t errors = 0;
  for (auto _ : state) errors = checker.parse(text, options, "CA").size();
  state.counters["erreurs"] = static_cast<double>(errors);
  state.counters["octets"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParagraphRepeats)->Unit(benchmark::kMillisecond);

// The patterns of the regular-expression rules (paragraph and sentence groups).
std::vector<const Pat*> rule_patterns(const Rules& rules) {
  std::vector<const Pat*> out;
  for (const auto* groups : {&rules.paragraph_groups, &rules.sentence_groups}) {
    for (const RuleGroup& group : *groups) {
      if (const auto* g = std::get_if<RegexGroup>(&group))
        for (const RegexRule& rule : g->rules) out.push_back(rule.pattern);
    }
  }
  return out;
}

// Every pattern of the regular-expression rules over every paragraph of the corpus: the runs
// a match requires refuse most paragraphs before an engine reads them.
void BM_RulePatternsOverParagraphs(benchmark::State& state) {
  static const Paragraphs paragraphs;
  const Rules rules = Rules::load();
  const std::vector<const Pat*> patterns = rule_patterns(rules);
  std::size_t matches = 0;
  for (auto _ : state) {
    for (const std::string& p : paragraphs.lines)
      for (const Pat* pat : patterns) matches += pat->find_iter(p).size();
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["paragraphes/s"] =
      benchmark::Counter(runs * static_cast<double>(paragraphs.lines.size()), benchmark::Counter::kIsRate);
  state.counters["correspondances"] = static_cast<double>(matches) / runs;
  state.counters["motifs"] = static_cast<double>(patterns.size());
}
BENCHMARK(BM_RulePatternsOverParagraphs)->Unit(benchmark::kMillisecond);

// Reading the required runs of every pattern of the regular-expression rules, which the first
// search of a pattern pays (a fresh copy of each pattern per round).
void BM_ReadRequiredRuns(benchmark::State& state) {
  const Rules rules = Rules::load();
  std::vector<std::string> sources;
  for (const Pat* pat : rule_patterns(rules)) sources.emplace_back(pat->source());
  for (auto _ : state) {
    for (const std::string& source : sources) {
      const Pat pat{source};
      benchmark::DoNotOptimize(pat.search(""));
    }
  }
  state.counters["motifs/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * sources.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReadRequiredRuns)->Unit(benchmark::kMicrosecond);

// The same with the synthetic rule base of the shipped size above.
void BM_ParseCorpusSyntheticRules(benchmark::State& state) {
  const Fixture& f = fixture();
  auto rules = Rules::decode_in_place(f.image, f.tables());
  if (!rules) return state.SkipWithError(rules.error().c_str());
  parse_corpus(state, GrammarChecker{std::move(*rules), all_spellings()});
}
BENCHMARK(BM_ParseCorpusSyntheticRules)->Unit(benchmark::kMillisecond);

}  // namespace
