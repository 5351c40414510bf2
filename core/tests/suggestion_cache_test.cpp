/*
 * Checks that a suggestion cache runs the caller's compute function on a miss and returns the
 * stored words on a hit, keyed by variant, word and limit together. The other tests press it with
 * more words than it may hold and with eight threads on overlapping words.
 */
#include "core/suggestion_cache.h"

#include <gtest/gtest.h>

#include <thread>

namespace elvarin::core {
namespace {

using Words = std::vector<std::string>;

TEST(SuggestionCache, ComputesOncePerVariantWordAndLimit) {
  SuggestionCache cache;
  int calls = 0;
  const auto compute = [&] {
    ++calls;
    return Words{"école"};
  };
  EXPECT_EQ(cache.get(SpellingVariant::All, "ecole", 5, compute), Words{"école"});
  EXPECT_EQ(cache.get(SpellingVariant::All, "ecole", 5, compute), Words{"école"});
  EXPECT_EQ(calls, 1);
  cache.get(SpellingVariant::All, "ecole", 8, compute);
  cache.get(SpellingVariant::Classic, "ecole", 5, compute);
  cache.get(SpellingVariant::All, "écol", 5, compute);
  // One call for the first key, then one for each changed part: limit, variant, word.
  EXPECT_EQ(calls, 4);
  cache.clear();
  cache.get(SpellingVariant::All, "ecole", 5, compute);
  EXPECT_EQ(calls, 5);
}

TEST(SuggestionCache, StaysBounded) {
  SuggestionCache cache(64);
  for (int i = 0; i < 10'000; ++i)
    cache.get(SpellingVariant::All, "mot" + std::to_string(i), 5, [] { return Words{}; });
  EXPECT_LE(cache.size(), 64u);
}

TEST(SuggestionCache, SharedBetweenThreads) {
  SuggestionCache cache;
  std::vector<std::jthread> threads;
  std::atomic<int> wrong = 0;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 2'000; ++i) {
        const std::string w = "mot" + std::to_string((i + t) % 300);
        if (cache.get(SpellingVariant::All, w, 5, [&] { return Words{w + "s"}; }) != Words{w + "s"}) ++wrong;
      }
    });
  // Destroying the jthreads joins them, so wrong is final when read.
  threads.clear();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace elvarin::core
