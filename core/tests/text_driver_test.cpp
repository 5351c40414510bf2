/*
 * Checks how a text is cut into paragraphs, analysed and put back together. The driver reuses
 * cached findings where paragraph and scope match, hands the other non-blank paragraphs to the
 * analyzer, possibly on several threads, and shifts the findings from paragraph offsets to text
 * offsets. FakePipeline takes the analyzer's place: its call count tells hits from misses, and its
 * messages tell which paragraph a finding came from. A raised cancel flag makes the driver return
 * nullopt instead of findings. The option map and the splitter are also tested on their own.
 */
#include "core/text_driver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <unordered_map>

#include "core/grammar_options.h"
#include "core/make_diag.h"
#include "core/paragraphs.h"

namespace elvarin::core {
namespace {

// A stand-in for the paragraph pipeline: one finding on the last character of the
// paragraph, whose message is the paragraph itself, and a count of its calls.
struct FakePipeline {
  std::atomic<int> calls{0};

  // The returned function keeps a pointer to this object, so the pipeline must outlive each use of
  // it.
  ParagraphAnalyzer analyzer() {
    return [this](std::string_view p) {
      ++calls;
      // Needs a non-empty paragraph, since size() - 1 would wrap around on an empty one.
      const std::size_t last = p.size() - 1;
      // Steps back over UTF-8 continuation bytes to the start of the last character: for « é »,
      // bytes C3 A9, start goes from 1 to 0.
      std::size_t start = last;
      while (start > 0 && (static_cast<unsigned char>(p[start]) & 0xC0) == 0x80) --start;
      return std::vector<Diagnostic>{
          make_diag(p, Finding(start, p.size(), Category::Spelling, Severity::Error, "fin", std::string(p)))};
    };
  }
};

const AnalysisScope kScope{options_text(AnalysisOptions{}), 1};
const std::atomic<bool> kNotCancelled{false};

std::vector<std::string> messages(const std::optional<std::vector<Diagnostic>>& result) {
  std::vector<std::string> out;
  for (const auto& d : *result) out.push_back(d.message);
  return out;
}

TEST(GrammarOptionMap, DefaultsThenFixedThenCaller) {
  using Map = std::unordered_map<std::string, bool>;
  const Map defaults = {{"apos", true}, {"nbsp", true}, {"unit", true},
                        {"neg", false}, {"typo", true}, {"date", false}};
  // apos, nbsp and unit are forced off and neg on, over the defaults; typo and date keep theirs.
  EXPECT_EQ(grammar_option_map(defaults, {}),
            (Map{{"apos", false}, {"nbsp", false}, {"unit", false}, {"neg", true}, {"typo", true}, {"date", false}}));
  // The caller comes last: apos goes back on, and neuf, absent from the defaults, is added.
  EXPECT_EQ(grammar_option_map(defaults, {{"apos", true}, {"date", true}, {"neuf", false}}), (Map{{"apos", true},
                                                                                                  {"nbsp", false},
                                                                                                  {"unit", false},
                                                                                                  {"neg", true},
                                                                                                  {"typo", true},
                                                                                                  {"date", true},
                                                                                                  {"neuf", false}}));
}

TEST(SplitParagraphs, Lines) {
  using P = std::vector<Paragraph>;
  EXPECT_EQ(split_paragraphs(""), (P{{0, ""}}));
  // A carriage return is dropped together with the line feed after it, so b starts at 3; alone, or
  // before U+2029, it stays in the paragraph.
  EXPECT_EQ(split_paragraphs("a\r\nb"), (P{{0, "a"}, {3, "b"}}));
  EXPECT_EQ(split_paragraphs("a\n"), (P{{0, "a"}, {2, ""}}));
  EXPECT_EQ(split_paragraphs("a\r"), (P{{0, "a\r"}}));
  EXPECT_EQ(split_paragraphs("\r\n\n"), (P{{0, ""}, {2, ""}, {3, ""}}));
  EXPECT_EQ(split_paragraphs("é\nà\nabc"), (P{{0, "é"}, {3, "à"}, {6, "abc"}}));
  // The paragraph separator ends a paragraph as a line feed does; the line separator does not.
  EXPECT_EQ(split_paragraphs("a\u2029b"), (P{{0, "a"}, {4, "b"}}));
  // U+2029 takes three bytes: a and the carriage return fill 0 and 1, so the next paragraphs start
  // at 5 and 8.
  EXPECT_EQ(split_paragraphs("a\r\u2029\u2029"), (P{{0, "a\r"}, {5, ""}, {8, ""}}));
  EXPECT_EQ(split_paragraphs("a\u2028b\u2019c"), (P{{0, "a\u2028b\u2019c"}}));
  // Whichever end comes first, after other characters that start with the separator's byte.
  EXPECT_EQ(split_paragraphs("«\u2019\u2029b\nc"), (P{{0, "«\u2019"}, {8, "b"}, {10, "c"}}));
  EXPECT_EQ(split_paragraphs("a\n\u2019\u2029\u2026"), (P{{0, "a"}, {2, "\u2019"}, {8, "\u2026"}}));
}

TEST(TextDriver, EmptyAndBlankTextsAnalyseNothing) {
  TextDriver driver;
  FakePipeline fake;
  auto result = driver.analyze("", kScope, fake.analyzer(), kNotCancelled);
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(result->empty());
  // The no-break space counts as blank too, and blank paragraphs are neither analysed nor stored.
  result = driver.analyze(" \n\t\u00A0\n", kScope, fake.analyzer(), kNotCancelled);
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(result->empty());
  EXPECT_EQ(fake.calls.load(), 0);
  EXPECT_EQ(driver.cache_size(), 0u);
}

TEST(TextDriver, IdenticalLinesAreAllAnalysedOnceCachedOnce) {
  TextDriver driver;
  FakePipeline fake;
  const auto result = driver.analyze("Bon.\nBon.\nBon.", kScope, fake.analyzer(), kNotCancelled);
  // Twins within one run do not share a result, hence three calls, but they are stored as one
  // entry.
  EXPECT_EQ(fake.calls.load(), 3);
  EXPECT_EQ(driver.cache_size(), 1u);
  ASSERT_EQ(result->size(), 3u);
  // « Bon. » and its line feed take 5 bytes, and the full stop is at 3 in each line: 3, 8, 13.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ((*result)[i].start, 5 * i + 3);
}

TEST(TextDriver, SecondRunIsServedFromTheCache) {
  TextDriver driver;
  FakePipeline fake;
  const std::string text = "Un.\nDeux.\n\nTrois.";
  const auto first = driver.analyze(text, kScope, fake.analyzer(), kNotCancelled);
  EXPECT_EQ(fake.calls.load(), 3);
  const auto second = driver.analyze(text, kScope, fake.analyzer(), kNotCancelled);
  EXPECT_EQ(fake.calls.load(), 3);
  EXPECT_EQ(first, second);
  EXPECT_EQ(messages(second), (std::vector<std::string>{"Un.", "Deux.", "Trois."}));
}

TEST(TextDriver, OtherOptionsOrGenerationMiss) {
  AnalysisOptions with_rule;
  with_rule.rule_options["neg"] = true;
  AnalysisOptions no_style;
  no_style.check_style = false;
  // Each scope differs from kScope in one respect: a rule option, the style switch or the
  // generation.
  const AnalysisScope other_scopes[] = {
      {options_text(with_rule), 1},
      {options_text(no_style), 1},
      {kScope.options_text, 2},
  };
  for (const auto& scope : other_scopes) {
    TextDriver driver;
    FakePipeline fake;
    driver.analyze("Un.\nDeux.", kScope, fake.analyzer(), kNotCancelled);
    driver.analyze("Un.\nDeux.", scope, fake.analyzer(), kNotCancelled);
    EXPECT_EQ(fake.calls.load(), 4) << scope.options_text << " " << scope.generation;
    // Two paragraphs under two scopes: a new scope adds entries and leaves the earlier ones in
    // place.
    EXPECT_EQ(driver.cache_size(), 4u);
  }
}

TEST(TextDriver, EditedParagraphAloneIsAnalysedAgain) {
  TextDriver driver;
  FakePipeline fake;
  driver.analyze("Un.\nDeux.\nTrois.", kScope, fake.analyzer(), kNotCancelled);
  const auto result = driver.analyze("Un.\nDeux !\nTrois.", kScope, fake.analyzer(), kNotCancelled);
  EXPECT_EQ(fake.calls.load(), 4);
  EXPECT_EQ(messages(result), (std::vector<std::string>{"Un.", "Deux !", "Trois."}));
}

TEST(TextDriver, ClearCacheAnalysesEverythingAgain) {
  TextDriver driver;
  FakePipeline fake;
  driver.analyze("Un.\nDeux.", kScope, fake.analyzer(), kNotCancelled);
  driver.clear_cache();
  EXPECT_EQ(driver.cache_size(), 0u);
  driver.analyze("Un.\nDeux.", kScope, fake.analyzer(), kNotCancelled);
  EXPECT_EQ(fake.calls.load(), 4);
}

TEST(TextDriver, OffsetsAfterMultibyteParagraphs) {
  TextDriver driver;
  FakePipeline fake;
  const auto result = driver.analyze("é\nà\nabc", kScope, fake.analyzer(), kNotCancelled);
  ASSERT_EQ(result->size(), 3u);
  const Diagnostic& third = (*result)[2];
  EXPECT_EQ(third.text, "c");
  // In bytes « é », « à » and two line feeds take 6, in characters 4; c is two further on in both
  // counts, at byte 8 and character 6.
  EXPECT_EQ(third.start, 6u + 2u);
  EXPECT_EQ(third.start_char, 4u + 2u);
  EXPECT_EQ(third.end_char, 4u + 3u);
  EXPECT_EQ((*result)[1].start, 3u);
  EXPECT_EQ((*result)[1].start_char, 2u);
  EXPECT_EQ((*result)[1].end, 5u);
}

TEST(TextDriver, OffsetsAcrossManyParagraphsOnWorkers) {
  TextDriver driver(TextDriver::Config{.workers = 8});
  FakePipeline fake;
  std::string text;
  // Four two-byte characters a line make the byte offsets run 4 further ahead of the character
  // offsets with each line, so a slip in either shift shows.
  for (int i = 0; i < 40; ++i) text += "Ligne « " + std::to_string(i) + " » été\r\n";
  const auto result = driver.analyze(text, kScope, fake.analyzer(), kNotCancelled);
  ASSERT_EQ(result->size(), 40u);
  for (const Diagnostic& d : *result) {
    EXPECT_EQ(text.substr(d.start, d.end - d.start), "é");
    // The character offsets denote the same positions as the byte offsets.
    std::size_t chars = 0;
    for (std::size_t b = 0; b < d.start; ++b) chars += (static_cast<unsigned char>(text[b]) & 0xC0) != 0x80;
    EXPECT_EQ(d.start_char, chars);
    EXPECT_EQ(d.end_char, d.start_char + 1);
  }
}

TEST(TextDriver, CollidingHashesServeTheRightFindings) {
  // One hash for every paragraph means a hit must rest on the text itself; the cache keeps one
  // paragraph per hash here.
  TextDriver driver(TextDriver::Config{.paragraph_hash = [](std::string_view) -> std::uint64_t { return 42; }});
  FakePipeline fake;
  EXPECT_EQ(messages(driver.analyze("Premier.", kScope, fake.analyzer(), kNotCancelled)),
            std::vector<std::string>{"Premier."});
  EXPECT_EQ(messages(driver.analyze("Second.", kScope, fake.analyzer(), kNotCancelled)),
            std::vector<std::string>{"Second."});
  EXPECT_EQ(messages(driver.analyze("Premier.\nSecond.", kScope, fake.analyzer(), kNotCancelled)),
            (std::vector<std::string>{"Premier.", "Second."}));
  EXPECT_EQ(fake.calls.load(), 3);  // "Second." was still the stored paragraph; "Premier." replaced it
  EXPECT_EQ(messages(driver.analyze("Second.", kScope, fake.analyzer(), kNotCancelled)),
            std::vector<std::string>{"Second."});
  EXPECT_EQ(fake.calls.load(), 4);
}

TEST(TextDriver, CancelledBeforeTheCallGivesNothingEvenWhenCached) {
  TextDriver driver;
  FakePipeline fake;
  driver.analyze("Un.\nDeux.", kScope, fake.analyzer(), kNotCancelled);
  const std::atomic<bool> cancelled{true};
  EXPECT_EQ(driver.analyze("Un.\nDeux.", kScope, fake.analyzer(), cancelled), std::nullopt);
  // The flag counts even where there is nothing to do: an empty text gives nullopt, not an empty
  // list.
  EXPECT_EQ(driver.analyze("", kScope, fake.analyzer(), cancelled), std::nullopt);
  EXPECT_EQ(driver.analyze("Trois.", kScope, fake.analyzer(), cancelled), std::nullopt);
  EXPECT_EQ(fake.calls.load(), 2);
}

TEST(TextDriver, CancelledDuringTheAnalysisGivesNothingAndStoresNothing) {
  for (const std::size_t workers : {1u, 8u}) {
    TextDriver driver(TextDriver::Config{.workers = workers});
    std::atomic<bool> cancel{false};
    std::atomic<int> calls{0};
    // Raises the flag from inside the analysis: cancel is the same object that is passed to the
    // driver below.
    const ParagraphAnalyzer cancelling = [&](std::string_view) {
      ++calls;
      cancel = true;
      return std::vector<Diagnostic>{};
    };
    std::string text;
    for (int i = 0; i < 30; ++i) text += "Paragraphe " + std::to_string(i) + ".\n";
    EXPECT_EQ(driver.analyze(text, kScope, cancelling, cancel), std::nullopt) << workers;
    EXPECT_EQ(driver.cache_size(), 0u);
    EXPECT_LT(calls.load(), 30);  // the paragraphs after the flag are skipped
  }
}

TEST(TextDriver, ThreadsThatCannotStartLeaveTheResultWhole) {
  // launch refuses every thread, so the driver has to get through the 20 paragraphs without
  // helpers and still return the findings in order.
  TextDriver driver(TextDriver::Config{
      .workers = 8, .launch = [](std::function<void()>) -> std::optional<std::jthread> { return std::nullopt; }});
  FakePipeline fake;
  std::string text;
  std::vector<std::string> want;
  for (int i = 0; i < 20; ++i) {
    want.push_back("P" + std::to_string(i));
    text += want.back() + "\n";
  }
  EXPECT_EQ(messages(driver.analyze(text, kScope, fake.analyzer(), kNotCancelled)), want);
  // The last line feed leaves an empty 21st paragraph, which is not cached.
  EXPECT_EQ(driver.cache_size(), 20u);
}

TEST(TextDriver, EightCallersAtOnce) {
  TextDriver driver(TextDriver::Config{.capacity = 64, .workers = 4});
  FakePipeline fake;
  const ParagraphAnalyzer analyzer = fake.analyzer();
  std::vector<std::string> texts;
  for (int t = 0; t < 8; ++t) {
    std::string text;
    // t % 3 gives the eight callers three distinct texts, 36 distinct paragraphs in total, so that
    // callers meet on the same entries.
    for (int i = 0; i < 12; ++i) text += "Fil " + std::to_string(t % 3) + ", ligne « " + std::to_string(i) + " ».\n";
    texts.push_back(text);
  }
  std::atomic<int> wrong{0};
  {
    // The enclosing block ends by joining the callers, so wrong and the cache size are read after
    // the last of them has finished.
    std::vector<std::jthread> callers;
    for (int t = 0; t < 8; ++t) {
      callers.emplace_back([&, t] {
        for (int round = 0; round < 25; ++round) {
          const std::string& text = texts[static_cast<std::size_t>(t)];
          const auto result = driver.analyze(text, kScope, analyzer, kNotCancelled);
          const auto paragraphs = split_paragraphs(text);
          // The text has 13 paragraphs, the last one empty, hence 12 findings; continue keeps the
          // loop below from indexing a shorter result.
          if (!result || result->size() != 12) {
            ++wrong;
            continue;
          }
          for (std::size_t i = 0; i < 12; ++i)
            if ((*result)[i].message != paragraphs[i].text ||
                text.substr((*result)[i].start, 1) != paragraphs[i].text.substr(paragraphs[i].text.size() - 1))
              ++wrong;
          // Clears after rounds 9 and 19, while other callers may be reading or storing.
          if (round % 10 == 9) driver.clear_cache();
        }
      });
    }
  }
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_LE(driver.cache_size(), 64u);
}

}  // namespace
}  // namespace elvarin::core
