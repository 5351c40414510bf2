// What "elvarin-cli mesurer" times, measured in process: a cold analysis (empty cache) of
// the shared corpus repeated to 300,000 words with the default options, and the
// re-analysis after the first paragraph changed. Its words per second are the figure
// "mesurer" must reach on the same text.
#include <benchmark/benchmark.h>

#include <atomic>
#include <string>

#include "bench/corpus.h"
#include "cli/measure.h"
#include "core/engine.h"

namespace {

using elvarin::core::AnalysisOptions;
using elvarin::core::Engine;

constexpr std::size_t kWords = 300'000;

// The corpus repeated until it holds kWords words.
const std::string& large_text() {
  static const std::string text = [] {
    std::string out;
    const std::size_t per_copy = elvarin::cli::count_words(elvarin::bench::corpus());
    for (std::size_t words = 0; per_copy > 0 && words < elvarin::bench::input_size(kWords); words += per_copy)
      out += elvarin::bench::corpus();
    return out;
  }();
  return text;
}

const Engine& engine() {
  static const std::shared_ptr<Engine> built = *Engine::create({});
  return *built;
}

void BM_ColdAnalysis(benchmark::State& state) {
  const std::string& text = large_text();
  const std::atomic<bool> never{false};
  for (auto _ : state) {
    engine().clear_cache();
    benchmark::DoNotOptimize(engine().analyze_text_cancellable(text, AnalysisOptions{}, never));
  }
  state.counters["words/s"] =
      benchmark::Counter(static_cast<double>(elvarin::cli::count_words(text)) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ColdAnalysis)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_ChangedParagraph(benchmark::State& state) {
  const std::string& text = large_text();
  const std::string changed = elvarin::cli::with_changed_paragraph(text);
  const std::atomic<bool> never{false};
  for (auto _ : state) {
    state.PauseTiming();
    engine().clear_cache();
    engine().analyze_text_cancellable(text, AnalysisOptions{}, never);
    state.ResumeTiming();
    benchmark::DoNotOptimize(engine().analyze_text_cancellable(changed, AnalysisOptions{}, never));
  }
}
BENCHMARK(BM_ChangedParagraph)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
