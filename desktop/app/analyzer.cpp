#include "desktop/app/analyzer.h"

#include "common/utf8.h"
#include "core/engine.h"

#include <pthread.h>

namespace elvarin::desktop::analysis {

AnalyseFn engine_analysis(std::shared_ptr<const core::Engine> engine) {
  return [engine = std::move(engine)](std::string_view text, const core::AnalysisOptions& options,
                                      const std::atomic<bool>& cancel) {
    return engine->analyze_text_cancellable(text, options, cancel);
  };
}

Analyzer::Analyzer(AnalyseFn analyse, ResultFn on_result, ProgressFn on_progress)
    : analyse_(std::move(analyse)),
      on_result_(std::move(on_result)),
      on_progress_(std::move(on_progress)),
      thread_([this] { run(); }) {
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

void Analyzer::submit(std::uint64_t generation, std::string text, core::AnalysisOptions options, Scope scope) {
  auto flag = std::make_shared<std::atomic<bool>>(false);
  {
    std::lock_guard lock(mutex_);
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
  wake_.wait(lock, [this] { return closed_ || waiting_; });
  if (closed_) return std::nullopt;
  return std::exchange(waiting_, std::nullopt);
}

void Analyzer::run() {
  while (std::optional<Request> request = next_request()) {
    const std::atomic<bool>& cancel = *request->cancel;
    if (cancel.load()) continue;
    const auto start = std::chrono::steady_clock::now();
    std::optional<std::vector<core::Diagnostic>> findings = analyse_pieces(*request);
    if (!findings || cancel.load()) continue;
    const auto elapsed = std::chrono::steady_clock::now() - start;
    on_result_(
        AnalysisResult{std::move(*findings), request->generation, std::max(std::chrono::nanoseconds(0), elapsed)});
  }
}

std::optional<std::vector<core::Diagnostic>> Analyzer::analyse_pieces(const Request& request) {
  const std::string_view text = request.text;
  const bool whole = request.scope == Scope::Whole;
  std::vector<Piece> pieces = whole_text_pieces(text, kMaxRealtimeParagraph, whole ? kWholeTextRun : kUnboundedRun);
  if (pieces.empty()) pieces.push_back({0, 0});  // an empty text is analysed too
  std::vector<core::Diagnostic> all;
  std::size_t chars = 0;  // characters before the piece
  std::size_t counted = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    auto found = analyse_(text.substr(piece.start, piece.end - piece.start), request.options, *request.cancel);
    if (!found || request.cancel->load()) return std::nullopt;
    if (piece.start == 0) {  // at the text's own offsets: taken whole (most texts are one piece)
      all = std::move(*found);
    } else {
      chars += utf8::count_chars(text.substr(counted, piece.start - counted));
      counted = piece.start;
      all.reserve(all.size() + found->size());
      for (core::Diagnostic& d : *found) {
        d.start += piece.start;
        d.end += piece.start;
        d.start_char += chars;
        d.end_char += chars;
        all.push_back(std::move(d));
      }
    }
    if (whole && on_progress_ && i + 1 < pieces.size())
      on_progress_(request.generation, static_cast<int>(piece.end * 100 / text.size()));
  }
  return all;
}

}  // namespace elvarin::desktop::analysis
