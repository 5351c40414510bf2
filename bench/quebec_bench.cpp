/*
 * Times two costs of the Quebec lexicon: parsing its two TSV tables from the source tree, and
 * annotating the corpus with the embedded lexicon. The parse benchmark reads its files before the
 * timed loop, and the annotation runs share one tokenized copy of the corpus.
 */
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/corpus.h"
#include "quebec/lexicon.h"
#include "quebec/tests/tokens.h"

namespace {

using elvarin::quebec::QuebecLexicon;
using elvarin::quebec::WordToken;

std::string read_data(const char* name) {
  std::ifstream in(std::string(ELVARIN_SOURCE_ROOT) + "/quebec/" + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The one-time build that the first engine of a process pays for.
void BM_QuebecParse(benchmark::State& state) {
  const std::string table = read_data("quebec-lexique.tsv");
  const std::string contexts = read_data("quebec-contextes.tsv");
  for (auto _ : state) benchmark::DoNotOptimize(QuebecLexicon::parse(table, contexts));
}
BENCHMARK(BM_QuebecParse)->Unit(benchmark::kMillisecond);

struct Paragraph {
  std::string text;
  std::vector<WordToken> tokens;
};

const std::vector<Paragraph>& paragraphs() {
  static const std::vector<Paragraph> all = [] {
    std::vector<Paragraph> out;
    std::istringstream in(elvarin::bench::corpus());
    for (std::string line; std::getline(in, line);) {
      // Tokenize before the move below empties the line; getline then refills it. Empty lines stay
      // in as paragraphs.
      auto tokens = elvarin::quebec::testing::tokens(line);
      out.push_back({std::move(line), std::move(tokens)});
    }
    return out;
  }();
  return all;
}

// Annotation of the whole corpus, paragraph by paragraph (tokens prepared beforehand).
void BM_QuebecAnnotateCorpus(benchmark::State& state) {
  const QuebecLexicon& lex = QuebecLexicon::embedded();
  const bool international = state.range(0) != 0;
  std::size_t bytes = 0;
  // This first pass also builds the shared paragraphs, which keeps tokenizing out of the timed
  // loop. The sum leaves out the newlines that getline dropped.
  for (const auto& p : paragraphs()) bytes += p.text.size();
  for (auto _ : state) {
    for (const auto& p : paragraphs()) benchmark::DoNotOptimize(lex.annotate(p.text, p.tokens, international));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
// Two runs: 0 annotates with international false, 1 with it true.
BENCHMARK(BM_QuebecAnnotateCorpus)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
