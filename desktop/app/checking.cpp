/*
 * Runs text analysis and word counting in the background and keeps the state behind the analysis
 * status. start() launches the word counter and loads the engine on a separate thread; results
 * come back through post() as calls on this object. Work is tagged with the editor's revision, and
 * an answer whose number no longer matches the text is dropped. An analysis asked for before the
 * engine is ready is remembered and submitted by on_engine_loaded().
 */
#include "desktop/app/checking.h"

#include "desktop/app/app_state.h"
#include "desktop/model/personal_words.h"

#include <pthread.h>

#include <chrono>
#include <system_error>
#include <thread>

namespace elvarin::desktop::app {

// Returns a closure that owns its copy of the folder, since it runs later on the loading thread.
// Without a folder the engine configuration keeps its default personal dictionary setting.
EngineLoader engine_loader(std::optional<std::filesystem::path> config_folder) {
  return [folder = std::move(config_folder)]() -> LoadResult {
    core::EngineConfig config;
    if (folder) config.personal_dictionary = *folder / PersonalWords::kFileName;
    // A word list that cannot be read fails the load, so the user is told at once (the
    // "Moteur de correction indisponible" dialog names the reason) rather than finding
    // their words flagged; the file is left as it is.
    config.unreadable_words = core::UnreadableWords::Fail;
    auto engine = core::Engine::create(config);
    if (!engine) return std::unexpected(engine.error().message());
    return *engine;
  };
}

Checking::Checking(AppState& app, AnalysisFactory analysis)
    : app_(app), analysis_factory_(analysis ? std::move(analysis) : AnalysisFactory(analysis::engine_analysis)) {
  debounce_.setSingleShot(true);
  debounce_.setInterval(kDebounceMs);
  app_.timers().add("pause avant l'analyse", debounce_);
}

void Checking::start(EngineLoader loader) {
  // The weak handle keeps no state alive: a timeout after the application state is gone does
  // nothing.
  QObject::connect(&debounce_, &QTimer::timeout, [weak = app_.cell()] {
    if (auto strong = weak.lock()) strong->run_with([](AppState& s) { s.checking().schedule_analysis(); });
  });
  try {
    word_counter_ = std::make_unique<WordCounter>([weak = app_.cell()](std::uint64_t revision, std::size_t words) {
      post<AppState, std::pair<std::uint64_t, std::size_t>>(
          weak, {revision, words},
          [](AppState& s, std::pair<std::uint64_t, std::size_t> r) { s.checking().on_word_count(r); });
    });
  } catch (const std::system_error& error) {
    // std::system_error is what a thread that cannot be started throws; qFatal ends the program
    // here.
    qFatal("elvarin : fil du compte des mots : %s", error.what());
  }
  if (!loader) loader = engine_loader(app_.config_folder());
  // loader() runs on this thread, so a slow load does not block the caller; only its result is
  // posted.
  std::thread thread([weak = app_.cell(), loader = std::move(loader)] {
    post<AppState, LoadResult>(weak, loader(),
                               [](AppState& s, LoadResult r) { s.checking().on_engine_loaded(std::move(r)); });
  });
  // Must come before detach(), after which native_handle() no longer names the thread. Linux
  // allows 15 characters here and this name has 14.
  pthread_setname_np(thread.native_handle(), "elvarin-moteur");
  thread.detach();
}

// Does the pending timer's work at once and stops it, so the work is not done twice. Returns false
// when nothing was pending.
bool Checking::fire_debounce() {
  if (!debounce_.isActive()) return false;
  debounce_.stop();
  schedule_analysis();
  return true;
}

// Words are counted even with real-time analysis off; only the submission depends on the setting.
void Checking::schedule_analysis() {
  count_words();
  if (app_.preferences().settings().realtime) submit_analysis();
  app_.update_status();
}

void Checking::set_realtime(bool on) {
  app_.preferences().settings().realtime = on;
  if (on) {
    submit_analysis();
  } else if (analyzer_) {
    analyzer_->cancel();
    // Forgotten so that switching real time back on can submit the same revision, which
    // submit_analysis() would otherwise take as already under way.
    requested_generation_.reset();
  }
  app_.update_status();
}

void Checking::cancel() {
  if (analyzer_) analyzer_->cancel();
}

void Checking::submit_analysis(analysis::Scope scope) {
  const std::uint64_t generation = app_.editor().revision();
  // A revision already analysed or in flight is not sent again, whatever the scope; analyze_now()
  // clears both numbers to get past this.
  if (analyzed_generation_ == generation || requested_generation_ == generation) return;
  if (!analyzer_) {
    analysis_pending_ = true;
    // Only Whole is recorded, so a later real-time request during loading cannot narrow a
    // whole-text request.
    if (scope == analysis::Scope::Whole) pending_scope_ = scope;
    return;
  }
  requested_generation_ = generation;
  // The previous run's percentage must not show against the new one.
  analysis_progress_.reset();
  analyzer_->submit(generation, app_.editor().text(), app_.preferences().settings().analysis_options(), scope);
  app_.update_status();
}

void Checking::on_analysis_progress(std::uint64_t generation, int percent) {
  // The report must belong to both the latest request and the current text.
  if (requested_generation_ != generation || generation != app_.editor().revision()) return;
  analysis_progress_ = percent;
  app_.update_status();
}

void Checking::on_engine_loaded(LoadResult loaded) {
  if (!loaded) {
    // Kept for analysis_status(). analyzer_ stays null after a failure, so later submissions are
    // only noted as pending.
    engine_error_ = loaded.error();
    app_.dialogs().show_dialog(DialogKind::Message, "Moteur de correction indisponible",
                               "Le moteur de correction n'a pas pu être chargé : " + loaded.error(), {"OK"});
    app_.update_status();
    return;
  }
  std::weak_ptr<AppCell> weak = app_.cell();
  try {
    analyzer_ = std::make_unique<analysis::Analyzer>(
        analysis_factory_(*loaded),
        [weak](analysis::AnalysisResult result) {
          post<AppState, analysis::AnalysisResult>(
              weak, std::move(result),
              [](AppState& s, analysis::AnalysisResult r) { s.checking().on_analysis(std::move(r)); });
        },
        [weak](std::uint64_t generation, int percent) {
          post<AppState, std::pair<std::uint64_t, int>>(weak, {generation, percent},
                                                        [](AppState& s, std::pair<std::uint64_t, int> p) {
                                                          s.checking().on_analysis_progress(p.first, p.second);
                                                        });
        });
  } catch (const std::system_error& error) {
    qFatal("elvarin : fil d'analyse : %s", error.what());
  }
  // Moved only now, because the factory above still needed the loaded engine.
  engine_ = std::move(*loaded);
  engine_loaded_ = true;
  engine_error_.reset();
  // The exchange comes first so the pending flag is cleared even when real time is on. A
  // whole-text request made during loading runs as Whole; otherwise the scope is Realtime, and the
  // stored scope returns to that.
  if (std::exchange(analysis_pending_, false) || app_.preferences().settings().realtime)
    submit_analysis(std::exchange(pending_scope_, analysis::Scope::Realtime));
  app_.set_status_message("Dictionnaires chargés");
  app_.lookups().dictionary_engine_loaded();
  app_.preferences().hand_over_personal_words();
  app_.preferences().refresh_settings_window();
  app_.update_status();
}

void Checking::on_analysis(analysis::AnalysisResult result) {
  // If revision 7 was analysed and the text is now at 8, the findings describe text that has
  // changed and are discarded.
  if (result.generation != app_.editor().revision()) return;
  requested_generation_.reset();
  analyzed_generation_ = result.generation;
  last_analysis_ms_ =
      static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(result.elapsed).count());
  app_.corrections().intake(std::move(result.diagnostics));
  app_.update_all();
}

