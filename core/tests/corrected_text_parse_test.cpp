// The corrected-text parse: which corrections are applied, and which errors of the corrected
// text come back onto the paragraph.
#include "core/corrected_text_parse.h"

#include <gtest/gtest.h>

#include "core/tests/fake_grammar.h"

namespace elvarin::core {
namespace {

using namespace testing;

TEST(CorrectedTextParse, NewErrorsOfUnchangedTextMapBack) {
  FakeEngine engine;
  const std::vector<GrammarError> first = {error(4, 9, "conj", {"mangent"}), error(20, 23, "typo", {"ICI"})};
  engine.answers[std::string(kCorrected)] = {
      error(16, 21, "gn"),    // « pomme »: kept, moved back by the 2 added bytes
      error(4, 11, "conj"),   // the corrected span itself
      error(0, 11, "gn"),     // across the corrected span
      error(22, 25, "gn"),    // « ici », on a first-pass typography error
      error(22, 25, "typo"),  // not grammar
      error(0, 3, "gn"),      // « Ils », before the correction
  };
  const auto extra = corrected_text_errors(kParagraph, first, engine.pass());
  EXPECT_EQ(engine.asked, (std::vector<std::string>{std::string(kCorrected)}));
  EXPECT_EQ(spans(extra), (std::vector<std::pair<std::size_t, std::size_t>>{{14, 19}, {0, 3}}));
}

TEST(CorrectedTextParse, OnlyUsableGrammarCorrectionsAreApplied) {
  FakeEngine engine;
  // Overlapping corrections: the smaller start wins, then the earlier of equal starts; a
  // correction past the end, an empty suggestion and a typography one are not applied.
  (void)corrected_text_errors(kParagraph,
                              std::vector<GrammarError>{error(6, 12, "conj", {"Y"}), error(4, 9, "conj", {"X"}),
                                                        error(4, 9, "gn", {"W"}), error(20, 99, "conj", {"Z"}),
                                                        error(14, 19, "gn", {""}), error(20, 23, "typo", {"ICI"})},
                              engine.pass());
  EXPECT_EQ(engine.asked, (std::vector<std::string>{"Ils X les pomme ici."}));

  engine.asked.clear();
  EXPECT_TRUE(corrected_text_errors(kParagraph,
                                    std::vector<GrammarError>{error(4, 9, "conj", {""}), error(4, 9, "typo", {"x"})},
                                    engine.pass())
                  .empty());
  EXPECT_TRUE(engine.asked.empty());  // nothing to correct: no second pass
}

TEST(CorrectedTextParse, SpansOnCharacterBoundariesOnly) {
  FakeEngine engine;
  // "Elle mangé là." → "Elle mange là.", one byte shorter: « là » is 11..14 in the
  // corrected text and 12..15 in the paragraph; an error that maps back inside « à » is dropped.
  const std::string_view paragraph = "Elle mangé là.";
  engine.answers["Elle mange là."] = {error(11, 14, "gn"), error(13, 14, "gn")};
  const auto extra =
      corrected_text_errors(paragraph, std::vector<GrammarError>{error(5, 11, "conj", {"mange"})}, engine.pass());
  EXPECT_EQ(spans(extra), (std::vector<std::pair<std::size_t, std::size_t>>{{12, 15}}));
}

}  // namespace
}  // namespace elvarin::core
