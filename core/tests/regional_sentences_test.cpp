// The regional check on real sentences through the whole engine (tokenizer, lemmas of the
// spelling dictionaries, lexicon and context patterns): Québec-French sentences whose regional
// expression must be found with its first alternative, and standard sentences that use the same
// words in their common sense and must stay quiet.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "common/ascii.h"
#include "common/white_space.h"
#include "core/engine.h"
#include "core/tests/isolated_engine.h"

namespace elvarin::core {
namespace {

struct Sentence {
  std::string text;
  std::string expression;      // the flagged words, as written in the sentence
  std::string alternative;     // the first suggestion expected
  bool international = false;  // checked in the international profile (a usage standard in Québec)
};

// "phrase | segment | alternative [| international]" lines; "#" lines are comments.
std::vector<Sentence> read_sentences(const std::string& name) {
  std::ifstream in(std::string(ELVARIN_SOURCE_ROOT) + "/quebec/tests/" + name);
  std::vector<Sentence> out;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    std::vector<std::string> f;
    for (std::size_t pos = 0;;) {
      const std::size_t bar = line.find(" | ", pos);
      f.emplace_back(trim_white_space(
          std::string_view(line).substr(pos, bar == std::string::npos ? std::string::npos : bar - pos)));
      if (bar == std::string::npos) break;
      pos = bar + 3;
    }
    f.resize(4);
    out.push_back({f[0], f[1], f[2], f[3] == "international"});
  }
  return out;
}

// " « char » → voiture" for every finding, to show in a failure.
std::string describe(const std::vector<Diagnostic>& findings) {
  std::string out;
  for (const Diagnostic& d : findings)
    out += " « " + d.text + " »" + (d.suggestions.empty() ? "" : " → " + d.suggestions.front());
  return out;
}

class RegionalSentences : public testing::IsolatedEngineTest {
 protected:
  static std::vector<Diagnostic> regional(const std::string& text, bool international = false) {
    AnalysisOptions only;
    only.profile = international ? Profile::International : Profile::Quebec;
    only.check_spelling = only.check_grammar = only.check_typography = only.check_style = false;
    only.show_regional = true;
    return engine().analyze_text(text, only);
  }
};

TEST_F(RegionalSentences, QuebecExpressionsAreFoundWithTheirAlternative) {
  const auto sentences = read_sentences("phrases-quebec.txt");
  ASSERT_GE(sentences.size(), 400u);
  std::size_t found = 0;
  std::string misses;
  for (const Sentence& s : sentences) {
    const auto findings = regional(s.text, s.international);
    const bool hit = std::ranges::any_of(findings, [&](const Diagnostic& d) {
      return ascii::to_lower(d.text) == ascii::to_lower(s.expression) && !d.suggestions.empty() &&
             d.suggestions.front() == s.alternative;
    });
    if (hit) {
      ++found;
    } else {
      misses +=
          s.text + " — attendu « " + s.expression + " » → " + s.alternative + " ; trouvé" + describe(findings) + "\n";
    }
  }
  const double recall = static_cast<double>(found) / static_cast<double>(sentences.size());
  std::cout << "rappel : " << found << " / " << sentences.size() << "\n";
  EXPECT_GE(recall, 0.80) << misses;
  if (recall >= 0.80) std::cout << misses;
}

TEST_F(RegionalSentences, NothingInsideCode) {
  for (const char* text : {"Lancez la commande avec --chum puis ouvrez /usr/share/chum et `mon chum`.",
                           "Écrivez à chum@exemple.ca, réglez MODE=chum et lisez chum_2."}) {
    EXPECT_EQ(describe(regional(text)), "") << text;
  }
  // The French around the code is still read.
  EXPECT_EQ(describe(regional("Mon chum lance --chum.")).substr(0, 11), " « chum »") << "Mon chum lance --chum.";
  EXPECT_EQ(regional("Mon chum lance --chum.").size(), 1U);
}

TEST_F(RegionalSentences, StandardUsesStayQuiet) {
  const auto sentences = read_sentences("phrases-standard.txt");
  ASSERT_GE(sentences.size(), 400u);
  std::size_t flagged = 0;
  std::string alarms;
  for (const Sentence& s : sentences) {
    const auto findings = regional(s.text);
    if (findings.empty()) continue;
    ++flagged;
    alarms += s.text + " —" + describe(findings) + "\n";
  }
  std::cout << "annotations à tort : " << flagged << " / " << sentences.size() << "\n" << alarms;
  EXPECT_LE(static_cast<double>(flagged), 0.02 * static_cast<double>(sentences.size())) << alarms;
}

// « courriel » is the term recommended in France too: no annotation in either profile, while
// the Québec apposition « adresse courriel » stays one in the international profile.
TEST_F(RegionalSentences, CourrielIsCommonFrench) {
  for (const bool international : {false, true})
    for (const char* text :
         {"Envoie-moi un courriel ce soir.", "Je l’ai reçu par courriel.", "Tes courriels sont lus."})
      EXPECT_EQ(describe(regional(text, international)), "") << text << " " << international;
  EXPECT_EQ(describe(regional("Donne-moi ton adresse courriel.", true)),
            " « adresse courriel » → adresse électronique");
}

}  // namespace
}  // namespace elvarin::core
