// The engine as the programs use it, each figure beside a baseline measured in the same run:
// - construction without database, the first one in the process (which also builds the
//   process-wide word graph and regional lexicon) and later ones, against the bare parts;
// - peak resident memory of a cold analysis, against the memory after construction;
// - a cold analysis (new engine: empty result cache and morphology cache) of the corpus
//   repeated to 300,000 words with every check on, on 8 workers and on 1, against the
//   tokenizer alone and the pipeline run serially without the driver;
// - the re-analysis after editing one paragraph, against the re-analysis of the unchanged text;
// - one long paragraph of a repeated piece, at two lengths: its cost must grow as its length;
// - the grammar phase's two parses, each alone: the first parse of every paragraph, and the
//   corrected-text parse on the first parse's errors.
// Benchmarks run in registration order; the two first ones must run first.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bench/corpus.h"
#include "core/corrected_text_parse.h"
#include "core/engine_impl.h"
#include "core/engine_links.h"
#include "core/paragraphs.h"
#include "core/regional_phase.h"
#include "grammar/rules.h"
#include "quebec/lexicon.h"
#include "spell/spellchecker.h"

namespace {

using namespace elvarin::core;

constexpr std::size_t kWords = 300'000;

const std::string& large_text() {
  static const std::string text = elvarin::bench::repeated_corpus(kWords);
  return text;
}

// No database: the search finds nothing (the places are left empty).
EngineHooks no_database(std::size_t workers = 0) {
  EngineHooks hooks;
  hooks.data_places = DataPlaces{};
  hooks.driver.workers = workers;
  return hooks;
}

std::shared_ptr<EngineImpl> new_engine(std::size_t workers = 0) {
  return *EngineImpl::create({}, no_database(workers));
}

double peak_rss_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void set_rate(benchmark::State& state, std::size_t words_per_iteration) {
  state.counters["words/s"] =
      benchmark::Counter(static_cast<double>(words_per_iteration), benchmark::Counter::kIsIterationInvariantRate);
}

// The first construction in the process, with the process-wide tables.
void BM_EngineCreateFirstInProcess(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(new_engine());
}
BENCHMARK(BM_EngineCreateFirstInProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

// Peak memory of one cold analysis on 8 workers; baseline: the peak after construction.
void BM_PeakMemoryColdAnalysis(benchmark::State& state) {
  const std::string& text = large_text();
  const double before = peak_rss_mb();
  for (auto _ : state) {
    const auto engine = new_engine(8);
    benchmark::DoNotOptimize(engine->analyze_text(text, {}));
  }
  state.counters["rss_before_MB"] = before;
  state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK(BM_PeakMemoryColdAnalysis)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline of construction: its parts alone (the rule base decoded, a checker on the
// already built word graph, the regional lexicon already built).
void BM_EngineParts(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(elvarin::grammar::Rules::load());
    benchmark::DoNotOptimize(elvarin::spell::SpellChecker::with_dictionaries(
        "fr", elvarin::spell::spellchecker::embedded_dictionary(elvarin::spell::SpellingVariant::All)));
    benchmark::DoNotOptimize(&elvarin::quebec::QuebecLexicon::embedded());
  }
}
BENCHMARK(BM_EngineParts)->Unit(benchmark::kMillisecond);

void BM_EngineCreate(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(new_engine());
}
BENCHMARK(BM_EngineCreate)->Unit(benchmark::kMillisecond);

// Baseline: the tokenizer alone over every paragraph, serially.
void BM_TokensOnly(benchmark::State& state) {
  const std::string& text = large_text();
  const auto engine = new_engine();
  const auto& tokenizer = engine->speller().get_tokenizer();
  for (auto _ : state)
    for (const Paragraph& p : split_paragraphs(text)) benchmark::DoNotOptimize(tokenizer.gen_tokens(p.text, false));
  set_rate(state, elvarin::bench::word_count(text));
}
BENCHMARK(BM_TokensOnly)->Unit(benchmark::kMillisecond);

// The regional phase alone as the pipeline runs it (word list with lemmas, annotation,
// findings), on tokens made beforehand and words already looked up: to set beside the serial
// pipeline below.
void BM_RegionalPhaseOnly(benchmark::State& state) {
  const std::string& text = large_text();
  const auto engine = new_engine();
  const auto& speller = engine->speller();
  std::vector<std::pair<std::string, std::vector<elvarin::spell::tokenizer::Token>>> paragraphs;
  for (const Paragraph& p : split_paragraphs(text))
    if (!p.text.empty()) paragraphs.emplace_back(p.text, speller.get_tokenizer().gen_tokens(p.text, false));
  const auto& lexicon = elvarin::quebec::QuebecLexicon::embedded();
  // The spelling phase has already looked these words up when the regional phase runs.
  for (const auto& [paragraph, tokens] : paragraphs) benchmark::DoNotOptimize(regional_words(tokens, speller));
  for (auto _ : state) {
    std::vector<Diagnostic> out;
    for (const auto& [paragraph, tokens] : paragraphs) {
      const auto words = regional_words(tokens, speller);
      add_regional_findings(paragraph, words, lexicon, Profile::Quebec, {}, out);
      out.clear();
    }
  }
  set_rate(state, elvarin::bench::word_count(text));
}
BENCHMARK(BM_RegionalPhaseOnly)->Unit(benchmark::kMillisecond);

// Baseline: the whole pipeline over every non-blank paragraph, serially, without the
// driver and its cache (the morphology cache of a new engine each time). Argument 0 turns the
// regional phase off: the difference is that phase's share of the analysis.
void BM_PipelineSerialNoDriver(benchmark::State& state) {
  const std::string& text = large_text();
  AnalysisOptions options;
  options.show_regional = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto engine = new_engine();
    const auto grammar = engine->grammar_options(options);
    state.ResumeTiming();
    std::size_t findings = 0;
    for (const Paragraph& p : split_paragraphs(text))
      if (!p.text.empty()) findings += engine->analyze_paragraph(p.text, options, grammar).size();
    benchmark::DoNotOptimize(findings);
  }
  set_rate(state, elvarin::bench::word_count(text));
}
BENCHMARK(BM_PipelineSerialNoDriver)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Cold analysis: a new engine for each run; range(0) workers.
void BM_AnalyzeCold(benchmark::State& state) {
  const std::string& text = large_text();
  for (auto _ : state) {
    state.PauseTiming();
    const auto engine = new_engine(static_cast<std::size_t>(state.range(0)));
    state.ResumeTiming();
    benchmark::DoNotOptimize(engine->analyze_text(text, {}));
  }
  set_rate(state, elvarin::bench::word_count(text));
}
BENCHMARK(BM_AnalyzeCold)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline of the warm re-analysis: the unchanged text, every paragraph from the cache.
void BM_AnalyzeWarmUnchanged(benchmark::State& state) {
  const std::string& text = large_text();
  const auto engine = new_engine();
  const std::size_t findings = engine->analyze_text(text, {}).size();
  for (auto _ : state) benchmark::DoNotOptimize(engine->analyze_text(text, {}));
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_AnalyzeWarmUnchanged)->Unit(benchmark::kMillisecond);

// One paragraph edited before each run: one miss, the rest from the cache.
void BM_AnalyzeWarmOneEdit(benchmark::State& state) {
  elvarin::bench::OneParagraphEdit edit(large_text());
  const auto engine = new_engine();
  (void)engine->analyze_text(edit.text(), {});
  for (auto _ : state) {
    state.PauseTiming();
    const std::string& text = edit.next();
    state.ResumeTiming();
    benchmark::DoNotOptimize(engine->analyze_text(text, {}));
  }
}
BENCHMARK(BM_AnalyzeWarmOneEdit)->Unit(benchmark::kMillisecond);

// One paragraph made of range(1) copies of a piece that the rules and code readers look around
// many times: English titles in curly quotes, values in straight quotes, « ... », « -- » between
// words, numbers with spaces. At two sizes,
// four times apart, the time per copy stays the same when the paragraph costs its length.
constexpr std::string_view kLongParagraphPieces[] = {
    "Voir \u201CA multi-objective Niched Sharing Genetic Algorithm\u201D pour la m\u00E9thode, ",
    "la valeur \"yes\" ou \"no\" du champ, ",
    "les fichiers ... puis les dossiers, ",
    "apr\u00E8s -- le mot, ",
    "12 345,67 \u20AC et 3 h 15, ",
};

void BM_LongParagraph(benchmark::State& state) {
  std::string paragraph;
  const std::string_view piece = kLongParagraphPieces[state.range(0)];
  const auto copies = elvarin::bench::input_size(static_cast<std::size_t>(state.range(1)));
  for (std::size_t i = 0; i < copies; ++i) paragraph += piece;
  const auto engine = new_engine();
  const AnalysisOptions options;
  const auto grammar = engine->grammar_options(options);
  for (auto _ : state) benchmark::DoNotOptimize(engine->analyze_paragraph(paragraph, options, grammar));
  state.counters["copies/s"] =
      benchmark::Counter(static_cast<double>(copies), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LongParagraph)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1000, 4000}})
    ->ArgNames({"piece", "copies"})
    ->Unit(benchmark::kMillisecond);

