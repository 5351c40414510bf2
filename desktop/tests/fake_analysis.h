// Stand-ins for the engine's analysis. FakeAnalysis records every text it is given, holds each
// analysis until the test opens the gate (or, unless held, the request is cancelled), and finds
// one empty finding at the text's end; whole_text makes an analysis of one that answers for a
// whole text at once.
#ifndef ELVARIN_DESKTOP_TESTS_FAKE_ANALYSIS_H_
#define ELVARIN_DESKTOP_TESTS_FAKE_ANALYSIS_H_

#include "desktop/app/analyzer.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace elvarin::desktop::testing {

// The findings of a whole text at once, or none when cancelled.
using WholeTextFn = std::function<std::optional<std::vector<core::Diagnostic>>(
    std::string_view text, const core::AnalysisOptions& options, const std::atomic<bool>& cancel)>;

// An analysis in parts whose only part is the whole text, answered by `whole`.
inline analysis::AnalyseFn whole_text(WholeTextFn whole) {
  return
      [whole = std::move(whole)](std::string_view text, const core::AnalysisOptions& options, const core::PartLimits&,
                                 const core::PartFindings& take, const std::atomic<bool>& cancel) {
        auto found = whole(text, options, cancel);
        if (!found) return false;
        take(std::move(*found), text.size());
        return true;
      };
}

class FakeAnalysis {
 public:
  analysis::AnalyseFn function() {
    return whole_text([this](std::string_view text, const core::AnalysisOptions& options,
                             const std::atomic<bool>& cancel) -> std::optional<std::vector<core::Diagnostic>> {
      std::unique_lock lock(mutex_);
      started_.emplace_back(text);
      options_.push_back(options);
      changed_.notify_all();
      while (!open_ && !(release_on_cancel_ && cancel.load())) changed_.wait_for(lock, std::chrono::milliseconds(1));
      if (cancel.load() && !finish_cancelled_) return std::nullopt;
      core::Diagnostic finding;
      finding.start = text.size();
      finding.end = text.size();
      return std::vector{finding};
    });
  }

  void open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  // From now on an analysis waits for the gate even when cancelled.
  void hold_cancelled() {
    std::lock_guard lock(mutex_);
    release_on_cancel_ = false;
  }
  // From now on a cancelled analysis still returns findings (an engine that finished anyway).
  void finish_cancelled() {
    std::lock_guard lock(mutex_);
    finish_cancelled_ = true;
  }
  // Waits until `count` analyses have started; false after ten seconds.
  bool wait_started(std::size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return started_.size() >= count; });
  }
  std::vector<std::string> started() {
    std::lock_guard lock(mutex_);
    return started_;
  }
  std::vector<core::AnalysisOptions> options() {
    std::lock_guard lock(mutex_);
    return options_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
  bool finish_cancelled_ = false;
  bool release_on_cancel_ = true;
  std::vector<std::string> started_;
  std::vector<core::AnalysisOptions> options_;
};

}  // namespace elvarin::desktop::testing

#endif  // ELVARIN_DESKTOP_TESTS_FAKE_ANALYSIS_H_
