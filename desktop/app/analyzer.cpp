#include "desktop/app/analyzer.h"

#include "core/engine.h"

#include <pthread.h>

namespace elvarin::desktop::analysis {

std::string_view realtime_prefix(std::string_view text, std::size_t bound) {
  std::size_t line_start = 0;
  while (line_start < text.size()) {
    std::size_t line_end = text.find('\n', line_start);
    if (line_end == std::string_view::npos) line_end = text.size();
    if (line_end - line_start > bound) {
      std::size_t cut = line_start + bound;
      while (cut > line_start && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
      const std::size_t space = text.rfind(' ', cut);
      if (space != std::string_view::npos && space > line_start) cut = space + 1;
      return text.substr(0, cut);
    }
    line_start = line_end + 1;
  }
  return text;
}

AnalyseFn engine_analysis(std::shared_ptr<const core::Engine> engine) {
  return [engine = std::move(engine)](std::string_view text, const core::AnalysisOptions& options,
                                      const std::atomic<bool>& cancel) {
    return engine->analyze_text_cancellable(realtime_prefix(text), options, cancel);
  };
}

Analyzer::Analyzer(AnalyseFn analyse, ResultFn on_result)
    : analyse_(std::move(analyse)), on_result_(std::move(on_result)), thread_([this] { run(); }) {
  pthread_setname_np(thread_.native_handle(), "elvarin-analyse");
}

Analyzer::~Analyzer() {
  cancel();
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    waiting_.reset();
  }
  wake_.notify_all();
  thread_.join();
}

void Analyzer::submit(std::uint64_t generation, std::string text, core::AnalysisOptions options) {
  auto flag = std::make_shared<std::atomic<bool>>(false);
  {
    std::lock_guard lock(mutex_);
    if (current_cancel_) current_cancel_->store(true);
    current_cancel_ = flag;
    if (closed_) return;
    waiting_ = Request{std::move(text), generation, std::move(options), std::move(flag)};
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
  wake_.wait(lock, [this] { return closed_ || waiting_; });
  if (closed_) return std::nullopt;
  return std::exchange(waiting_, std::nullopt);
}

void Analyzer::run() {
  while (std::optional<Request> request = next_request()) {
    const std::atomic<bool>& cancel = *request->cancel;
    if (cancel.load()) continue;
    const auto start = std::chrono::steady_clock::now();
    std::optional<std::vector<core::Diagnostic>> findings = analyse_(request->text, request->options, cancel);
    if (!findings || cancel.load()) continue;
    const auto elapsed = std::chrono::steady_clock::now() - start;
    on_result_(
        AnalysisResult{std::move(*findings), request->generation, std::max(std::chrono::nanoseconds(0), elapsed)});
  }
}

}  // namespace elvarin::desktop::analysis
