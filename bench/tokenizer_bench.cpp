// Tokenizer throughput: the shared corpus paragraph by paragraph, as the analysis engine
// cuts it, and hostile texts that must stay linear.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "bench/corpus.h"
#include "spell/tokenizer.h"

namespace {

using elvarin::spell::tokenizer::Tokenizer;

const Tokenizer& french() {
  static const Tokenizer tok("fr");
  return tok;
}

// The pieces are views into the text of corpus(), which must outlive them. An empty line gives an
// empty piece, a final newline adds none: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> paragraphs() {
  std::vector<std::string_view> out;
  std::string_view text = elvarin::bench::corpus();
  while (!text.empty()) {
    const std::size_t nl = text.find('\n');
    out.push_back(text.substr(0, nl));
    // With no newline left, nl + 1 would wrap to 0 and the loop would never end, so the whole rest
    // is dropped instead.
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
  }
  return out;
}

void BM_TokenizeCorpus(benchmark::State& state) {
  const auto paras = paragraphs();
  if (paras.empty()) {
    state.SkipWithError("corpus introuvable");
    return;
  }
  french().gen_tokens(elvarin::bench::corpus(), false);  // compile the patterns outside the timing
  std::size_t tokens = 0;
  for (auto _ : state) {
    for (std::string_view p : paras) {
      auto t = french().gen_tokens(p, false);
      tokens += t.size();
      benchmark::DoNotOptimize(t.data());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * elvarin::bench::corpus().size()));
  // The count runs over all iterations; kIsRate divides it by the measured time, giving tokens per
  // second.
  state.counters["tokens"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TokenizeCorpus)->Unit(benchmark::kMillisecond);

// One megabyte of a repeated unit: the time must grow linearly with the size.
void BM_TokenizeHostile(benchmark::State& state, std::string_view unit) {
  // Whole units are appended until the size is reached: 65536 bytes take 16384 copies of "x@y.".
  // An empty unit would loop forever.
  std::string text;
  while (text.size() < static_cast<std::size_t>(state.range(0))) text.append(unit);
  for (auto _ : state) benchmark::DoNotOptimize(french().gen_tokens(text, false).size());
  // When the time is linear, the bytes per second stay about level from one size to the next.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
// With the library's default multiplier of 8, this range runs 65536, 262144 and 1048576 bytes.
BENCHMARK_CAPTURE(BM_TokenizeHostile, open_tags, std::string_view("<a"))
    ->Range(1 << 16, 1 << 20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TokenizeHostile, no_space, std::string_view("a"))
    ->Range(1 << 16, 1 << 20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TokenizeHostile, broken_links, std::string_view("x@y."))
    ->Range(1 << 16, 1 << 20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
