// Word keys, example chunks and database queries. The queries run on a database built by
// elvarin-dictionnaire from a synthetic extract: one entry per distinct word of the corpus.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "bench/corpus.h"
#include "dictionary/dictionary.h"
#include "dictionary/normalize.h"
#include "dictionary/schema.h"
#include "tools/dictionary/builder.h"

namespace {

namespace dict = elvarin::dictionary;

// Splits on whitespace alone, so punctuation stays attached, repeats are kept and the order is
// that of the text. The benchmarks index it modulo its size, so it must not be empty.
const std::vector<std::string>& corpus_words() {
  static const std::vector<std::string> words = [] {
    std::vector<std::string> out;
    std::istringstream in(elvarin::bench::corpus());
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
  }();
  return words;
}

// Removes the seven listed ASCII characters wherever they stand in a word, not only at its ends:
// "(mot)," gives "mot" and "3.5" gives "35". A word made only of them is dropped. The set removes
// duplicates and leaves the result in byte order; case still distinguishes words.
std::vector<std::string> distinct_words() {
  std::set<std::string> seen;
  for (const auto& w : corpus_words()) {
    std::string t;
    for (char c : w)
      if (c != ',' && c != '.' && c != '(' && c != ')' && c != ';' && c != ':' && c != '"') t.push_back(c);
    if (!t.empty()) seen.insert(t);
  }
  return {seen.begin(), seen.end()};
}

// Quotes a word for the extract. Only the double quote and the backslash are escaped, so the input
// must hold no control characters.
std::string json_text(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  return out + "\"";
}

// A database of one entry per distinct corpus word, with senses, examples and a plural form.
struct BenchDatabase {
  std::filesystem::path folder;
  std::optional<dict::Dictionary> db;
  std::vector<std::string> words;

  BenchDatabase() {
    // The process id keeps two runs at the same time from writing into one folder.
    folder = std::filesystem::temp_directory_path() / ("elvarin-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    words = distinct_words();
    {
      // The enclosing block destroys the stream, which flushes and closes the extract before
      // build() reads it.
      std::ofstream out(folder / "extrait.jsonl");
      // One JSON object per line. In the first gloss, substr(1) drops the opening quote of the
      // quoted word, because the string is already open: "mot" continues it as "Premier sens de
      // mot" and brings the closing quote.
      for (const auto& w : words)
        out << "{\"word\":" << json_text(w) << ",\"lang_code\":\"fr\",\"pos_title\":\"Nom commun\","
            << "\"senses\":[{\"glosses\":[\"Premier sens de " << json_text(w).substr(1)
            << "],\"examples\":[{\"text\":\"Un exemple assez ordinaire pour ce mot.\",\"ref\":\"Corpus\"}]},"
            << "{\"glosses\":[\"Second sens.\"]}],\"forms\":[{\"form\":" << json_text(w + "s")
            << ",\"tags\":[\"plural\"]}],\"synonyms\":[{\"word\":\"synonyme\",\"sense\":\"un\"}]}\n";
    }
    elvarin::tools::dictionary::BuildOptions o;
    o.extract = folder / "extrait.jsonl";
    o.output = folder / "base.sqlite";
    if (!elvarin::tools::dictionary::build(o)) std::abort();
    auto d = dict::Dictionary::open(o.output);
    if (!d) std::abort();
    db = std::move(*d);
  }
  ~BenchDatabase() { std::filesystem::remove_all(folder); }
};

// Built on the first call. Each benchmark calls it before its timed loop, so building the database
// is not part of any figure.
BenchDatabase& bench_db() {
  static BenchDatabase* d = new BenchDatabase();  // leaked on purpose: outlives every benchmark
  return *d;
}

void BM_WordKey(benchmark::State& state) {
  const auto& words = corpus_words();
  std::size_t i = 0, bytes = 0;
  for (auto _ : state) {
    // Cycles through the corpus words. Their lengths differ, so the bytes are summed word by word
    // instead of being multiplied out at the end.
    const auto& w = words[i++ % words.size()];
    bytes += w.size();
    benchmark::DoNotOptimize(dict::normalize::word_key(w));
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_WordKey);

void BM_LookupCandidates(benchmark::State& state) {
  const auto& words = corpus_words();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(dict::normalize::lookup_candidates(words[i++ % words.size()]));
}
BENCHMARK(BM_LookupCandidates);

// Makes 400 records, fields separated by 0x1F and each record ended by 0x1E. The first number
// changes every four records while the second runs from 0 to 3: i = 5 gives 1001 and 1. "Auteur"
// starts a new literal because a hex escape takes every hex digit that follows, and the A would be
// read as part of \x1F.
std::string sample_chunk() {
  std::string text;
  for (int i = 0; i < 400; ++i)
    text += std::to_string(1000 + i / 4) + "\x1F" + std::to_string(i % 4) + "\x1F" +
            "Une phrase d’exemple de longueur ordinaire, avec quelques mots.\x1F"
            "Auteur, Œuvre (1900)\x1E";
  return text;
}

void BM_DecodeExamples(benchmark::State& state) {
  const std::string text = sample_chunk();
  for (auto _ : state) benchmark::DoNotOptimize(dict::schema::decode_examples(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecodeExamples);

void BM_Lookup(benchmark::State& state) {
  auto& b = bench_db();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(b.db->lookup(b.words[i++ % b.words.size()]));
}
BENCHMARK(BM_Lookup);

// Appending "s" gives the plural that the extract declares for each entry. Such a form can also be
// an entry itself, when the corpus holds both "mot" and "mots".
void BM_LookupInflected(benchmark::State& state) {
  auto& b = bench_db();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(b.db->lookup(b.words[i++ % b.words.size()] + "s"));
}
BENCHMARK(BM_LookupInflected);

void BM_IsAttestedWord(benchmark::State& state) {
  auto& b = bench_db();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(b.db->is_attested_word(b.words[i++ % b.words.size()]));
}
BENCHMARK(BM_IsAttestedWord);

void BM_AnalyzeForm(benchmark::State& state) {
  auto& b = bench_db();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(b.db->analyze_form(b.words[i++ % b.words.size()]));
}
BENCHMARK(BM_AnalyzeForm);

// Every entry of the extract carries the same single synonym, so the amount of related data hardly
// varies from word to word.
void BM_Relations(benchmark::State& state) {
  auto& b = bench_db();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(b.db->relations(b.words[i++ % b.words.size()], "syn"));
}
BENCHMARK(BM_Relations);

// The prefix is two bytes, not two characters: "mot" gives "mo", but "été" gives only "é", which
// takes two bytes in UTF-8.
void BM_Search(benchmark::State& state) {
  auto& b = bench_db();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(b.db->search(b.words[i++ % b.words.size()].substr(0, 2), 60));
}
BENCHMARK(BM_Search);

}  // namespace
