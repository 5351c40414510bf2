// A run of changes left to right moves every range as shift_range through each change in
// turn does: random runs over every small range, including adjacent and empty changes.
#include "desktop/model/change_run.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace elvarin::desktop {
namespace {

std::optional<ByteRange> one_by_one(ByteRange range, const std::vector<TextChange>& changes) {
  std::optional<ByteRange> r = range;
  for (const TextChange& c : changes) {
    r = shift_range(*r, c);
    if (!r) return std::nullopt;
  }
  return r;
}

TEST(ChangeRun, MovesRangesAsEachChangeInTurnDoes) {
  std::mt19937 random(31);
  const char* inserts[] = {"", "x", " ", "éé", ", ", "ab"};
  for (int round = 0; round < 300; ++round) {
    // Changes left to right in the text each one leaves, some touching the previous one.
    std::vector<TextChange> changes;
    std::uint64_t at = random() % 3;
    for (int i = 0, n = 1 + static_cast<int>(random() % 5); i < n; ++i) {
      const std::uint64_t length = random() % 3;
      const char* inserted = inserts[random() % 6];
      changes.push_back({at, at + length, inserted});
      at += std::string_view(inserted).size() + random() % 3;
    }
    const auto run = ChangeRun::of(changes);
    ASSERT_TRUE(run.has_value());
    for (std::uint64_t s = 0; s < 16; ++s)
      for (std::uint64_t e = s; e < 16; ++e)
        ASSERT_EQ(run->shift({s, e}), one_by_one({s, e}, changes)) << "round " << round << " range " << s << "," << e;
  }
}

TEST(ChangeRun, RefusesChangesThatDoNotFollowEachOther) {
  const struct {
    std::vector<TextChange> changes;
    bool run;
  } cases[] = {
      {{{0, 2, "ab"}, {2, 3, ""}}, true},   // the next one starts where the inserted text ends
      {{{0, 2, "ab"}, {1, 3, ""}}, false},  // inside the text the previous one inserted
      {{{5, 6, ""}, {2, 3, ""}}, false},    // right to left
      {{{3, 2, ""}}, false},                // an end before its start
      {{}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(ChangeRun::of(c.changes).has_value(), c.run);
}

}  // namespace
}  // namespace elvarin::desktop