// The paragraphs of the large text with their tokens and the first parse's errors, as the
// grammar phase has them (every check on, nothing masked), on a new engine whose grammar has
// read them all once.
struct GrammarParses {
  std::shared_ptr<EngineImpl> engine = new_engine();
  elvarin::grammar::Options options = engine->grammar_options({});
  struct Paragraph {
    std::string text;
    std::vector<elvarin::spell::tokenizer::Token> tokens;
    std::vector<elvarin::grammar::TextToken> cut;
    std::vector<elvarin::grammar::GrammarError> first;
  };
  std::vector<Paragraph> paragraphs;

  GrammarParses() {
    for (const elvarin::core::Paragraph& p : split_paragraphs(large_text())) {
      if (p.text.empty()) continue;
      Paragraph& q = paragraphs.emplace_back();
      q.text = std::string(p.text);
    }
    for (Paragraph& q : paragraphs) {
      q.tokens = engine->speller().get_tokenizer().gen_tokens(q.text, false);
      q.cut = grammar_tokens(q.tokens);
      q.first = parse(q);
    }
  }
  std::vector<elvarin::grammar::GrammarError> parse(const Paragraph& q, std::string_view text) const {
    return grammar_errors(engine->grammar(), text, options, "CA", {q.text, q.cut});
  }
  std::vector<elvarin::grammar::GrammarError> parse(const Paragraph& q) const { return parse(q, q.text); }
};

