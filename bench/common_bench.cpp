/*
 * Times three low-level helpers on inputs fixed before their timed loops: UTF-8 validation of the
 * shared corpus, the hash of one literal word, and the parse of a generated JSON array. The
 * validation and parse cases also report bytes per second.
 */
#include <benchmark/benchmark.h>

#include "bench/corpus.h"
#include "common/json.h"
#include "common/siphash.h"
#include "common/utf8.h"

namespace {

void BM_Utf8Validate(benchmark::State& state) {
  const std::string& text = elvarin::bench::corpus();
  for (auto _ : state) benchmark::DoNotOptimize(elvarin::utf8::is_valid(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Utf8Validate);

void BM_SipHash13Word(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(elvarin::siphash13("anticonstitutionnellement"));
}
BENCHMARK(BM_SipHash13Word);

void BM_JsonParse(benchmark::State& state) {
  std::string doc = "[";
  // The comma precedes every object except the one at i = 0, so the array has no trailing comma.
  for (int i = 0; i < 20000; ++i)
    doc += (i ? "," : "") + std::string(R"({"forme":"élève","n":)") + std::to_string(i) + "}";
  doc += "]";
  for (auto _ : state) benchmark::DoNotOptimize(elvarin::json::parse(doc));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_JsonParse);

}  // namespace
