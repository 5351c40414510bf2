// The analysis worker against a fake engine: only the newest request is analysed, a
// cancelled one gives no result, destroying the worker joins it, one request waits at most.
#include "desktop/app/analyzer.h"
#include "desktop/tests/fake_analysis.h"

#include <gtest/gtest.h>

#include "common/utf8.h"

#include <algorithm>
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

// An over-long line is cut after a sentence's end in the second half of the bound, else
// after the last space, else at a character boundary; never past the bound.
TEST(Analyzer, LineCutPrefersTheEndOfASentence) {
  const struct {
    std::string text;
    std::size_t bound;
    std::size_t cut;
  } cases[] = {
      {"Un chat. Deux chiens sont là", 14, 9},     // after "chat. "
      {"Un. Deux chiens sont là encore", 20, 16},  // "Un. " in the first half: the last space
      {"Oui ! Non ? Peut-être bien", 14, 12},      // the last sentence end wins
      {"abcdefghijklmnop", 10, 10},
      {"é", 1, 2},  // one character longer than the bound stays whole
  };
  for (const auto& c : cases) {
    EXPECT_EQ(line_cut(c.text, 0, c.bound), c.cut) << c.text;
    EXPECT_LE(line_cut(c.text, 0, c.bound), std::max<std::size_t>(c.bound, 2)) << c.text;
  }
}

// Every byte in one piece, in order; whole lines in runs, an over-long line in parts.
TEST(Analyzer, WholeTextPieces) {
  const struct {
    std::string text;
    std::vector<Piece> pieces;
  } cases[] = {
      {"", {}},
      {"un\ndeux\n", {{0, 8}}},                 // one short run
      {"aaaa\nbbbb\ncc", {{0, 10}, {10, 12}}},  // runs of at least 6 bytes
      {"ab\nun deux trois quatre\nfin", {{0, 3}, {3, 11}, {11, 17}, {17, 24}, {24, 27}}},
  };
  for (const auto& c : cases) EXPECT_EQ(whole_text_pieces(c.text, 8, 6), c.pieces) << c.text;
}

// A whole-text request: every piece analysed, the findings at the text's own offsets, the
// progress told between the pieces.
TEST(Analyzer, WholeTextIsAnalysedPieceByPieceWithItsProgress) {
  const std::string line(3 * kMaxRealtimeParagraph, 'a');  // no space: cut at the bound
  const std::string text = "é " + line + "\nfin";
  std::mutex mutex;
  std::vector<std::string> seen;
  std::vector<int> progress;
  std::optional<AnalysisResult> result;
  std::condition_variable done;
  {
    Analyzer analyzer(
        [&](std::string_view piece, const core::AnalysisOptions&, const std::atomic<bool>&) {
          std::lock_guard lock(mutex);
          seen.emplace_back(piece);
          core::Diagnostic d;  // one finding at the piece's end
          d.start = d.end = piece.size();
          d.start_char = d.end_char = utf8::count_chars(piece);
          return std::optional(std::vector{d});
        },
        [&](AnalysisResult r) {
          std::lock_guard lock(mutex);
          result = std::move(r);
          done.notify_all();
        },
        [&](std::uint64_t generation, int percent) {
          std::lock_guard lock(mutex);
          EXPECT_EQ(generation, 7u);
          progress.push_back(percent);
        });
    analyzer.submit(7, text, {}, Scope::Whole);
    std::unique_lock lock(mutex);
    ASSERT_TRUE(done.wait_for(lock, std::chrono::seconds(10), [&] { return result.has_value(); }));
  }
  std::string joined;
  for (const std::string& piece : seen) {
    EXPECT_LE(piece.size(), kMaxRealtimeParagraph + 4);
    joined += piece;
  }
  EXPECT_EQ(joined, text);
  ASSERT_EQ(result->diagnostics.size(), seen.size());
  std::size_t end = 0;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    end += seen[i].size();
    EXPECT_EQ(result->diagnostics[i].start, end);
    EXPECT_EQ(result->diagnostics[i].start_char, utf8::count_chars(std::string_view(text).substr(0, end)));
  }
  EXPECT_EQ(progress.size(), seen.size() - 1);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_LT(progress.back(), 100);
}

}  // namespace
}  // namespace elvarin::desktop::analysis
