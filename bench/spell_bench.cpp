// Word-graph look-ups on the shared corpus and the cold load of the All image.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "bench/corpus.h"
#include "common/utf8.h"
#include "common/pystr.h"
#include "spell/spellchecker.h"

namespace {

using elvarin::spell::Ibdawg;
using elvarin::spell::SpellingVariant;
namespace spellchecker = elvarin::spell::spellchecker;

// Runs of word characters; "-" inside a word and a trailing "’" (an elision) stay with it.
const std::vector<std::string>& corpus_words() {
  static const std::vector<std::string> words = [] {
    const std::string& text = elvarin::bench::corpus();
    std::vector<std::string> out;
    std::string cur;
    auto flush = [&] {
      if (!cur.empty() && cur.back() == '-') cur.pop_back();
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
      const auto d = elvarin::utf8::decode(text, i);
      const char32_t c = d ? d->cp : elvarin::utf8::kReplacement;
      const std::size_t len = d ? d->len : 1;
      if (elvarin::pystr::char_isword(c) || (c == U'-' && !cur.empty())) {
        cur.append(text, i, len);
      } else if ((c == U'\u2019' || c == U'\'') && !cur.empty()) {
        cur.append(text, i, len);
        flush();
      } else {
        flush();
      }
      i += len;
    }
    flush();
    return out;
  }();
  return words;
}

// The embedded All image, or the image file named by ELVARIN_BENCH_IMAGE (to measure
// another lexicon without rebuilding).
std::span<const unsigned char> all_image() {
  static const std::vector<unsigned char> file = [] {
    const char* path = std::getenv("ELVARIN_BENCH_IMAGE");
    if (!path) return std::vector<unsigned char>();
    const std::string bytes =
        elvarin::bench::read_input_or_exit("image de graphe", path, "ELVARIN_BENCH_IMAGE nomme une image .eldawg");
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
  }();
  return file.empty() ? spellchecker::embedded_image(SpellingVariant::All) : std::span<const unsigned char>(file);
}

template <bool (Ibdawg::*check)(std::string_view) const>
void look_up_corpus(benchmark::State& state) {
  const auto graph = spellchecker::load_embedded(all_image());
  const auto& words = corpus_words();
  std::size_t valid = 0;
  for (auto _ : state) {
    valid = 0;
    for (const std::string& w : words) valid += ((*graph).*check)(w);
    benchmark::DoNotOptimize(valid);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * words.size()));
  state.counters["words"] = static_cast<double>(words.size());
  state.counters["valid"] = static_cast<double>(valid);
}

void BM_IsValidCorpus(benchmark::State& state) { look_up_corpus<&Ibdawg::is_valid>(state); }
BENCHMARK(BM_IsValidCorpus)->Unit(benchmark::kMillisecond);

void BM_IsValidTokenCorpus(benchmark::State& state) { look_up_corpus<&Ibdawg::is_valid_token>(state); }
BENCHMARK(BM_IsValidTokenCorpus)->Unit(benchmark::kMillisecond);

// The all-spellings image loaded as one read from outside would be: decode, widen, check.
void BM_ColdLoadAll(benchmark::State& state) {
  const auto image = all_image();
  for (auto _ : state) benchmark::DoNotOptimize(Ibdawg::from_eldawg(image));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * image.size()));
}
BENCHMARK(BM_ColdLoadAll)->Unit(benchmark::kMillisecond);

// What the first embedded_dictionary(All) of a process costs: decode and widen (the tests
// check the compiled-in graphs).
void BM_ColdLoadAllCompiledIn(benchmark::State& state) {
  const auto image = all_image();
  for (auto _ : state) benchmark::DoNotOptimize(Ibdawg::from_eldawg(image, Ibdawg::Items::CompiledIn));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * image.size()));
}
BENCHMARK(BM_ColdLoadAllCompiledIn)->Unit(benchmark::kMillisecond);

}  // namespace
