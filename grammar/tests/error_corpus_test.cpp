// Recall and false alarms of the grammar rules, measured on corpora of real error sentences
// and their correct look-alikes through the grammar checker with the compiled-in rule base
// and the real all-spellings lexicon.
//
// Every file of tests/data/corpus/ is one corpus: per family, error sentences with the
// flagged span and its correction, and correct sentences; every error sentence, once
// corrected, is a correct look-alike too. Its header names the rules it measures (« #! règles »,
// prefixes of rule identifiers), the options it turns on besides the defaults (« #! options »,
// for rules that are off by default, such as the digitisation ones) and the floors of the test
// (« #! seuils »), set a few points
// under the measured figures so that a regression shows and new sentences that the rules miss
// do not break the build. The test prints the figures of every family; with
// ELVARIN_CORPUS_DETAIL set it also lists every miss and false alarm.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "common/ascii.h"
#include "common/split.h"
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

struct Floors {
  int errors = 0, correct = 0;
  double recall = 0, right_first = 0, false_alarms = 100;
};

struct Corpus {
  std::vector<std::string> rule_prefixes;
  std::vector<std::string> options;
  Floors floors;
  std::vector<Sentence> sentences;
};

// « #! seuils fautes 400 correctes 400 rappel 85 justes 95 fausses 1.5 »
bool read_floors(std::istringstream& words, Floors& floors) {
  std::string name;
  double value = 0;
  while (words >> name >> value) {
    if (name == "fautes")
      floors.errors = static_cast<int>(value);
    else if (name == "correctes")
      floors.correct = static_cast<int>(value);
    else if (name == "rappel")
      floors.recall = value;
    else if (name == "justes")
      floors.right_first = value;
    else if (name == "fausses")
      floors.false_alarms = value;
    else
      return false;
  }
  return words.eof();
}

bool read_header(const std::string& line, Corpus& corpus) {
  std::istringstream words(line.substr(2));
  std::string what;
  words >> what;
  if (what == "seuils") return read_floors(words, corpus.floors);
  if (what == "options") {
    for (std::string option; words >> option;) corpus.options.push_back(option);
    return !corpus.options.empty();
  }
  if (what != "règles") return false;
  for (std::string prefix; words >> prefix;) corpus.rule_prefixes.push_back(prefix);
  return !corpus.rule_prefixes.empty();
}

// Reads a corpus; a malformed line fails the test with its number.
Corpus read_corpus(const std::filesystem::path& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  Corpus corpus;
  std::string family = "?";
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.starts_with("#! ")) {
      if (!read_header(line, corpus)) ADD_FAILURE() << "ligne " << number << " mal formée : " << line;
      continue;
    }
    if (line.starts_with("## ")) family = line.substr(3);
    if (line.empty() || line.starts_with("#")) continue;
    const auto views = split(line, '\t');
    const std::vector<std::string> f(views.begin(), views.end());
    if (f[0] == "C" && f.size() == 3) {
      corpus.sentences.push_back({family, f[2], 0, 0, "", false});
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
    corpus.sentences.push_back(s);
    // The corrected sentence is a correct look-alike.
    corpus.sentences.push_back({family, text.substr(0, s.start) + s.correction + text.substr(s.end), 0, 0, "", false});
  }
  EXPECT_FALSE(corpus.rule_prefixes.empty()) << path << " : « #! règles » manque";
  return corpus;
}

struct Tally {
  int errors = 0, found = 0, right_first = 0, correct = 0, false_alarms = 0;
  void add(const Tally& t) {
    errors += t.errors, found += t.found, right_first += t.right_first;
    correct += t.correct, false_alarms += t.false_alarms;
  }
};

double percent(int part, int whole) { return whole == 0 ? 0.0 : 100.0 * part / whole; }

