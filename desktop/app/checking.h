// The checking of the text: the engine, built on the detached thread "elvarin-moteur" and
// handed over on the UI thread; the analysis worker "elvarin-analyse" it then starts; the
// 400 ms pause after the last edit; which text generation was asked for and which analysed;
// the word count on "elvarin-mots". A result counts only while its generation is the text's
// current one; its findings go to Corrections. UI thread only.
#ifndef ELVARIN_DESKTOP_APP_CHECKING_H_
#define ELVARIN_DESKTOP_APP_CHECKING_H_

#include "core/engine.h"
#include "desktop/app/analyzer.h"
#include "desktop/app/word_counter.h"

#include <QTimer>

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace elvarin::desktop::app {

class AppState;

// How the engine is built: the production builder, or a test's.
using LoadResult = std::expected<std::shared_ptr<core::Engine>, std::string>;  // the engine, or why not
using EngineLoader = std::function<LoadResult()>;
// The analysis the worker runs for an engine (tests replace the engine's).
using AnalysisFactory = std::function<analysis::AnalyseFn(std::shared_ptr<const core::Engine>)>;

// The production engine loader: the engine's usual data places and the personal word list
// of the configuration folder.
EngineLoader engine_loader(std::optional<std::filesystem::path> config_folder);

class Checking {
 public:
  static constexpr int kDebounceMs = 400;

  // The pause is registered with the state's timers; nothing starts before start().
  Checking(AppState& app, AnalysisFactory analysis);
  // Starts the word counter and the engine loader's thread (`loader`, none: the production
  // one). Ends the process with the fixed French message when a thread cannot be started.
  void start(EngineLoader loader);

  // Sends the current text unless it is already analysed or on its way; before the engine
  // has loaded it only marks an analysis as pending. While typing only the text up to its
  // first over-long line is checked; `Whole` checks it all and shows its progress.
  void submit_analysis(analysis::Scope scope = analysis::Scope::Realtime);
  // A whole-text analysis has checked `percent` of its text (shown while it is current).
  void on_analysis_progress(std::uint64_t generation, int percent);
  // The pause's end: the word count, then with real-time checking on, submit_analysis.
  void schedule_analysis();
  // Runs the pause's pending action now (tests need no real time).
  bool fire_debounce();
  bool debounce_active() const { return debounce_.isActive(); }
  // An edit: the pause starts again. A text replaced: the pause stops.
  void restart_debounce() { debounce_.start(); }
  void stop_debounce() { debounce_.stop(); }
  void set_realtime(bool on);
  void on_engine_loaded(LoadResult loaded);
  void on_analysis(analysis::AnalysisResult result);
  // Analyses the current text again, even if it was analysed.
  void analyze_now();
  // No generation counts as analysed (the options or the filters changed), or as asked for.
  void forget_analysed() { analyzed_generation_.reset(); }
  void forget_requested() { requested_generation_.reset(); }
  // Cancels the analysis running, if any.
  void cancel();
  // French text of the analysis state, as the status bar shows it.
  std::string analysis_status() const;

  // Asks the worker for the current text's count; the window shows it when it comes back.
  void count_words();
  // The worker's count of a text revision (dropped when the text changed since).
  void on_word_count(std::pair<std::uint64_t, std::size_t> counted);
  std::size_t word_count() const { return word_count_; }

  bool engine_ready() const { return engine_loaded_; }
  const core::Engine* engine() const { return engine_.get(); }
  const std::shared_ptr<core::Engine>& engine_handle() const { return engine_; }
  const std::optional<std::string>& engine_error() const { return engine_error_; }
  std::optional<std::uint64_t> requested_generation() const { return requested_generation_; }
  std::optional<std::uint64_t> analyzed_generation() const { return analyzed_generation_; }
  bool analysis_pending() const { return analysis_pending_; }
  // How long the last analysis that counted took, in whole milliseconds.
  std::uint64_t last_analysis_ms() const { return last_analysis_ms_; }

 private:
  AppState& app_;
  AnalysisFactory analysis_factory_;
  bool engine_loaded_ = false;
  std::shared_ptr<core::Engine> engine_;
  std::optional<std::string> engine_error_;
  std::optional<std::uint64_t> requested_generation_;
  std::optional<std::uint64_t> analyzed_generation_;
  bool analysis_pending_ = false;
  analysis::Scope pending_scope_ = analysis::Scope::Realtime;  // of the analysis pending
  std::optional<int> analysis_progress_;                       // of the request on its way
  std::uint64_t last_analysis_ms_ = 0;
  QTimer debounce_;
  std::size_t word_count_ = 0;
  std::unique_ptr<WordCounter> word_counter_;
  std::unique_ptr<analysis::Analyzer> analyzer_;  // last: joined first
};

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_CHECKING_H_
