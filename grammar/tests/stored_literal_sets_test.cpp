// The sets of runs written when the program is built against the reading of each pattern.
#include "grammar/stored_literal_sets.h"

#include <gtest/gtest.h>

#include <string_view>

#include "grammar/pattern.h"
#include "grammar/required_literal.h"
#include "grammar/rules.h"
#include "grammar/rules_data.h"

namespace elvarin::grammar::pattern {
namespace {

// Compares the four parts one by one and goes on after a mismatch, so a failure shows each
// differing part with the pattern it belongs to.
void expect_same_set(const LiteralSet& got, const LiteralSet& want, std::string_view source) {
  EXPECT_EQ(got.runs(), want.runs()) << source;
  EXPECT_EQ(got.caseless(), want.caseless()) << source;
  EXPECT_EQ(got.digits(), want.digits()) << source;
  EXPECT_EQ(got.whole(), want.whole()) << source;
}

bool is_stored(std::string_view source) { return stored_literal_set(source) != nullptr; }

TEST(StoredLiteralSets, EachIsTheReadingOfItsPatternSortedOnceEach) {
  const auto sets = stored_literal_sets();
  ASSERT_FALSE(sets.empty());
  std::size_t with_runs = 0;
  for (std::size_t i = 0; i < sets.size(); ++i) {
    if (i > 0) {
      // A strict comparison, so a repeated source fails as well as one out of order.
      EXPECT_LT(sets[i - 1].source, sets[i].source);
    }
    expect_same_set(literal_set_of(sets[i].source), required_literals(sets[i].source), sets[i].source);
    with_runs += sets[i].run_count > 0 ? 1 : 0;
  }
  // Without this, the comparisons above could pass on sets that all hold no runs.
  EXPECT_GT(with_runs, 0u);
}

// A missing pattern would still be read from its text, as the next test shows, so its absence
// would not change the resulting set; only this check reveals it.
TEST(StoredLiteralSets, EveryPatternOfTheCompiledInRulesIsStored) {
  const auto rules = Rules::decode(rules_data::image());
  ASSERT_TRUE(rules) << rules.error();
  const std::vector<std::string_view> texts = rules->pattern_texts();
  ASSERT_FALSE(texts.empty());
  for (const std::string_view text : texts) EXPECT_TRUE(is_stored(text)) << text;
}

TEST(StoredLiteralSets, APatternNotStoredIsReadFromItsText) {
  for (const std::string_view source : {"zq(?:ab|cd)x", "(?i)wkx[0-9]+", "^qj\\s*zz$"}) {
    // If one of these patterns were stored, the comparison would no longer exercise the reading
    // from text.
    ASSERT_FALSE(is_stored(source)) << source;
    expect_same_set(literal_set_of(source), required_literals(source), source);
  }
}

}  // namespace
}  // namespace elvarin::grammar::pattern
