// The gold set of readings: French sentences of every register, each with an ambiguous
// word and the reading it must keep once the preparing graphs have run. One row per line
// of data/lectures.tsv: sentence, word (« mot#2 » for its second occurrence) and the
// pattern that every reading left on the word must hold (« &:LW »: the morphology of the
// multi-word unit the word begins or ends; « _que_ », « eg1mot »: a tag the word must carry; « (retiré) »: a
// clean-up rule must have taken the word out of the sentence). At least 97 % of the rows must be right.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include <fmt/format.h>

#include "common/regex.h"
#include "grammar/tests/sentence_readings.h"

namespace elvarin::grammar {
namespace {

struct GoldRow {
  int line = 0;
  std::string sentence, word, pattern;
  int occurrence = 1;
};

std::vector<GoldRow> read_gold(const std::string& path) {
  std::ifstream in(path);
  std::vector<GoldRow> rows;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line.starts_with('#')) continue;
    const auto t1 = line.find('\t'), t2 = line.find('\t', t1 + 1);
    if (t1 == std::string::npos || t2 == std::string::npos) {
      rows.push_back({n, line, "", "", 0});  // malformed: counted as wrong
      continue;
    }
    GoldRow row{n, line.substr(0, t1), line.substr(t1 + 1, t2 - t1 - 1), line.substr(t2 + 1), 1};
    if (const auto hash = row.word.find('#'); hash != std::string::npos) {
      row.occurrence = std::stoi(row.word.substr(hash + 1));
      row.word.resize(hash);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// Empty when right, else what the word was left with.
std::string check(const GrammarChecker& checker, const GoldRow& row) {
  if (row.occurrence == 0) return "ligne mal formée";
  const auto tokens = sentence_readings(checker, row.sentence, true);
  const bool removed = row.pattern == "(retiré)";
  int seen = 0;
  for (const TokenReadings& t : tokens) {
    if (t.value != row.word || ++seen != row.occurrence) continue;
    if (removed) return "mot resté";
    if (row.pattern.find(':') == std::string::npos) {  // a tag: morphology patterns all hold a colon
      if (std::find(t.tags.begin(), t.tags.end(), row.pattern) != t.tags.end()) return "";
      return fmt::format("étiquettes {}", fmt::join(t.tags, "|"));
    }
    const bool unit = row.pattern.starts_with('&');
    const auto re = regex::Regex::compile(unit ? row.pattern.substr(1) : row.pattern);
    if (!re) return "motif invalide : " + re.error();
    const auto& morphs = unit ? t.unit_morphs : t.morphs;
    const bool right = !morphs.empty() &&
                       std::all_of(morphs.begin(), morphs.end(), [&](const std::string& m) { return re->search(m); });
    return right ? "" : fmt::format("{}", fmt::join(morphs, " | "));
  }
  return removed ? "" : "mot absent";
}

TEST(DisambiguationGold, AtLeast97PercentOfTheReadingsAreRight) {
  const auto rows = read_gold(std::string(ELVARIN_SOURCE_ROOT) + "/grammar/tests/data/lectures.tsv");
  ASSERT_GE(rows.size(), 300u);
  const GrammarChecker checker = preparing_checker();
  std::vector<std::string> wrong;
  for (const GoldRow& row : rows) {
    if (const std::string found = check(checker, row); !found.empty())
      wrong.push_back(fmt::format("lectures.tsv:{} « {} » {} attendu {} : {}", row.line, row.sentence, row.word,
                                  row.pattern, found));
  }
  const double right = 1.0 - static_cast<double>(wrong.size()) / static_cast<double>(rows.size());
  // The figure kept in docs/measures/grammar.md, and the rows to look at.
  std::printf("%s\n%zu lectures justes sur %zu (%.1f %%)\n", fmt::format("{}", fmt::join(wrong, "\n")).c_str(),
              rows.size() - wrong.size(), rows.size(), 100.0 * right);
  EXPECT_GE(right, 0.97) << fmt::format("{} lectures fausses sur {} :\n{}", wrong.size(), rows.size(),
                                        fmt::join(wrong, "\n"));
}

}  // namespace
}  // namespace elvarin::grammar
