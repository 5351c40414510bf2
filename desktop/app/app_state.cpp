#include "desktop/app/app_state.h"

#include "desktop/app/config_folder.h"
#include "desktop/app/system_fonts.h"
#include "desktop/model/views.h"

#include <QThread>

#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>

namespace elvarin::desktop::app {

namespace {

// Whether the key types its text: printable, with no command modifier, or with Ctrl and Alt
// together (AltGr on some systems).
bool types_text(const EditorKey& key) {
  const bool ctrl = key.modifiers & Qt::ControlModifier;
  const bool alt = key.modifiers & Qt::AltModifier;
  const bool command = (ctrl != alt) || (key.modifiers & Qt::MetaModifier);
  return !command && !key.text.isEmpty() && key.text.at(0).isPrint();
}

}  // namespace

AppState::AppState(StartOptions options) : options_(std::move(options)) {
  config_folder_ = options_.config_dir ? options_.config_dir : config_folder_of_process();
  debounce_.setSingleShot(true);
  debounce_.setInterval(kDebounceMs);
  timers_.add("pause avant l'analyse", debounce_);
  load_user_files();
}

std::shared_ptr<AppCell> AppState::create(StartOptions options, EngineLoader loader, AnalysisFactory analysis,
                                          FontsLoader fonts, std::chrono::milliseconds fonts_delay) {
  auto cell = AppCell::make(std::move(options));
  AppState& state = cell->state();
  state.cell_ = cell;
  state.analysis_factory_ = analysis ? std::move(analysis) : AnalysisFactory(analysis::engine_analysis);
  QObject::connect(&state.debounce_, &QTimer::timeout, [weak = state.cell_] {
    if (auto strong = weak.lock()) strong->run_with([](AppState& s) { s.schedule_analysis(); });
  });
  try {
    state.word_counter_ = std::make_unique<WordCounter>([weak = state.cell_](std::uint64_t revision,
                                                                             std::size_t words) {
      post<AppState, std::pair<std::uint64_t, std::size_t>>(
          weak, {revision, words}, [](AppState& s, std::pair<std::uint64_t, std::size_t> r) { s.on_word_count(r); });
    });
  } catch (const std::system_error& error) {
    qFatal("elvarin : fil du compte des mots : %s", error.what());
  }
  if (!loader) loader = engine_loader(state.config_folder_);
  std::thread thread([weak = state.cell_, loader = std::move(loader)] {
    post<AppState, LoadResult>(weak, loader(), [](AppState& s, LoadResult r) { s.on_engine_loaded(std::move(r)); });
  });
  pthread_setname_np(thread.native_handle(), "elvarin-moteur");
  thread.detach();
  if (!state.options_.self_test) {
    try {
      start_system_fonts_loading(
          state.cell_, fonts ? std::move(fonts) : FontsLoader([] { return scan_system_fonts(); }), fonts_delay);
    } catch (const std::system_error& error) {
      qFatal("elvarin : fil des polices : %s", error.what());
    }
  }
  return cell;
}

std::function<bool(const EditorKey&)> editor_key_handler(std::weak_ptr<AppCell> cell) {
  auto waiting = std::make_shared<std::deque<EditorKey>>();
  auto drain = [waiting](AppState& state) {
    while (!waiting->empty()) {
      state.on_key(waiting->front());
      waiting->pop_front();
    }
  };
  return [cell = std::move(cell), waiting, drain](const EditorKey& key) {
    auto strong = cell.lock();
    if (!strong) return false;
    const bool typing = types_text(key);
    if (!strong->busy() && waiting->empty()) {
      return strong->ask_now<bool>([&key](AppState& state) { return state.on_key(key); }, false);
    }
    if (!typing) return false;
    waiting->push_back(key);
    strong->run_with(drain);
    return true;
  };
}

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

void AppState::edit(std::string text) {
  const std::string& old = editor_.text();
  if (text == old) return;
  // Only the part that changed is replaced, so findings elsewhere keep their places.
  const TextChange change = change_between(old, text);
  editor_.replace_range(change.start, change.end, change.inserted, editor::EditKind::Other);
  after_edit();
}

bool AppState::fire_debounce() {
  if (!debounce_.isActive()) return false;
  debounce_.stop();
  schedule_analysis();
  return true;
}

void AppState::schedule_analysis() {
  count_words();
  if (settings_.realtime) submit_analysis();
  update_status();
}

void AppState::set_realtime(bool on) {
  settings_.realtime = on;
  if (on) {
    submit_analysis();
  } else if (analyzer_) {
    analyzer_->cancel();
    requested_generation_.reset();
  }
  update_status();
}

core::AnalysisOptions AppState::analysis_options() const { return settings_.analysis_options(); }

void AppState::submit_analysis(analysis::Scope scope) {
  const std::uint64_t generation = editor_.revision();
  if (analyzed_generation_ == generation || requested_generation_ == generation) return;
  if (!analyzer_) {
    analysis_pending_ = true;
    if (scope == analysis::Scope::Whole) pending_scope_ = scope;
    return;
  }
  requested_generation_ = generation;
  analysis_progress_.reset();
  analyzer_->submit(generation, editor_.text(), analysis_options(), scope);
  update_status();
}

void AppState::on_analysis_progress(std::uint64_t generation, int percent) {
  if (requested_generation_ != generation || generation != editor_.revision()) return;
  analysis_progress_ = percent;
  update_status();
}

void AppState::on_engine_loaded(LoadResult loaded) {
  if (!loaded) {
    engine_error_ = loaded.error();
    show_dialog(DialogKind::Message, "Moteur de correction indisponible",
                "Le moteur de correction n'a pas pu être chargé : " + loaded.error(), {"OK"});
    update_status();
    return;
  }
  std::weak_ptr<AppCell> weak = cell_;
  try {
    analyzer_ = std::make_unique<analysis::Analyzer>(
        analysis_factory_(*loaded),
        [weak](analysis::AnalysisResult result) {
          post<AppState, analysis::AnalysisResult>(
              weak, std::move(result), [](AppState& s, analysis::AnalysisResult r) { s.on_analysis(std::move(r)); });
        },
        [weak](std::uint64_t generation, int percent) {
          post<AppState, std::pair<std::uint64_t, int>>(
              weak, {generation, percent},
              [](AppState& s, std::pair<std::uint64_t, int> p) { s.on_analysis_progress(p.first, p.second); });
        });
  } catch (const std::system_error& error) {
    qFatal("elvarin : fil d'analyse : %s", error.what());
  }
  engine_ = std::move(*loaded);
  engine_loaded_ = true;
  engine_error_.reset();
  if (std::exchange(analysis_pending_, false) || settings_.realtime)
    submit_analysis(std::exchange(pending_scope_, analysis::Scope::Realtime));
  status_message_ = "Dictionnaires chargés";
  dictionary_engine_loaded();
  hand_over_personal_words();
  refresh_settings_window();
  update_status();
}

void AppState::attach_window(AppWindow* window) {
  window_ = window;
  if (window_ == nullptr) return;
  timers_.add("clignotement du curseur", window_->caret_timer());
  window_->set_realtime_enabled(settings_.realtime);
  window_->set_panel_visible(settings_.show_panel);
  window_->set_wrap_enabled(settings_.wrap);
  apply_theme();
  update_recent_menu();
  if (!std::exchange(file_opened_, true) && options_.file) open_path(*options_.file);
  count_words();
  update_panel();
  update_status();
}

void AppState::describe(const DiagEntry& entry) {
  status_message_ = views::hover_line(entry.diag);
  described_ = Described{entry.key, status_message_};
}

void AppState::update_status() {
  // A finding's description stays while that finding is selected or under the pointer only.
  if (described_ && status_message_ == described_->line && findings_.selected() != described_->key &&
      hovered_key_ != described_->key)
    status_message_.clear();
  if (described_ && status_message_ != described_->line) described_.reset();
  if (window_ == nullptr) return;
  const auto counts = severity_counts(findings_);
  window_->set_error_count(counts[static_cast<int>(core::Severity::Error)]);
  window_->set_warning_count(counts[static_cast<int>(core::Severity::Warning)]);
  window_->set_suggestion_count(counts[static_cast<int>(core::Severity::Suggestion)]);
  window_->set_engine_ready(engine_loaded_);
  window_->set_analysis_status(QString::fromStdString(analysis_status()));
  window_->set_status_message(QString::fromStdString(status_message_));
  window_->set_modified(modified());
  window_->set_can_undo(editor_.undo_stack().can_undo());
  window_->set_can_redo(editor_.undo_stack().can_redo());
  window_->set_has_selection(editor_.anchor() != editor_.caret());
  const editor::LineIndex& lines = editor_.lines();
  const std::size_t line = lines.line_of(editor_.caret());
  const std::size_t start = lines.start(line);
  const auto column =
      editor::text_util::line_col(std::string_view(editor_.text()).substr(start), editor_.caret() - start).second;
  window_->set_zoom_percent(static_cast<int>(std::lround(editor_.metrics().zoom * 100)));
  window_->set_cursor_position(QStringLiteral("Ln %1, Col %2").arg(line + 1).arg(column));
  refresh_editor();
}

void AppState::count_words() {
  if (word_counter_) word_counter_->submit(editor_.revision(), editor_.text());
}

void AppState::on_word_count(std::pair<std::uint64_t, std::size_t> counted) {
  if (counted.first != editor_.revision()) return;  // a newer text is on its way
  word_count_ = counted.second;
  if (window_) window_->set_word_count(static_cast<int>(word_count_));
}

void AppState::quit_now() {
  quit_requested_ = true;
  if (analyzer_) analyzer_->cancel();
  if (dictionary_window_) dictionary_window_->window().hide();
  if (settings_window_) settings_window_->window().hide();
  if (about_window_) about_window_->window().hide();
  if (window_) window_->window().hide();
  // exit(), not quit(): quit() asks every window to close, and the close request of the main
  // window would come back here while the state is held. Outside an event loop (tests, the
  // headless self-test) nothing is asked: exit() would end the next loop before it starts.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

std::string AppState::analysis_status() const {
  if (engine_error_) return "Moteur indisponible : " + *engine_error_;
  if (!engine_loaded_) return "Chargement…";
  if (analyzed_generation_ == editor_.revision()) return "À jour";
  if (requested_generation_ == editor_.revision())
    return analysis_progress_ ? "Analyse… " + std::to_string(*analysis_progress_) + "\u00A0%" : "Analyse…";
  return settings_.realtime ? "En attente" : "Non analysé (F7)";
}

}  // namespace elvarin::desktop::app
