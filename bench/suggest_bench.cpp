// Latency of SpellChecker::suggest (limit 5) per misspelled word, on the All checker; and
// the time of the suggestions for the words of the corpus that the checker rejects.
//
// The words are the first column of the file named by ELVARIN_SUGGEST_WORDS (the set that
// bench/suggest_vs_aspell.py --dump writes), else a fixed list of common misspellings.
// Besides the mean, the counters give the median and the 99th percentile of the time of
// one word, over every word of every iteration.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/corpus.h"
#include "spell/spellchecker.h"
#include "spell/tokenizer.h"

namespace {

using elvarin::spell::SpellChecker;
using elvarin::spell::SpellingVariant;
namespace spellchecker = elvarin::spell::spellchecker;

const std::vector<std::string>& misspellings() {
  static const std::vector<std::string> words = [] {
    std::vector<std::string> out;
    if (const char* path = std::getenv("ELVARIN_SUGGEST_WORDS")) {
      std::istringstream in(elvarin::bench::read_input_or_exit(
          "liste de fautes", path, "ELVARIN_SUGGEST_WORDS nomme la liste qu'écrit bench/suggest_vs_aspell.py --dump"));
      for (std::string line; std::getline(in, line);) {
        if (!line.empty()) out.push_back(line.substr(0, line.find('\t')));
      }
    }
    if (out.empty()) {
      out = {"eleve",      "ecole",        "apartement", "addresse",    "courrir",     "language",  "connection",
             "fraper",     "chevaus",      "lontemps",   "parcontre",   "quelquepart", "maisonnn",  "ortografe",
             "reseau",     "systeme",      "fichiers.",  "utilisateru", "comande",     "parametre", "developement",
             "enviroment", "bibliotheque", "prgramme",   "repertoire",  "acceuil",     "definiton", "intérressant"};
    }
    return out;
  }();
  return words;
}

double percentile(std::vector<double>& v, double p) {
  const auto k = static_cast<std::size_t>(p / 100.0 * static_cast<double>(v.size() - 1) + 0.5);
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k];
}

void BM_SuggestMisspelled(benchmark::State& state) {
  const auto checker = SpellChecker::with_dictionaries("fr", spellchecker::embedded_dictionary(SpellingVariant::All));
  const auto& words = misspellings();
  checker->suggest("chauffer", 5);  // builds the lexicographer's patterns
  std::vector<double> ms;
  for (auto _ : state) {
    for (const std::string& w : words) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(checker->suggest(w, 5));
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * words.size()));
  state.counters["words"] = static_cast<double>(words.size());
  state.counters["median_ms"] = percentile(ms, 50);
  state.counters["p99_ms"] = percentile(ms, 99);
}
BENCHMARK(BM_SuggestMisspelled)->Unit(benchmark::kMillisecond);

// The words of the corpus (ELVARIN_CORPUS) that the checker rejects, each once, in their
// order: names, English terms, commands, the searches that a long technical text costs the
// engine, which walk far more of the graph than a misspelling does.
std::vector<std::string> corpus_unknowns(const SpellChecker& checker) {
  std::vector<std::string> out;
  std::unordered_set<std::string> seen;
  for (const auto& t : checker.get_tokenizer().gen_tokens(elvarin::bench::corpus(), false)) {
    if (t.kind != elvarin::spell::tokenizer::TokenKind::Word || checker.is_valid_token(t.value)) continue;
    if (seen.insert(t.value).second) out.push_back(t.value);
    if (out.size() == elvarin::bench::input_size(400)) break;
  }
  return out;
}

void BM_SuggestCorpusUnknowns(benchmark::State& state) {
  const auto checker = SpellChecker::with_dictionaries("fr", spellchecker::embedded_dictionary(SpellingVariant::All));
  const std::vector<std::string> words = corpus_unknowns(*checker);
  for (auto _ : state) {
    for (const std::string& w : words) benchmark::DoNotOptimize(checker->suggest(w, 5));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * words.size()));
  state.counters["words"] = static_cast<double>(words.size());
}
BENCHMARK(BM_SuggestCorpusUnknowns)->Unit(benchmark::kMillisecond);

}  // namespace
