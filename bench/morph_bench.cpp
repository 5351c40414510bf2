// Morphology tables: first-use load time of the three compiled-in tables (and of the
// irregular plurals, read apart), and conjugation of every verb (the whole display table,
// all tenses).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "morph/conj.h"
#include "morph/conj_data.h"
#include "morph/conj_image.h"
#include "morph/fast_record.h"
#include "morph/mfsp.h"
#include "morph/phonet.h"
#include "morph/table.h"

namespace {

std::string read_table(const char* name) {
  std::ifstream in(std::string(ELVARIN_SOURCE_ROOT) + "/morph/" + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Reading conj.json into the tables, as the build does before laying out their image.
void BM_ConjLoad(benchmark::State& state) {
  const std::string doc = read_table("conj.json");
  for (auto _ : state) benchmark::DoNotOptimize(elvarin::morph::conj::parse_data(doc));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_ConjLoad)->Unit(benchmark::kMillisecond);

// The work of the first conj::data() call: opening the image, with every check.
void BM_ConjImageOpen(benchmark::State& state) {
  const auto image = elvarin::morph::conj::write_image(*elvarin::morph::conj::parse_data(read_table("conj.json")));
  for (auto _ : state) benchmark::DoNotOptimize(elvarin::morph::conj::ConjImage::open(image));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.size()));
}
BENCHMARK(BM_ConjImageOpen)->Unit(benchmark::kMillisecond);

void BM_MfspLoad(benchmark::State& state) {
  const std::string doc = read_table("mfsp.json");
  for (auto _ : state) benchmark::DoNotOptimize(elvarin::morph::mfsp::parse_data(doc));
}
BENCHMARK(BM_MfspLoad)->Unit(benchmark::kMillisecond);

// The work of the first irregular plural asked: its two members of mfsp.json alone.
void BM_MfspPluralsLoad(benchmark::State& state) {
  const std::string doc = read_table("mfsp.json");
  for (auto _ : state) {
    std::vector<std::string> tags;
    elvarin::morph::fast_record::IndexMap words;
    const elvarin::morph::fast_record::Field fields[] = {{"lTagMiscPlur", &tags}, {"dMiscPlur", &words}};
    benchmark::DoNotOptimize(elvarin::morph::fast_record::read_members(doc, fields));
  }
}
BENCHMARK(BM_MfspPluralsLoad)->Unit(benchmark::kMillisecond);

void BM_PhonetLoad(benchmark::State& state) {
  const std::string doc = read_table("phonet.json");
  for (auto _ : state) benchmark::DoNotOptimize(elvarin::morph::phonet::parse_data(doc));
}
BENCHMARK(BM_PhonetLoad)->Unit(benchmark::kMillisecond);

// Every verb's display table: 15 finite tenses of six persons and the imperatives.
void BM_ConjugateEveryVerb(benchmark::State& state) {
  std::vector<std::string> verbs;
  const auto& conj = elvarin::morph::conj::data();
  for (std::size_t v = 0; v < conj.verb_count(); ++v) verbs.emplace_back(conj.infinitive(v));
  for (auto _ : state)
    for (const auto& v : verbs) benchmark::DoNotOptimize(elvarin::morph::table::conjugation_table(v));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * verbs.size()));
  state.counters["verbes"] = static_cast<double>(verbs.size());
}
BENCHMARK(BM_ConjugateEveryVerb)->Unit(benchmark::kMillisecond);

}  // namespace