const GrammarChecker& checker() {
  static const auto speller = spell::SpellChecker::with_dictionaries(
      "fr", spell::spellchecker::embedded_dictionary(spell::SpellingVariant::All));
  static const GrammarChecker instance{Rules::load(), spell_lexicon::make(speller)};
  return instance;
}

std::vector<GrammarError> measured_errors(const Corpus& corpus, const std::string& text) {
  Options options = checker().option_defaults();
  for (const auto& o : corpus.options) options[o] = true;
  auto errors = checker().parse(text, options, "CA");
  std::erase_if(errors, [&](const GrammarError& e) {
    return std::none_of(corpus.rule_prefixes.begin(), corpus.rule_prefixes.end(),
                        [&](const std::string& p) { return e.rule_id.starts_with(p); });
  });
  return errors;
}

// Counts one sentence in `t`; appends to `report` what went wrong when `detail` is set.
void measure(const Corpus& corpus, const Sentence& s, Tally& t, bool detail, std::string& report) {
  const auto errors = measured_errors(corpus, s.text);
  if (!s.faulty) {
    ++t.correct;
    if (!errors.empty()) {
      ++t.false_alarms;
      if (detail) report += fmt::format("  fausse alerte : {} ({})\n", s.text, errors[0].rule_id);
    }
    return;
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
    report += fmt::format(
        "  {} : {} → {}{}\n", found ? "mauvaise suggestion" : "manquée", s.text, s.correction,
        errors.empty() ? "" : fmt::format(" ({} « {} »)", errors[0].rule_id, fmt::join(errors[0].suggestions, "|")));
}

std::vector<std::string> corpus_files() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(ELVARIN_ERROR_CORPORA))
    if (entry.path().extension() == ".txt") files.push_back(entry.path().stem().string());
  std::sort(files.begin(), files.end());
  return files;
}

class ErrorCorpus : public testing::TestWithParam<std::string> {};

TEST_P(ErrorCorpus, RecallAndFalseAlarmsStayAboveTheirFloors) {
  const auto corpus = read_corpus(std::filesystem::path(ELVARIN_ERROR_CORPORA) / (GetParam() + ".txt"));
  const bool detail = std::getenv("ELVARIN_CORPUS_DETAIL") != nullptr;
  std::map<std::string, Tally> by_family;
  std::string report;
  for (const auto& s : corpus.sentences) measure(corpus, s, by_family[s.family], detail, report);

  Tally all;
  for (const auto& [family, t] : by_family) {
    all.add(t);
    std::cout << fmt::format(
        "{:<40} fautes {:>3}  trouvées {:>5.1f} %  bonne 1re suggestion {:>5.1f} %  "
        "correctes {:>3}  fausses alertes {:>4.1f} %\n",
        family, t.errors, percent(t.found, t.errors), percent(t.right_first, t.found), t.correct,
        percent(t.false_alarms, t.correct));
  }
  const double recall = percent(all.found, all.errors);
  const double right_first = percent(all.right_first, all.found);
  const double false_alarms = percent(all.false_alarms, all.correct);
  std::cout << fmt::format(
      "total : {} fautes, rappel {:.1f} %, bonne 1re suggestion {:.1f} % des trouvées ; "
      "{} phrases correctes, fausses alertes {:.1f} %\n{}",
      all.errors, recall, right_first, all.correct, false_alarms, report);
  const Floors& floors = corpus.floors;
  EXPECT_GE(all.errors, floors.errors);
  EXPECT_GE(all.correct, floors.correct);
  EXPECT_GE(recall, floors.recall);
  EXPECT_GE(right_first, floors.right_first);
  EXPECT_LE(false_alarms, floors.false_alarms);
}

INSTANTIATE_TEST_SUITE_P(Corpora, ErrorCorpus, testing::ValuesIn(corpus_files()),
                         [](const testing::TestParamInfo<std::string>& param) {
                           std::string name = param.param;
                           for (char& c : name)
                             if (!ascii::alnum(c)) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace elvarin::grammar