// Made once for both benchmarks below.
const GrammarParses& grammar_parses() {
  static const GrammarParses parses;
  return parses;
}

// Baseline of the corrected-text parse: the first parse of every paragraph, serially.
void BM_GrammarFirstParse(benchmark::State& state) {
  const GrammarParses& g = grammar_parses();
  for (auto _ : state)
    for (const auto& q : g.paragraphs) benchmark::DoNotOptimize(g.parse(q));
  set_rate(state, elvarin::bench::word_count(large_text()));
}
BENCHMARK(BM_GrammarFirstParse)->Unit(benchmark::kMillisecond);

// The corrected-text parse of every paragraph, serially, on the first parse's errors.
void BM_CorrectedTextParse(benchmark::State& state) {
  const GrammarParses& g = grammar_parses();
  std::size_t corrected = 0;
  for (const auto& q : g.paragraphs) {
    bool asked = false;
    (void)corrected_text_errors(q.text, q.first, [&](std::string_view text) {
      asked = true;
      return g.parse(q, text);
    });
    corrected += asked ? 1 : 0;
  }
  for (auto _ : state)
    for (const auto& q : g.paragraphs)
      benchmark::DoNotOptimize(
          corrected_text_errors(q.text, q.first, [&](std::string_view text) { return g.parse(q, text); }));
  set_rate(state, elvarin::bench::word_count(large_text()));
  state.counters["paragraphs"] = static_cast<double>(g.paragraphs.size());
  state.counters["corrected"] = static_cast<double>(corrected);
}
BENCHMARK(BM_CorrectedTextParse)->Unit(benchmark::kMillisecond);

}  // namespace