void Checking::analyze_now() {
  debounce_.stop();
  count_words();
  // With both numbers cleared, submit_analysis() accepts a revision it has already handled, so
  // asking again on unchanged text starts a new run.
  analyzed_generation_.reset();
  requested_generation_.reset();
  submit_analysis(analysis::Scope::Whole);  // asked for: the whole text, past the real-time cut
  if (!engine_loaded_)
    app_.set_status_message("Les dictionnaires sont en cours de chargement ; l'analyse démarrera ensuite.");
  app_.update_status();
}

void Checking::count_words() {
  // The counter exists only once start() has run; before that the request is skipped.
  if (word_counter_) word_counter_->submit(app_.editor().revision(), app_.editor().text());
}

void Checking::on_word_count(std::pair<std::uint64_t, std::size_t> counted) {
  if (counted.first != app_.editor().revision()) return;  // a newer text is on its way
  // Stored even while there is no window to show it.
  word_count_ = counted.second;
  if (app_.window()) app_.window()->set_word_count(static_cast<int>(word_count_));
}

// The order of the tests matters: after a failed load engine_loaded_ is false too, so the error
// must be tested before "Chargement…". An empty generation equals no revision, so an unsubmitted
// text falls through to the last line. A progress of 40 reads "Analyse… 40 %".
std::string Checking::analysis_status() const {
  if (engine_error_) return "Moteur indisponible : " + *engine_error_;
  if (!engine_loaded_) return "Chargement…";
  if (analyzed_generation_ == app_.editor().revision()) return "À jour";
  if (requested_generation_ == app_.editor().revision())
    return analysis_progress_ ? "Analyse… " + std::to_string(*analysis_progress_) + "\u00A0%" : "Analyse…";
  return app_.preferences().settings().realtime ? "En attente" : "Non analysé (F7)";
}

}  // namespace elvarin::desktop::app
