// The text driver with a stand-in pipeline (tokens, the « c » check, the quantifier check
// and the style notes, with no lexicon), on the shared corpus repeated to 300,000 words:
// a cold analysis against the same pipeline run serially without the driver, and the
// re-analysis of the text after editing one paragraph (warm cache). The real pipeline
// plugs into the same driver; these figures measure the driver's share.
#include <benchmark/benchmark.h>

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "bench/corpus.h"
#include "core/make_diag.h"
#include "core/paragraphs.h"
#include "core/quantifier.h"
#include "core/sms_c.h"
#include "core/style.h"
#include "core/text_driver.h"
#include "spell/tokenizer.h"

namespace {

using namespace elvarin::core;

constexpr std::size_t kWords = 300'000;

const elvarin::spell::tokenizer::Tokenizer& french() {
  static const elvarin::spell::tokenizer::Tokenizer tok("fr");
  return tok;
}

const MorphLookup& no_lexicon() {
  static const MorphLookup lookup = [](std::string_view) -> MorphList { return nullptr; };
  return lookup;
}

std::vector<Diagnostic> stand_in_pipeline(std::string_view paragraph) {
  std::vector<Diagnostic> out;
  const auto tokens = french().gen_tokens(paragraph, false);
  add_sms_c(paragraph, tokens, no_lexicon(), out);
  quantifier::add_quantifier_findings(paragraph, tokens, no_lexicon(), out);
  style::add_style_findings(paragraph, tokens, no_lexicon(), 40, out);
  sort_findings(out);
  return out;
}

using elvarin::bench::word_count;

// The corpus repeated until it holds kWords words.
const std::string& large_text() {
  static const std::string text = [] {
    std::string out = elvarin::bench::repeated_corpus(kWords);
    stand_in_pipeline(elvarin::bench::corpus());  // builds patterns and tables outside the timing
    return out;
  }();
  return text;
}

const AnalysisScope& scope() {
  static const AnalysisScope s{options_text(AnalysisOptions{}), 1};
  return s;
}

void set_rate(benchmark::State& state, std::size_t words_per_iteration) {
  state.counters["words/s"] =
      benchmark::Counter(static_cast<double>(words_per_iteration), benchmark::Counter::kIsIterationInvariantRate);
}

// Baseline: the stand-in pipeline over every non-blank paragraph, serially, no driver.
void BM_PipelineSerialNoDriver(benchmark::State& state) {
  const std::string& text = large_text();
  for (auto _ : state) {
    std::size_t findings = 0;
    for (const Paragraph& p : split_paragraphs(text))
      if (!p.text.empty()) findings += stand_in_pipeline(p.text).size();
    benchmark::DoNotOptimize(findings);
  }
  set_rate(state, word_count(text));
}
BENCHMARK(BM_PipelineSerialNoDriver)->Unit(benchmark::kMillisecond);

// Cold analysis through the driver with an empty cache; range(0) workers (0: as many as
// the machine gives, at most 8).
void BM_DriverCold(benchmark::State& state) {
  const std::string& text = large_text();
  const ParagraphAnalyzer analyzer = stand_in_pipeline;
  const std::atomic<bool> cancel{false};
  for (auto _ : state) {
    TextDriver driver(TextDriver::Config{.workers = static_cast<std::size_t>(state.range(0))});
    benchmark::DoNotOptimize(driver.analyze(text, scope(), analyzer, cancel));
  }
  set_rate(state, word_count(text));
}
BENCHMARK(BM_DriverCold)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Re-analysis after editing one paragraph: one miss, every other paragraph from the cache.
void BM_DriverWarmOneEdit(benchmark::State& state) {
  elvarin::bench::OneParagraphEdit edit(large_text());
  const ParagraphAnalyzer analyzer = stand_in_pipeline;
  const std::atomic<bool> cancel{false};
  TextDriver driver;
  driver.analyze(edit.text(), scope(), analyzer, cancel);
  for (auto _ : state) {
    state.PauseTiming();
    const std::string& text = edit.next();
    state.ResumeTiming();
    benchmark::DoNotOptimize(driver.analyze(text, scope(), analyzer, cancel));
  }
}
BENCHMARK(BM_DriverWarmOneEdit)->Unit(benchmark::kMillisecond);

}  // namespace
