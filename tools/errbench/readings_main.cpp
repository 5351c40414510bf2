// errbench_readings: the tokens of each sentence of the standard input (one sentence per
// line) with the readings the preparing and disambiguating graphs leave them, one JSON
// array per line on the standard output, in input order:
//   [{"v": "Les", "k": "WORD", "s": 0, "e": 3, "m": [">le/:G:D:e:p/*"]}, …]
// "s" and "e" are byte offsets in the line; "m" holds the readings of the token, or of the
// multi-word unit it begins or ends when it has no reading of its own. Every token of the
// tokenizer is there: one that the graphs took out of the list or merged into another
// keeps the lexicon's readings and has "p": true. The error-injection benchmark
// (errbench.py) chooses its sites from them. Bytes that are not UTF-8 are replaced in the
// output; an empty line gives "[]".
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "grammar/tests/sentence_readings.h"

namespace {

using elvarin::grammar::TokenReadings;

nlohmann::json token_json(const TokenReadings& t) {
  const auto& morphs = t.morphs.empty() ? t.unit_morphs : t.morphs;
  return {{"v", t.value}, {"k", t.kind}, {"s", t.start}, {"e", t.end}, {"m", morphs}};
}

// The tokenizer's tokens, each with the readings of the disambiguated token at the same
// place when there is one.
nlohmann::json sentence_json(const elvarin::grammar::GrammarChecker& checker, const std::string& line) {
  std::map<std::pair<std::size_t, std::size_t>, nlohmann::json> kept;
  for (const TokenReadings& t : sentence_readings(checker, line, true))
    kept.emplace(std::pair{t.start, t.end}, token_json(t));
  nlohmann::json out = nlohmann::json::array();
  for (const TokenReadings& t : sentence_readings(checker, line, false)) {
    const auto it = kept.find({t.start, t.end});
    if (it != kept.end()) {
      out.push_back(it->second);
    } else {
      nlohmann::json j = token_json(t);
      j["p"] = true;
      out.push_back(std::move(j));
    }
  }
  return out;
}

}  // namespace

int main(int argc, char**) {
  using namespace elvarin::grammar;
  if (argc != 1) {
    std::fputs("usage : errbench_readings < PHRASES (une phrase par ligne)\n", stderr);
    return 2;
  }
  const GrammarChecker checker = preparing_checker();
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    std::cout << sentence_json(checker, line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  }
  std::cout.flush();
  return std::cout ? 0 : 1;
}
