// Look-ups over byte spans: the sorted, non-overlapping list and the spans in any order.
#include "common/sorted_spans.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace elvarin::sorted_spans {
namespace {

struct Span {
  std::size_t start;
  std::size_t end;
};

// Spans out of order, nested, overlapping, touching and empty: every answer as a scan of all
// the spans gives it.
TEST(SortedSpans, AnyOrderAnswersAsAScanDoes) {
  std::mt19937 random(3);
  for (int round = 0; round < 300; ++round) {
    std::vector<Span> spans;
    const std::size_t n = random() % 8;
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t start = random() % 30;
      spans.push_back({start, start + random() % 8});
    }
    const AnyOrder any{std::span<const Span>(spans)};
    for (std::size_t start = 0; start < 40; ++start) {
      for (std::size_t end = start; end < start + 10; ++end) {
        bool overlap = false;
        for (const Span& s : spans) overlap = overlap || (s.start < end && start < s.end);
        ASSERT_EQ(any.overlaps(start, end), overlap) << round << " [" << start << ", " << end << ")";
      }
      bool covered = false;
      for (const Span& s : spans) covered = covered || (s.start <= start && start < s.end);
      ASSERT_EQ(any.covers(start), covered) << round << " at " << start;
    }
  }
}

TEST(SortedSpans, OverlappingTakesTheSpansOfTheRange) {
  const std::vector<Span> spans = {{0, 2}, {4, 6}, {6, 9}, {12, 15}};
  const auto within = [&](std::size_t start, std::size_t end) {
    return overlapping(std::span<const Span>(spans), start, end).size();
  };
  EXPECT_EQ(within(2, 4), 0u);
  EXPECT_EQ(within(1, 5), 2u);
  EXPECT_EQ(within(5, 13), 3u);
  EXPECT_TRUE(overlaps(std::span<const Span>(spans), 8, 9));
  EXPECT_FALSE(overlaps(std::span<const Span>(spans), 9, 12));
}

}  // namespace
}  // namespace elvarin::sorted_spans
