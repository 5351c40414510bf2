// Suggestions for a list of words, for the accuracy script (bench/suggest_vs_aspell.py).
// Reads one word per line on standard input and writes, per word, one line:
//   word TAB valid (0/1) TAB microseconds TAB suggestions joined by "|"
// with the main list of SpellChecker::suggest (limit from the first argument, default 5)
// of the All checker.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "spell/spellchecker.h"

int main(int argc, char** argv) {
  using namespace elvarin::spell;
  const std::size_t limit = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 5;
  const auto checker = SpellChecker::with_dictionaries("fr", spellchecker::embedded_dictionary(SpellingVariant::All));
  checker->suggest("chauffer", limit);  // first use: patterns of the lexicographer
  std::string word;
  while (std::getline(std::cin, word)) {
    const bool valid = checker->is_valid_token(word);
    const auto start = std::chrono::steady_clock::now();
    const auto lists = checker->suggest(word, limit);
    const auto micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    std::string joined;
    for (const std::string& s : lists.front()) {
      if (!joined.empty()) joined += '|';
      joined += s;
    }
    std::printf("%s\t%d\t%.1f\t%s\n", word.c_str(), valid ? 1 : 0, micros, joined.c_str());
  }
  return 0;
}
