// The analysis worker against a fake engine: only the newest request is analysed, a
// cancelled one gives no result, destroying the worker joins it, one request waits at most.
#include "desktop/app/analyzer.h"
#include "desktop/tests/fake_analysis.h"

#include <gtest/gtest.h>

#include "common/utf8.h"
#include "core/engine.h"
#include "core/text_parts.h"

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

// What one request gave the analysis, and what came back.
struct PartRun {
  std::vector<core::PartLimits> limits;  // asked of the analysis
  std::vector<core::TextPart> parts;     // the parts it handed back, in order
  std::vector<int> progress;
  std::optional<AnalysisResult> result;
};

// Submits `text` with `scope` to an analysis that cuts the text as the engine does and finds
// one finding at each part's end.
PartRun analyse_in_parts(const std::string& text, Scope scope) {
  static const spell::tokenizer::Tokenizer tokenizer("fr");
  PartRun run;
  std::mutex mutex;
  std::condition_variable done;
  {
    Analyzer analyzer(
        [&](std::string_view whole, const core::AnalysisOptions&, const core::PartLimits& limits,
            const core::PartFindings& take, const std::atomic<bool>&) {
          {
            std::lock_guard lock(mutex);
            run.limits.push_back(limits);
          }
          for (const core::TextPart& part : core::text_parts(whole, limits, tokenizer)) {
            {
              std::lock_guard lock(mutex);
              run.parts.push_back(part);
            }
            core::Diagnostic d;  // one finding at the part's end
            d.start = d.end = part.end;
            d.start_char = d.end_char = utf8::count_chars(whole.substr(0, part.end));
            take({d}, part.end);
          }
          return true;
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

// The findings of every part, in order, at the text's own offsets.
void expect_every_part(const PartRun& run) {
  ASSERT_TRUE(run.result.has_value());
  ASSERT_EQ(run.result->diagnostics.size(), run.parts.size());
  for (std::size_t i = 0; i < run.parts.size(); ++i) EXPECT_EQ(run.result->diagnostics[i].start, run.parts[i].end);
}

// While typing, the whole text is checked too: over-long lines in parts of the real-time
// bound, the lines between them in as few parts as that allows, no progress told.
TEST(Analyzer, RealtimeRequestChecksEveryLineInBoundedParts) {
  std::string short_lines;
  while (short_lines.size() < 2 * kWholeTextRun) short_lines += "Une ligne courte.\n";
  std::string long_line;
  while (long_line.size() < 3 * kMaxRealtimeParagraph) long_line += "Le chat dort. Il rêve. ";
  const struct {
    std::string text;
    std::size_t parts;  // 0: more than three
  } cases[] = {
      {"", 0}, {short_lines, 1}, {"Un chat.", 1}, {short_lines + long_line + "\n" + short_lines, 0}, {long_line, 0},
  };
  for (const auto& c : cases) {
    const PartRun run = analyse_in_parts(c.text, Scope::Realtime);
    expect_every_part(run);
    ASSERT_EQ(run.limits.size(), 1u);
    EXPECT_EQ(run.limits[0].paragraph_bytes, kMaxRealtimeParagraph);
    EXPECT_EQ(run.limits[0].run_bytes, core::PartLimits::kWholeRuns);
    EXPECT_TRUE(run.progress.empty());
    if (c.text.empty()) {
      EXPECT_TRUE(run.parts.empty());  // still a result: no finding
    } else if (c.parts > 0) {
      EXPECT_EQ(run.parts.size(), c.parts) << c.text.size();
    } else {
      EXPECT_GT(run.parts.size(), 3u) << c.text.size();
    }
  }
}

// A whole-text request: runs of about kWholeTextRun bytes, the progress told between the
// parts, below 100 and growing.
TEST(Analyzer, WholeTextIsAnalysedPartByPartWithItsProgress) {
  const std::string line(3 * kMaxRealtimeParagraph, 'a');  // no space: cut at the bound
  const std::string text = "é " + line + "\nfin";
  const PartRun run = analyse_in_parts(text, Scope::Whole);
  expect_every_part(run);
  ASSERT_EQ(run.limits.size(), 1u);
  EXPECT_EQ(run.limits[0].run_bytes, kWholeTextRun);
  EXPECT_EQ(run.progress.size(), run.parts.size() - 1);
  EXPECT_TRUE(std::is_sorted(run.progress.begin(), run.progress.end()));
  EXPECT_LT(run.progress.back(), 100);
  std::string short_lines;
  while (short_lines.size() < 2 * kWholeTextRun) short_lines += "Une ligne courte.\n";
  EXPECT_EQ(analyse_in_parts(short_lines, Scope::Whole).parts.size(), 2u);
}

// The findings as lines a failure shows: offsets, rule and message.
std::vector<std::string> readable(const std::vector<core::Diagnostic>& findings) {
  std::vector<std::string> out;
  for (const core::Diagnostic& d : findings)
    out.push_back(std::to_string(d.start) + "-" + std::to_string(d.end) + " " + d.rule_id + " : " + d.message);
  return out;
}

// A line over the real-time bound is checked in parts with the engine's own cut: nothing at a
// cut reads as the end of a line (« Espace·s en fin de ligne à supprimer »), and, the cuts
// falling where sentences end, the findings are those of the line checked whole, style notes
// counted over the whole line included.
TEST(Analyzer, LongLineInPartsGivesTheFindingsOfTheWholeLine) {
  auto engine = core::Engine::create({});
  ASSERT_TRUE(engine.has_value());
  std::string line;
  while (line.size() < kMaxRealtimeParagraph + kMaxRealtimeParagraph / 2)
    line += "Le chat dort vraiment au soleil. Il rêve\u202F! Les enfants est partis. ";
  line.pop_back();  // the line's own end holds no space
  std::mutex mutex;
  std::condition_variable done;
  std::optional<AnalysisResult> result;
  {
    Analyzer analyzer(engine_analysis(*engine), [&](AnalysisResult r) {
      std::lock_guard lock(mutex);
      result = std::move(r);
      done.notify_all();
    });
    analyzer.submit(1, line, {});
    std::unique_lock lock(mutex);
    ASSERT_TRUE(done.wait_for(lock, std::chrono::seconds(60), [&] { return result.has_value(); }));
  }
  const auto line_end = std::find_if(result->diagnostics.begin(), result->diagnostics.end(), [](const auto& d) {
    return d.message == "Espace·s en fin de ligne à supprimer.";
  });
  EXPECT_EQ(line_end, result->diagnostics.end()) << (line_end == result->diagnostics.end() ? 0 : line_end->start);
  const std::vector<core::Diagnostic> whole = (*engine)->analyze_text(line, {});
  EXPECT_EQ(readable(result->diagnostics), readable(whole));
  EXPECT_TRUE(result->diagnostics == whole);  // texts and character offsets too
}

}  // namespace
}  // namespace elvarin::desktop::analysis
