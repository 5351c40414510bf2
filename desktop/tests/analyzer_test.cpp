// The analysis worker against a fake engine: only the newest request is analysed, a
// cancelled one gives no result, destroying the worker joins it, one request waits at most.
#include "desktop/app/analyzer.h"
#include "desktop/tests/fake_analysis.h"

#include <gtest/gtest.h>

#include <mutex>

namespace elvarin::desktop::analysis {
namespace {

using testing::FakeAnalysis;

// Collects the results the worker hands back.
class Results {
 public:
  ResultFn function() {
    return [this](AnalysisResult result) {
      std::lock_guard lock(mutex_);
      generations_.push_back(result.generation);
      starts_.push_back(result.diagnostics.at(0).start);
      changed_.notify_all();
    };
  }
  bool wait_count(std::size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return generations_.size() >= count; });
  }
  std::vector<std::uint64_t> generations() {
    std::lock_guard lock(mutex_);
    return generations_;
  }
  std::vector<std::uint64_t> starts() {
    std::lock_guard lock(mutex_);
    return starts_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::uint64_t> generations_;
  std::vector<std::uint64_t> starts_;
};

TEST(Analyzer, RequestsQueuedWhileBusyLeaveOnlyTheNewestAndCancelTheRunningOne) {
  FakeAnalysis fake;
  Results results;
  {
    fake.hold_cancelled();
    Analyzer analyzer(fake.function(), results.function());
    analyzer.submit(1, "un", {});
    ASSERT_TRUE(fake.wait_started(1));
    analyzer.submit(2, "deux", {});
    analyzer.submit(3, "trois", {});
    analyzer.submit(4, "quatre!", {});
    fake.open();
    ASSERT_TRUE(results.wait_count(1));
  }
  // The running request was cancelled; the two that waited in between were never analysed.
  EXPECT_EQ(fake.started(), (std::vector<std::string>{"un", "quatre!"}));
  EXPECT_EQ(results.generations(), std::vector<std::uint64_t>{4});
  EXPECT_EQ(results.starts(), std::vector<std::uint64_t>{7});
}

TEST(Analyzer, CancelledRequestGivesNoResultEvenWhenTheEngineFinishes) {
  for (bool engine_finishes : {false, true}) {
    FakeAnalysis fake;
    Results results;
    {
      Analyzer analyzer(fake.function(), results.function());
      if (engine_finishes) fake.finish_cancelled();
      analyzer.submit(1, "un", {});
      ASSERT_TRUE(fake.wait_started(1));
      analyzer.cancel();
      analyzer.cancel();  // nothing left to cancel
      fake.open();
      analyzer.submit(2, "deux", {});
      ASSERT_TRUE(results.wait_count(1));
    }
    EXPECT_EQ(results.generations(), std::vector<std::uint64_t>{2}) << engine_finishes;
  }
}

TEST(Analyzer, DestroyingCancelsTheRunningAnalysisAndJoins) {
  FakeAnalysis fake;
  Results results;
  {
    Analyzer analyzer(fake.function(), results.function());
    analyzer.submit(1, "long", {});
    ASSERT_TRUE(fake.wait_started(1));
    analyzer.submit(2, "waiting", {});
  }  // would hang here if the running analysis were not cancelled
  EXPECT_TRUE(results.generations().empty());
  EXPECT_EQ(fake.started(), std::vector<std::string>{"long"});
}

TEST(Analyzer, RealtimePrefixBoundsOverlongLines) {
  const std::string accented = std::string(9, 'a') + "é" + "bcd";  // "é" straddles byte 10
  const struct {
    std::string text;
    std::size_t bound;
    std::string expected;
  } cases[] = {
      {"court\nligne\n", 5, "court\nligne\n"},
      {"un deux trois quatre", 10, "un deux "},
      {"ok\nun deux trois quatre\nfin", 10, "ok\nun deux "},
      {accented, 10, std::string(9, 'a')},
      {"", 10, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(realtime_prefix(c.text, c.bound), c.expected) << c.text;
}

}  // namespace
}  // namespace elvarin::desktop::analysis
