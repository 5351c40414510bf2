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

// What one request gave the analysis, and what came back.
struct PieceRun {
  std::vector<std::string> seen;  // the pieces analysed, in order
  std::vector<int> progress;
  std::optional<AnalysisResult> result;
};

// Submits `text` with `scope` to an analysis that finds one finding at each piece's end.
PieceRun analyse_in_pieces(const std::string& text, Scope scope) {
  PieceRun run;
  std::mutex mutex;
  std::condition_variable done;
  {
    Analyzer analyzer(
        [&](std::string_view piece, const core::AnalysisOptions&, const std::atomic<bool>&) {
          std::lock_guard lock(mutex);
          run.seen.emplace_back(piece);
          core::Diagnostic d;  // one finding at the piece's end
          d.start = d.end = piece.size();
          d.start_char = d.end_char = utf8::count_chars(piece);
          return std::optional(std::vector{d});
        },
        [&](AnalysisResult r) {
          std::lock_guard lock(mutex);
          run.result = std::move(r);
          done.notify_all();
        },
        [&](std::uint64_t generation, int percent) {
          std::lock_guard lock(mutex);
          EXPECT_EQ(generation, 7u);
          run.progress.push_back(percent);
        });
    analyzer.submit(7, text, {}, scope);
    std::unique_lock lock(mutex);
    EXPECT_TRUE(done.wait_for(lock, std::chrono::seconds(10), [&] { return run.result.has_value(); }));
  }
  return run;
}

std::size_t longest_line(std::string_view text) {
  std::size_t longest = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    longest = std::max(longest, end - at);
    at = end + 1;
  }
  return longest;
}

// Every byte analysed once, no piece holding a line longer than the bound (a character is
// never split), and the findings at the text's own offsets.
void expect_whole_text(const PieceRun& run, const std::string& text) {
  ASSERT_TRUE(run.result.has_value());
  std::string joined;
  for (const std::string& piece : run.seen) {
    EXPECT_LE(longest_line(piece), kMaxRealtimeParagraph + 3);
    joined += piece;
  }
  EXPECT_EQ(joined, text);
  ASSERT_EQ(run.result->diagnostics.size(), run.seen.size());
  std::size_t end = 0;
  for (std::size_t i = 0; i < run.seen.size(); ++i) {
    end += run.seen[i].size();
    EXPECT_EQ(run.result->diagnostics[i].start, end);
    EXPECT_EQ(run.result->diagnostics[i].start_char, utf8::count_chars(std::string_view(text).substr(0, end)));
  }
}

// While typing, the whole text is checked too: the lines around an over-long one in as few
// pieces as it allows, the over-long line in parts, no progress told.
TEST(Analyzer, RealtimeRequestChecksEveryLineInBoundedPieces) {
  std::string short_lines;
  while (short_lines.size() < 2 * kWholeTextRun) short_lines += "Une ligne courte.\n";
  std::string long_line;
  while (long_line.size() < 3 * kMaxRealtimeParagraph) long_line += "Le chat dort. Il rêve. ";
  const struct {
    std::string text;
    std::size_t pieces;  // 0: more than one, none over the bound
  } cases[] = {
      {"", 1}, {short_lines, 1}, {"Un chat.", 1}, {short_lines + long_line + "\n" + short_lines, 0}, {long_line, 0},
  };
  for (const auto& c : cases) {
    const PieceRun run = analyse_in_pieces(c.text, Scope::Realtime);
    expect_whole_text(run, c.text);
    EXPECT_TRUE(run.progress.empty());
    if (c.pieces > 0) {
      EXPECT_EQ(run.seen.size(), c.pieces) << c.text.size();
    } else {
      EXPECT_GT(run.seen.size(), 3u) << c.text.size();
    }
  }
  // The short lines before and after the long one are one piece each.
  const PieceRun around = analyse_in_pieces(short_lines + long_line + "\n" + short_lines, Scope::Realtime);
  ASSERT_FALSE(around.seen.empty());
  EXPECT_EQ(around.seen.front(), short_lines);
  EXPECT_EQ(around.seen.back(), short_lines);
}

// A whole-text request: every piece analysed, the findings at the text's own offsets, the
// progress told between the pieces.
TEST(Analyzer, WholeTextIsAnalysedPieceByPieceWithItsProgress) {
  const std::string line(3 * kMaxRealtimeParagraph, 'a');  // no space: cut at the bound
  const std::string text = "é " + line + "\nfin";
  const PieceRun run = analyse_in_pieces(text, Scope::Whole);
  expect_whole_text(run, text);
  EXPECT_EQ(run.progress.size(), run.seen.size() - 1);
  EXPECT_TRUE(std::is_sorted(run.progress.begin(), run.progress.end()));
  EXPECT_LT(run.progress.back(), 100);
  // Runs of whole lines are cut too.
  std::string short_lines;
  while (short_lines.size() < 2 * kWholeTextRun) short_lines += "Une ligne courte.\n";
  EXPECT_EQ(analyse_in_pieces(short_lines, Scope::Whole).seen.size(), 2u);
}

}  // namespace
}  // namespace elvarin::desktop::analysis
