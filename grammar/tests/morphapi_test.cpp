/*
 * Checks how pattern texts become shared patterns, through cached_pat and through small PatCache
 * objects, and how a pattern filters the homophones of a word. The local caches have their own
 * bounds, so what they drop can be followed exactly, whatever other tests have looked up.
 */
#include "grammar/morphapi.h"

#include <gtest/gtest.h>

#include <thread>

namespace elvarin::grammar::morphapi {
namespace {

TEST(MorphapiTest, TheSameTextGivesTheSamePattern) {
  const PatRef a = cached_pat(":V[0-3]");
  EXPECT_EQ(cached_pat(":V[0-3]"), a);
  EXPECT_NE(cached_pat(":V[0-2]"), a);
  EXPECT_TRUE(a->search(">être/:V0e/*"));
}

TEST(MorphapiTest, AnInvalidTextGivesAPatternThatNeverMatches) {
  const PatRef p = cached_pat("(:V");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(p->search("(:V"));
  EXPECT_FALSE(cached_pat("(:V")->search("(:V"));
  const std::string err = ::testing::internal::GetCapturedStderr();
  // The first lookup comes before the capture, so the one line counted is written by the searches
  // or the second lookup; a message per search would give two.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST(MorphapiTest, TheCacheIsBoundedAndDroppedPatternsStayValid) {
  PatCache cache(2);
  const PatRef a = cache.get(">a/");
  cache.get(">b/");
  EXPECT_EQ(cache.get(">a/"), a);  // a is now the most recent
  cache.get(">c/");                // drops b
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.get(">a/"), a);
  const PatRef c = cache.get(">c/");
  cache.get(">d/");
  cache.get(">e/");  // drops a and c
  // The old pattern is still held here, so its memory cannot be reused and a different reference
  // means a new pattern.
  EXPECT_NE(cache.get(">a/"), a);
  EXPECT_TRUE(a->search(">a/:N"));  // still owned by its holder
  EXPECT_EQ(c->source(), ">c/");
}

TEST(MorphapiTest, ConcurrentCallersStayWithinTheBound) {
  // Twenty texts compete for 16 places, so entries have to be dropped while the threads run; p
  // keeps its pattern alive during the search.
  PatCache cache(16);
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([&] {
      for (int k = 0; k < 100; ++k) {
        const PatRef p = cache.get(":" + std::to_string(k % 20));
        EXPECT_EQ(p->search(">x/:" + std::to_string(k % 20)), true);
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_LE(cache.size(), 16u);
}

}  // namespace
}  // namespace elvarin::grammar::morphapi

namespace elvarin::grammar::morphapi {
namespace {

using Words = std::vector<std::string>;

TEST(MorphapiTest, SelectSimilPatFiltersHomophonesByMorphology) {
  EXPECT_EQ(select_simil_pat("a", &pattern::EMPTY_PAT.pat()), (Words{"a", "ah", "as", "ha", "à"}));
  EXPECT_EQ(select_simil_pat("a", nullptr), (Words{"a", "ah", "as", "ha", "à"}));
  const Pat verb(std::string(":V"));
  EXPECT_EQ(select_simil_pat("a", &verb), (Words{"a", "as"}));
  // One entry per matching morphology: "a" and "as" are both a noun and a verb form.
  const Pat any_tag(std::string(":[NV]"));
  EXPECT_EQ(select_simil_pat("a", &any_tag), (Words{"a", "a", "as", "as"}));
  // A filter that does not compile lets nothing through, unlike the null pointer above, which
  // filters nothing out.
  const Pat invalid(std::string("("));
  EXPECT_TRUE(select_simil_pat("a", &invalid).empty());
  EXPECT_TRUE(select_simil_pat("motsanshomophone", &verb).empty());
}

}  // namespace
}  // namespace elvarin::grammar::morphapi
