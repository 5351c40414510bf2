#include "grammar/reading_tails.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "grammar/pattern.h"

namespace elvarin::grammar {
namespace {

TEST(ReadingTails, PatternsWhoseEveryMatchStartsAtAColon) {
  const struct {
    std::string_view source;
    bool colon_first;
  } cases[] = {
      {":N", true},
      {":N.*:[fe]", true},
      {":V[123]_.*:(?:Ip|Iq)", true},  // alternation inside a group
      {":[|(]N", true},                // "|" and "(" in a class
      {":[]|]N", true},                // a "]" first in a class is one of its characters
      {":N\\|>être", true},            // an escaped "|"
      {":A(?=.*:s)(?!.*:G)", true},    // look-ahead reads after the colon
      {":N|>être", false},             // a branch that starts elsewhere
      {":N(?:a)|x", false},
      {":?N", false},  // the colon may be skipped
      {":*N", false},
      {":{0}N", false},
      {":+N", false},
      {":N(?<=>être/:N)", false},  // look-behind reads before the colon
      {":(?<g>N)", false},
      {":N(?x)#(\n|x", false},  // extended mode's comment hides a "(" from a plain reading
      {":N(?i)a", false},
      {":N\\Q|\\E", false},  // a quoted run
      {":N(a)\\1", true},
      {">être/:V", false},
      {"(?::N)", false},
      {"^:N", false},
      {"", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(reading_tails::every_match_starts_at_colon(c.source), c.colon_first) << c.source;
}

// One number per tail, whatever the lemma and whichever thread asks first.
TEST(ReadingTails, ATailKeepsItsNumber) {
  const std::uint32_t fs = reading_tails::number_of(">maison/:N:f:s/*");
  EXPECT_LT(fs, reading_tails::kCapacity);
  EXPECT_EQ(reading_tails::number_of(">table/:N:f:s/*"), fs);
  EXPECT_NE(reading_tails::number_of(">maison/:N:f:p/*"), fs);
  EXPECT_EQ(reading_tails::number_of("maison"), reading_tails::kNone);
  EXPECT_EQ(reading_tails::number_of(">x/:" + std::string(reading_tails::kLongest, 'N')), reading_tails::kNone);
  std::vector<std::uint32_t> seen(8);
  std::vector<std::thread> threads;
  for (std::size_t k = 0; k < seen.size(); ++k) {
    threads.emplace_back(
        [&seen, k] { seen[k] = reading_tails::number_of(">lemme" + std::to_string(k) + "/:W:essai/*"); });
  }
  for (auto& t : threads) t.join();
  for (const std::uint32_t n : seen) EXPECT_EQ(n, seen[0]);
}

// A search by tail number says what the same pattern says when it cannot answer by tails
// (wrapped in a group, it no longer starts with the colon): on readings of many lemmas
// sharing their tails, asked twice, with a colon in the lemma, and without a number.
TEST(ReadingTails, ASearchByTailAnswersAsTheSearchOfTheReading) {
  const char* patterns[] = {":N.*:[fe]", ":V[123]_.*:(?:Ip|Iq).*:3s", ":[NA].*:p", ":(?:N|A)(?!.*:G)", ":Os",
                            ":\\w+:s/"};
  const char* lemmas[] = {"maison", "chanter", "être", "a:b", "", "N:f"};
  const char* tails[] = {":N:f:s/*", ":N:e:p/*", ":V1_i_____a:Ip:3s/*", ":A:m:p/*", ":A:f:p:G/*", ":Os/*", "/*", ""};
  for (const char* source : patterns) {
    const Pat by_tail{std::string(source)};
    const Pat plain{"(?:" + std::string(source) + ")"};
    for (int round = 0; round < 2; ++round) {
      for (const char* lemma : lemmas) {
        for (const char* tail : tails) {
          const std::string reading = ">" + std::string(lemma) + "/" + tail;
          EXPECT_EQ(by_tail.search_reading(reading, reading_tails::number_of(reading)), plain.search(reading))
              << source << " " << reading;
          EXPECT_EQ(plain.search_reading(reading, reading_tails::number_of(reading)), plain.search(reading))
              << source << " " << reading;
        }
      }
    }
    EXPECT_EQ(by_tail.search_reading(">maison/:N:f:s/*", reading_tails::kNone), plain.search(">maison/:N:f:s/*"));
  }
}

// A part that starts with ":" answers by tail as the reading does, whatever the lemma holds;
// one set of answers per part.
TEST(ReadingTails, APartAnswersByTailAsTheReadingHoldsIt) {
  EXPECT_EQ(reading_tails::answers_of_part("N:m"), nullptr);
  EXPECT_EQ(reading_tails::answers_of_part(""), nullptr);
  ASSERT_NE(reading_tails::answers_of_part(":N"), nullptr);
  EXPECT_EQ(reading_tails::answers_of_part(":N"), reading_tails::answers_of_part(std::string(":N")));
  EXPECT_NE(reading_tails::answers_of_part(":N"), reading_tails::answers_of_part(":N:"));
  const char* parts[] = {":N", ":f", ":V1", ":3s/", ":b"};
  // Readings that share a tail, one of them with a colon in its lemma, which moves its tail.
  const char* readings[] = {">maison/:N:f:s/*", ">table/:N:f:s/*", ">rouge/:A:e:s/*", ">a:b/:N:m:s/*",
                            ">b/:N:m:s/*",      ">N/:W/*",         ">a:N/:W/*",       ">x:f/:V1_i:Ip:3s/*"};
  for (int round = 0; round < 2; ++round) {
    for (const char* part : parts) {
      reading_tails::TailAnswers& answers = *reading_tails::answers_of_part(part);
      for (const std::string reading : readings) {
        const bool holds = reading.find(part) != std::string::npos;
        EXPECT_EQ(answers.get(reading_tails::number_of(reading), [&] { return holds; }), holds) << part << reading;
      }
    }
  }
}

// A list's numbers are its readings' own, worked out again for every other list asked, and
// none for no list.
TEST(ReadingTails, AListGetsTheNumbersOfItsOwnReadings) {
  const auto numbers_of = [](const lexicon::MorphList& list) {
    std::vector<std::uint32_t> out;
    for (const std::string& m : list) out.push_back(reading_tails::number_of(m));
    return out;
  };
  reading_tails::ListTails tails;
  const lexicon::MorphList readings[] = {
      {">maison/:N:f:s/*"}, {">être/:V0e_____a:Ip:3s/*", ">été/:N:m:s/*"}, {}, {"sans deux-points"}};
  for (int round = 0; round < 2; ++round) {
    for (const lexicon::MorphList& r : readings) {
      const lexicon::Morphs list = std::make_shared<const lexicon::MorphList>(r);
      const auto got = tails.of(list);
      EXPECT_EQ(std::vector<std::uint32_t>(got.begin(), got.end()), numbers_of(r)) << round;
      const auto again = tails.of(list);
      EXPECT_EQ(std::vector<std::uint32_t>(again.begin(), again.end()), numbers_of(r)) << round;
    }
  }
  EXPECT_TRUE(tails.of(nullptr).empty());
}

}  // namespace
}  // namespace elvarin::grammar
