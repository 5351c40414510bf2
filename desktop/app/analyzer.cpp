/*
 * Runs analyses on one worker thread fed through a single-slot mailbox. submit fills the slot and
 * wakes the worker; run takes the request, gathers its findings part by part and passes them to
 * the result function. The mutex guards the slot, the closing mark and the newest cancel flag, and
 * is not held while an analysis runs. Each request carries its own flag, so cancelling an old one
 * leaves its successor alone.
 */
#include "desktop/app/analyzer.h"

#include "core/engine.h"

#include <pthread.h>

namespace elvarin::desktop::analysis {

// Long lines are cut alike in both scopes; the scope changes just the length of the runs.
core::PartLimits part_limits(Scope scope) {
  return {.paragraph_bytes = kMaxRealtimeParagraph,
          .run_bytes = scope == Scope::Whole ? kWholeTextRun : core::PartLimits::kWholeRuns};
}

AnalyseFn engine_analysis(std::shared_ptr<const core::Engine> engine) {
  // The closure shares ownership of the engine, so it stays alive as long as the worker may call
  // it.
  return [engine = std::move(engine)](std::string_view text, const core::AnalysisOptions& options,
                                      const core::PartLimits& limits, const core::PartFindings& take,
                                      const std::atomic<bool>& cancel) {
    return engine->analyze_text_in_parts(text, options, limits, take, cancel);
  };
}

Analyzer::Analyzer(AnalyseFn analyse, ResultFn on_result, ProgressFn on_progress)
    : analyse_(std::move(analyse)),
      on_result_(std::move(on_result)),
      on_progress_(std::move(on_progress)),
      thread_([this] { run(); }) {
  // Linux allows 15 characters in a thread name, and this one uses them all.
  pthread_setname_np(thread_.native_handle(), "elvarin-analyse");
}

Analyzer::~Analyzer() {
  // Sets the running request's flag so that the join below need not wait for a full analysis. It
  // locks the mutex itself, so it must stay outside the block that follows.
  cancel();
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    waiting_.reset();
  }
  wake_.notify_all();
  thread_.join();
}

void Analyzer::submit(std::uint64_t generation, std::string text, core::AnalysisOptions options, Scope scope) {
  auto flag = std::make_shared<std::atomic<bool>>(false);
  {
    std::lock_guard lock(mutex_);
    // This flag belongs to the last request submitted, whether it is running or still waiting.
    if (current_cancel_) current_cancel_->store(true);
    current_cancel_ = flag;
    if (closed_) return;
    waiting_ = Request{std::move(text), generation, std::move(options), std::move(flag), scope};
  }
  wake_.notify_one();
}

void Analyzer::cancel() {
  std::lock_guard lock(mutex_);
  if (current_cancel_) current_cancel_->store(true);
  current_cancel_.reset();
}

std::optional<Request> Analyzer::next_request() {
  std::unique_lock lock(mutex_);
  // The predicate covers spurious wake-ups and a request submitted before the wait began.
  wake_.wait(lock, [this] { return closed_ || waiting_; });
  if (closed_) return std::nullopt;
  // The exchange empties the slot; a plain move would leave it engaged and the same request would
  // be taken again.
  return std::exchange(waiting_, std::nullopt);
}

void Analyzer::run() {
  while (std::optional<Request> request = next_request()) {
    const std::atomic<bool>& cancel = *request->cancel;
    if (cancel.load()) continue;
    const auto start = std::chrono::steady_clock::now();
    std::optional<std::vector<core::Diagnostic>> findings = analyse_parts(*request);
    // Checked again because a cancel may arrive after the last part. One that comes later still
    // lets the result through, marked with its generation.
    if (!findings || cancel.load()) continue;
    const auto elapsed = std::chrono::steady_clock::now() - start;
    on_result_(
        AnalysisResult{std::move(*findings), request->generation, std::max(std::chrono::nanoseconds(0), elapsed)});
  }
}

std::optional<std::vector<core::Diagnostic>> Analyzer::analyse_parts(const Request& request) {
  const std::string_view text = request.text;
  const bool whole = request.scope == Scope::Whole;
  std::vector<core::Diagnostic> all;
  const bool done = analyse_(
      text, request.options, part_limits(request.scope),
      [&](std::vector<core::Diagnostic> found, std::size_t checked_to) {
        if (all.empty()) {
          all = std::move(found);  // most texts are one part
        } else {
          all.insert(all.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
        }
        // The strict comparison keeps the percentage below 100 and rules out a division by zero on
        // an empty text. With 65536 of 200000 bytes checked, it reports 32.
        if (whole && on_progress_ && checked_to < text.size())
          on_progress_(request.generation, static_cast<int>(checked_to * 100 / text.size()));
      },
      *request.cancel);
  // Findings gathered before a cancel are dropped, so a partial list never passes for a complete
  // one.
  if (!done || request.cancel->load()) return std::nullopt;
  return all;
}

}  // namespace elvarin::desktop::analysis
