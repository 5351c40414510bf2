/*
 * Pins down a cache of findings per paragraph: a hit needs the key, the text and the scope to
 * agree, and the least recently used entries leave when the entry count or the byte total would
 * pass its limit. The tests fill a cache with stub findings, look some entries up to make them
 * recent, then probe which ones survive.
 */
#include "core/paragraph_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace elvarin::core {
namespace {

// A list of one finding marked by its rule id, so a test can tell which stored list came back.
SharedFindings findings(std::string_view rule) {
  Diagnostic d;
  d.rule_id = std::string(rule);
  return std::make_shared<const std::vector<Diagnostic>>(std::vector<Diagnostic>{d});
}

std::shared_ptr<const std::string> scope(std::string_view text) { return std::make_shared<const std::string>(text); }

TEST(ParagraphCache, HitNeedsSameKeyTextAndScope) {
  ParagraphCache cache;
  const auto s = scope("options A");
  const SharedFindings stored = findings("one");
  cache.put({1, 2}, "Bonjour.", s, stored);
  EXPECT_EQ(cache.get({1, 2}, "Bonjour.", "options A"), stored);  // the same shared list
  EXPECT_EQ(cache.get({1, 3}, "Bonjour.", "options A"), nullptr);
  EXPECT_EQ(cache.get({9, 2}, "Bonjour.", "options A"), nullptr);
  EXPECT_EQ(cache.clock(), 4u);  // one put and three look-ups
}

TEST(ParagraphCache, CollidingKeyNeverServesAnotherParagraph) {
  ParagraphCache cache;
  const auto s = scope("options");
  cache.put({7, 7}, "Premier paragraphe.", s, findings("premier"));
  EXPECT_EQ(cache.get({7, 7}, "Second paragraphe.", "options"), nullptr);
  // The same key and text under other options is a miss too, since the options change what the
  // findings would be.
  EXPECT_EQ(cache.get({7, 7}, "Premier paragraphe.", "autres options"), nullptr);
  // The later insertion under the same key replaces the earlier one.
  cache.put({7, 7}, "Second paragraphe.", s, findings("second"));
  ASSERT_NE(cache.get({7, 7}, "Second paragraphe.", "options"), nullptr);
  EXPECT_EQ(cache.get({7, 7}, "Second paragraphe.", "options")->front().rule_id, "second");
  EXPECT_EQ(cache.get({7, 7}, "Premier paragraphe.", "options"), nullptr);
  // An entry with a colliding key takes the place of the earlier one, so the two never sit side by
  // side.
  EXPECT_EQ(cache.size(), 1u);
}

TEST(ParagraphCache, FullCacheDropsTheLeastRecentlyUsedTenthPlusOne) {
  ParagraphCache cache(20);
  const auto s = scope("o");
  for (std::uint64_t k = 0; k < 20; ++k) cache.put({k, 0}, std::to_string(k), s, findings("x"));
  // Refresh the three oldest: the next three become the least recently used.
  for (std::uint64_t k = 0; k < 3; ++k) ASSERT_NE(cache.get({k, 0}, std::to_string(k), "o"), nullptr);
  // The cache is full, so this insertion evicts first. Keys 0 to 2 were just refreshed, which
  // leaves 3, 4 and 5 as the oldest, and 18 entries remain after the new one goes in.
  cache.put({100, 0}, "100", s, findings("x"));
  EXPECT_EQ(cache.size(), 20u - 3u + 1u);  // 20 / 10 + 1 = 3 dropped
  for (std::uint64_t k = 0; k < 20; ++k) {
    // Each hit here refreshes its entry, but a look-up evicts nothing, so the loop can probe every
    // key in turn.
    const bool kept = cache.get({k, 0}, std::to_string(k), "o") != nullptr;
    EXPECT_EQ(kept, k < 3 || k >= 6) << k;
  }
}

TEST(ParagraphCache, DefaultCapacityEvictsTwoThousandAndOne) {
  ParagraphCache cache;
  ASSERT_EQ(cache.capacity(), 20'000u);
  const auto s = scope("o");
  const SharedFindings f = findings("x");
  for (std::uint64_t k = 0; k < 20'000; ++k) cache.put({k, 0}, "p", s, f);
  EXPECT_EQ(cache.size(), 20'000u);
  cache.put({20'000, 0}, "p", s, f);
  // 20,000 / 10 + 1 = 2,001 entries leave, keys 0 to 2,000, so key 2,001 is the oldest survivor.
  EXPECT_EQ(cache.size(), 20'000u - 2'001u + 1u);
  EXPECT_EQ(cache.get({2'000, 0}, "p", "o"), nullptr);
  EXPECT_NE(cache.get({2'001, 0}, "p", "o"), nullptr);
}

TEST(ParagraphCache, ByteLimitDropsTheLeastRecentlyUsed) {
  const std::string big(1000, 'a');
  const SharedFindings f = findings("x");
  const std::size_t one = ParagraphCache::entry_bytes(big, *f);
  // Room for exactly four big entries. The limit of 100 entries is out of reach, so only the byte
  // total can evict.
  ParagraphCache cache(100, 4 * one);
  const auto s = scope("o");
  for (std::uint64_t k = 0; k < 4; ++k) cache.put({k, 0}, big, s, f);
  // Reaching the limit exactly evicts nothing; the fifth entry below is the one that goes over.
  EXPECT_EQ(cache.bytes(), 4 * one);
  ASSERT_NE(cache.get({0, 0}, big, "o"), nullptr);  // 1 becomes the least recently used
  cache.put({4, 0}, big, s, f);
  EXPECT_LE(cache.bytes(), 4 * one);
  EXPECT_NE(cache.get({0, 0}, big, "o"), nullptr);
  EXPECT_EQ(cache.get({1, 0}, big, "o"), nullptr);
  EXPECT_NE(cache.get({4, 0}, big, "o"), nullptr);
  // Replacing an entry frees its bytes first; an entry over the whole limit is not kept.
  cache.put({4, 0}, "court", s, f);
  EXPECT_LT(cache.bytes(), 4 * one);
  // The text alone is five entries' worth of bytes against a limit of four, so evicting everything
  // else would still not make room.
  cache.put({9, 0}, std::string(5 * one, 'b'), s, f);
  EXPECT_EQ(cache.get({9, 0}, std::string(5 * one, 'b'), "o"), nullptr);
  cache.clear();
  EXPECT_EQ(cache.bytes(), 0u);
}

TEST(ParagraphCache, ClearKeepsTheClock) {
  ParagraphCache cache;
  cache.put({1, 1}, "p", scope("o"), findings("x"));
  cache.clear();
  EXPECT_EQ(cache.size(), 0u);
  // The single insertion counted before the clear is still there: clearing neither resets the
  // clock nor advances it.
  EXPECT_EQ(cache.clock(), 1u);
  EXPECT_EQ(cache.get({1, 1}, "p", "o"), nullptr);
}

}  // namespace
}  // namespace elvarin::core
