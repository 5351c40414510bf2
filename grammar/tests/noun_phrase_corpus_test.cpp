// Recall and false alarms of the noun-phrase, confusion and infinitive rules (pass g3),
// measured on a corpus of real error sentences and their correct look-alikes through the
// grammar checker with the compiled-in rule base and the real all-spellings lexicon.
//
// The corpus (tests/data/groupes_nominaux.txt) holds, per family, error sentences with the
// flagged span and its correction, and correct sentences; every error sentence, once
// corrected, is a correct look-alike too. The test prints the figures of every family and
// fails only below floors set under the measured figures, so that a regression shows and
// new sentences that the rules miss do not break the build.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "grammar/engine.h"
#include "grammar/rules.h"
#include "grammar/spell_lexicon.h"
#include "spell/spellchecker.h"

namespace elvarin::grammar {
namespace {

struct Sentence {
  std::string family;
  std::string text;
  std::size_t start = 0;  // flagged span in bytes (error sentences)
  std::size_t end = 0;
  std::string correction;
  bool faulty = false;
};

std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t from = 0;
  for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
    fields.push_back(line.substr(from, tab - from));
  fields.push_back(line.substr(from));
  return fields;
}

// Reads the corpus; a malformed line fails the test with its number.
std::vector<Sentence> read_corpus(const char* path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::vector<Sentence> out;
  std::string family = "?";
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.starts_with("## ")) family = line.substr(3);
    if (line.empty() || line.starts_with("#")) continue;
    const auto f = split_tabs(line);
    if (f[0] == "C" && f.size() == 3) {
      out.push_back({family, f[2], 0, 0, "", false});
      continue;
    }
    const auto open = f.size() == 4 ? f[2].find("{{") : std::string::npos;
    const auto close = open == std::string::npos ? open : f[2].find("}}", open);
    if (f[0] != "F" || close == std::string::npos) {
      ADD_FAILURE() << "ligne " << number << " mal formée : " << line;
      continue;
    }
    std::string text = f[2].substr(0, open) + f[2].substr(open + 2, close - open - 2) + f[2].substr(close + 2);
    Sentence s{family, text, open, close - 2, f[3], true};
    out.push_back(s);
    // The corrected sentence is a correct look-alike.
    out.push_back({family, text.substr(0, s.start) + s.correction + text.substr(s.end), 0, 0, "", false});
  }
  return out;
}

bool is_g3(const GrammarError& e) { return e.rule_id.starts_with("g3__"); }

struct Tally {
  int errors = 0, found = 0, right_first = 0, correct = 0, false_alarms = 0;
};

double percent(int part, int whole) { return whole == 0 ? 0.0 : 100.0 * part / whole; }

TEST(NounPhraseCorpus, RecallAndFalseAlarmsStayAboveTheirFloors) {
  const auto corpus = read_corpus(ELVARIN_NOUN_PHRASE_CORPUS);
  const auto speller = spell::SpellChecker::with_dictionaries(
      "fr", spell::spellchecker::embedded_dictionary(spell::SpellingVariant::All));
  const GrammarChecker checker{Rules::load(), spell_lexicon::make(speller)};
  const Options options = checker.rules.option_defaults;
  const bool detail = std::getenv("ELVARIN_CORPUS_DETAIL") != nullptr;

  std::map<std::string, Tally> by_family;
  Tally all;
  std::string report;
  for (const auto& s : corpus) {
    auto errors = checker.parse(s.text, options, "CA");
    std::erase_if(errors, [](const GrammarError& e) { return !is_g3(e); });
    Tally& t = by_family[s.family];
    if (!s.faulty) {
      ++t.correct;
      if (!errors.empty()) {
        ++t.false_alarms;
        if (detail) report += fmt::format("  fausse alerte : {} ({})\n", s.text, errors[0].rule_id);
      }
      continue;
    }
    ++t.errors;
    bool found = false, right = false;
    for (const auto& e : errors) {
      if (e.start >= s.end || e.end <= s.start) continue;
      found = true;
      right = right || (!e.suggestions.empty() && e.suggestions[0] == s.correction);
    }
    t.found += found;
    t.right_first += right;
    if (detail && !right)
      report += fmt::format("  {} : {} → {}{}\n", found ? "mauvaise suggestion" : "manquée", s.text, s.correction,
                            errors.empty() ? "" : fmt::format(" ({} « {} »)", errors[0].rule_id,
                                                                 fmt::join(errors[0].suggestions, "|")));
  }
  for (const auto& [family, t] : by_family) {
    all.errors += t.errors, all.found += t.found, all.right_first += t.right_first;
    all.correct += t.correct, all.false_alarms += t.false_alarms;
    std::cout << fmt::format("{:<40} fautes {:>3}  trouvées {:>5.1f} %  bonne 1re suggestion {:>5.1f} %  "
                             "correctes {:>3}  fausses alertes {:>4.1f} %\n",
                             family, t.errors, percent(t.found, t.errors), percent(t.right_first, t.found),
                             t.correct, percent(t.false_alarms, t.correct));
  }
  const double recall = percent(all.found, all.errors);
  const double right_first = percent(all.right_first, all.found);
  const double false_alarms = percent(all.false_alarms, all.correct);
  std::cout << fmt::format("total : {} fautes, rappel {:.1f} %, bonne 1re suggestion {:.1f} % des trouvées ; "
                           "{} phrases correctes, fausses alertes {:.1f} %\n{}",
                           all.errors, recall, right_first, all.correct, false_alarms, report);
  // Floors a few points under the figures measured when the rules were written (recall
  // 93.1 %, right first suggestion 100 %, no false alarm; grammar/rules/README.md), so that
  // other rule sets changing the readings leave room before the test fails.
  EXPECT_GE(all.errors, 400);
  EXPECT_GE(all.correct, 400);
  EXPECT_GE(recall, 85.0);
  EXPECT_GE(right_first, 95.0);
  EXPECT_LE(false_alarms, 1.5);
}

}  // namespace
}  // namespace elvarin::grammar
