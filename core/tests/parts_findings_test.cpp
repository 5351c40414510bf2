// A text checked a part at a time through the whole engine: a paragraph cut where sentences
// end gives the findings it gives whole, style notes counted over all of it included; one cut
// between words loses no word and reads no line's edge at a cut.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "core/engine.h"
#include "core/tests/isolated_engine.h"

namespace elvarin::core {
namespace {

class TextInParts : public testing::IsolatedEngineTest {
 protected:
  // The findings of `text` a part at a time, with their parts' ends.
  std::vector<Diagnostic> in_parts(std::string_view text, std::size_t bound, std::size_t* parts = nullptr,
                                   const AnalysisOptions& options = {}) {
    std::vector<Diagnostic> all;
    std::size_t count = 0, checked = 0;
    const std::atomic<bool> never{false};
    EXPECT_TRUE(engine().analyze_text_in_parts(
        text, options, {.paragraph_bytes = bound, .run_bytes = bound},
        [&](std::vector<Diagnostic> found, std::size_t checked_to) {
          EXPECT_GT(checked_to, checked);
          checked = checked_to;
          ++count;
          all.insert(all.end(), found.begin(), found.end());
        },
        never));
    if (parts != nullptr) *parts = count;
    return all;
  }
};

std::string repeated(std::string_view piece, std::size_t bytes) {
  std::string out;
  while (out.size() < bytes) out += piece;
  return out;
}

// The findings as lines a failure shows: offsets, rule and message.
std::vector<std::string> readable(const std::vector<Diagnostic>& findings) {
  std::vector<std::string> out;
  for (const Diagnostic& d : findings)
    out.push_back(std::to_string(d.start) + "-" + std::to_string(d.end) + " (" + std::to_string(d.start_char) + ") " +
                  d.rule_id + " : " + d.message);
  return out;
}

// Paragraphs of a few KiB cut into parts of 1,000 bytes where sentences end: their findings
// are those of the paragraph checked whole, to the character offsets and flagged texts.
TEST_F(TextInParts, CutWhereSentencesEndGivesTheFindingsOfTheWhole) {
  const std::string cases[] = {
      // Dialogue with its quotes and no-break spaces, an agreement error in each round.
      repeated("« Tu viens\u00A0? » demanda-t-il. « Oui\u00A0! » Les enfants est partis. ", 5000),
      // Sentences parted by tabs, narrow no-break spaces and line separators.
      repeated("Le chat dort.\tIl sont là.\u202FPuis il mange.\u2028Ils joue. ", 5000),
      // Over-used and repeated words all along: their counts are the paragraph's.
      repeated("Il est vraiment très content de sa maison. La maison est très grande et vraiment belle. ", 6000),
      // Clauses cut at « : » and « ; », in sentences longer than the style threshold.
      repeated("Il a tout pris : le pain, le vin, le sel, le poivre, la farine, le sucre, les œufs, le lait, la "
               "crème, le beurre, les pommes, les poires, les prunes, les cerises, les fraises, les noix; puis il "
               "part vite, sans un mot, sans un regard, sans un geste, sans un bruit, loin. ",
               6000),
      // Short lines around a long one, and a long one that is not UTF-8.
      "Un titre.\n" + repeated("Le chien aboie fort. ", 3000) + "\nFin du texte.\n" +
          repeated("Le chat\xFF dort. ", 3000),
  };
  for (const std::string& text : cases) {
    std::size_t parts = 0;
    const std::vector<Diagnostic> cut = in_parts(text, 1000, &parts);
    const std::vector<Diagnostic> whole = engine().analyze_text(text, {});
    EXPECT_GT(parts, 3u) << text.substr(0, 40);
    EXPECT_EQ(readable(cut), readable(whole)) << text.substr(0, 40);
    EXPECT_TRUE(cut == whole) << text.substr(0, 40);
  }
}

// A paragraph without a sentence end is cut before a word: no word is read in pieces and no
// cut reads as a line's start or end, so all but the grammar's notice of a sentence too long
// to read (which counts what its part reads) are the whole paragraph's.
TEST_F(TextInParts, CutBetweenWordsLosesNoWord) {
  const std::string cases[] = {
      repeated("le chat gris dort sur un tapis rouge près de la porte en bois que la maison garde ", 5000),
      repeated("le\u00A0chat\u00A0gris\u00A0dort\u00A0sur\u00A0un\u00A0tapis\u00A0rouge\u00A0", 5000),
      repeated("«mot» «maison» ", 5000),
      repeated("mot\t mot \u202F", 5000),
  };
  for (std::string text : cases) {
    while (text.back() == ' ') text.pop_back();
    const auto but_notice = [](std::vector<Diagnostic> findings) {
      std::erase_if(findings, [](const Diagnostic& d) { return d.rule_id == "phrase_trop_longue"; });
      return readable(findings);
    };
    std::size_t parts = 0;
    const std::vector<Diagnostic> cut = in_parts(text, 1000, &parts);
    EXPECT_GT(parts, 3u) << text.substr(0, 40);
    EXPECT_EQ(but_notice(cut), but_notice(engine().analyze_text(text, {}))) << text.substr(0, 40);
  }
}

// Cancelled between two parts: false, the parts handed before it stay handed.
TEST_F(TextInParts, CancelStopsBetweenParts) {
  const std::string text = repeated("Le chat dort. ", 5000);
  std::atomic<bool> cancel{false};
  std::size_t parts = 0;
  EXPECT_FALSE(engine().analyze_text_in_parts(
      text, {}, {.paragraph_bytes = 1000, .run_bytes = 1000},
      [&](std::vector<Diagnostic>, std::size_t) {
        ++parts;
        cancel = true;
      },
      cancel));
  EXPECT_EQ(parts, 1u);
}

}  // namespace
}  // namespace elvarin::core
