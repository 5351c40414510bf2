// pos_ambiguity FILE: the share of word tokens whose readings hold more than one part of
// speech, before the graphs and after the preparing graphs (see sentence_readings.h), on
// a text of one paragraph per line. A measure for docs/measures/grammar.md, not a test.
#include <cstdio>
#include <fstream>
#include <set>

#include <fmt/format.h>

#include "common/sentences.h"
#include "grammar/tests/sentence_readings.h"

namespace {

using elvarin::grammar::TokenReadings;

bool ambiguous(const TokenReadings& t) {
  std::set<std::string> parts;
  for (const std::string& m : t.morphs) parts.insert(elvarin::grammar::part_of_speech(m));
  return parts.size() > 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace elvarin::grammar;
  if (argc != 2) {
    std::fputs("usage : pos_ambiguity FICHIER\n", stderr);
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fputs(fmt::format("pos_ambiguity : {} illisible\n", argv[1]).c_str(), stderr);
    return 2;
  }
  const GrammarChecker checker = preparing_checker();
  std::size_t words = 0, before = 0, after = 0;
  std::string line;
  while (std::getline(in, line)) {
    for (const auto& [s, e] : elvarin::sentences::split(line, elvarin::sentences::Cut::BeforeCapital)) {
      const std::string_view sentence = std::string_view(line).substr(s, e - s);
      const auto raw = sentence_readings(checker, sentence, false);
      const auto done = sentence_readings(checker, sentence, true);
      for (const TokenReadings& t : raw) {
        if (!t.kind.starts_with("WORD")) continue;
        ++words;
        before += ambiguous(t);
      }
      for (const TokenReadings& t : done) after += t.kind.starts_with("WORD") && ambiguous(t);
    }
  }
  const auto share = [&](std::size_t n) {
    return words ? 100.0 * static_cast<double>(n) / static_cast<double>(words) : 0.0;
  };
  std::printf(
      "mots : %zu\nplusieurs natures avant les graphes : %zu (%.1f %%)\naprès les graphes préparatoires : %zu (%.1f "
      "%%)\n",
      words, before, share(before), after, share(after));
  return 0;
}
