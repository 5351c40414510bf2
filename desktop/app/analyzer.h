// The analysis worker: checks the text on its own thread so typing never waits.
//
// The UI thread owns the Analyzer and calls submit() and cancel(); the worker thread
// "elvarin-analyse" analyses only the newest request and hands each completed result to the
// result function, on the worker thread (the program posts it to the UI thread). At most one
// request waits: a newer one replaces it, so memory stays one text copy however fast the
// requests come. Destroying the Analyzer cancels, closes the mailbox and joins the thread.
#ifndef ELVARIN_DESKTOP_APP_ANALYZER_H_
#define ELVARIN_DESKTOP_APP_ANALYZER_H_

#include "core/engine.h"
#include "core/part_limits.h"
#include "core/types.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace elvarin::desktop::analysis {

using CancelFlag = std::shared_ptr<std::atomic<bool>>;

// The engine checks cancellation between the parts it is given (and between paragraphs), so
// no part holds a line longer than this: quitting or a newer request then waits a bounded time.
inline constexpr std::size_t kMaxRealtimeParagraph = 32 * 1024;
// An explicit analysis gives whole lines to the engine in runs of about this many bytes:
// each run is one step of the progress shown.
inline constexpr std::size_t kWholeTextRun = 64 * 1024;

// How a request checks the text: always all of it, a part at a time (core/text_parts.h), an
// over-long line cut where a sentence ends when it can.
enum class Scope {
  Realtime,  // while typing: over-long lines in parts, the other lines in as few parts as that allows
  Whole,     // asked for: in runs of about kWholeTextRun bytes, with its progress told
};

// The parts a request of this scope is checked in.
core::PartLimits part_limits(Scope scope);

// One request, moved from the UI thread to the worker.
struct Request {
  std::string text;  // a copy of the whole editor text
  std::uint64_t generation = 0;
  core::AnalysisOptions options;
  CancelFlag cancel;
  Scope scope = Scope::Realtime;
};

// What the worker hands back for one completed request.
struct AnalysisResult {
  std::vector<core::Diagnostic> diagnostics;  // in the engine's order
  std::uint64_t generation = 0;
  std::chrono::nanoseconds elapsed{0};
};

// The analysis itself, a part at a time as Engine::analyze_text_in_parts does it: each part's
// findings handed to `take`; false when it saw `cancel` set.
using AnalyseFn =
    std::function<bool(std::string_view text, const core::AnalysisOptions& options, const core::PartLimits& limits,
                       const core::PartFindings& take, const std::atomic<bool>& cancel)>;
using ResultFn = std::function<void(AnalysisResult)>;
// A whole-text request's progress: its generation and the share of the text checked, in
// percent (below 100; the result itself ends it). Called on the worker thread.
using ProgressFn = std::function<void(std::uint64_t generation, int percent)>;

// The engine's cancellable analysis of a text in parts.
AnalyseFn engine_analysis(std::shared_ptr<const core::Engine> engine);

class Analyzer {
 public:
  // Starts the worker thread; throws std::system_error when it cannot be created.
  Analyzer(AnalyseFn analyse, ResultFn on_result, ProgressFn on_progress = {});
  ~Analyzer();
  Analyzer(const Analyzer&) = delete;
  Analyzer& operator=(const Analyzer&) = delete;

  // Cancels the previous request (running or waiting) and leaves this one waiting in its
  // place. Never blocks on an analysis.
  void submit(std::uint64_t generation, std::string text, core::AnalysisOptions options, Scope scope = Scope::Realtime);
  // Cancels the most recently submitted request; nothing without one.
  void cancel();

 private:
  void run();
  std::optional<Request> next_request();
  // The findings of the whole text, part by part, offsets those of the text; none once
  // cancelled.
  std::optional<std::vector<core::Diagnostic>> analyse_parts(const Request& request);

  const AnalyseFn analyse_;
  const ResultFn on_result_;
  const ProgressFn on_progress_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Request> waiting_;  // guarded by mutex_
  CancelFlag current_cancel_;       // guarded by mutex_
  bool closed_ = false;             // guarded by mutex_
  std::thread thread_;              // last: started once the rest exists
};

}  // namespace elvarin::desktop::analysis

#endif  // ELVARIN_DESKTOP_APP_ANALYZER_H_
