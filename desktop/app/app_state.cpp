#include "desktop/app/app_state.h"

#include "desktop/app/config_folder.h"
#include "desktop/app/system_fonts.h"

#include <pthread.h>

#include <algorithm>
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
  if (!loader) loader = engine_loader(state.config_folder_);
  std::thread thread([weak = state.cell_, loader = std::move(loader)] {
    post<AppState, LoadResult>(weak, loader(), [](AppState& s, LoadResult r) { s.on_engine_loaded(std::move(r)); });
  });
  pthread_setname_np(thread.native_handle(), "elvarin-moteur");
  thread.detach();
  if (!state.options_.self_test) {
    try {
      start_system_fonts_loading(state.cell_, fonts ? std::move(fonts) : FontsLoader(scan_system_fonts), fonts_delay);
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
    config.unreadable_words = core::UnreadableWords::StartWithout;  // the user is told, the file kept
    auto engine = core::Engine::create(config);
    if (!engine) return std::unexpected(engine.error().message());
    return *engine;
  };
}

void AppState::edit(std::string text) {
  if (text == text_) return;
  const std::string before = std::exchange(text_, std::move(text));
  ++generation_;
  caret_ = text_.size();
  after_edit(change_between(before, text_));
}

bool AppState::fire_debounce() {
  if (!debounce_.isActive()) return false;
  debounce_.stop();
  schedule_analysis();
  return true;
}

void AppState::schedule_analysis() {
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

void AppState::submit_analysis() {
  if (analyzed_generation_ == generation_ || requested_generation_ == generation_) return;
  if (!analyzer_) {
    analysis_pending_ = true;
    return;
  }
  requested_generation_ = generation_;
  analyzer_->submit(generation_, text_, analysis_options());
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
        analysis_factory_(*loaded), [weak](analysis::AnalysisResult result) {
          post<AppState, analysis::AnalysisResult>(
              weak, std::move(result), [](AppState& s, analysis::AnalysisResult r) { s.on_analysis(std::move(r)); });
        });
  } catch (const std::system_error& error) {
    qFatal("elvarin : fil d'analyse : %s", error.what());
  }
  engine_ = std::move(*loaded);
  engine_loaded_ = true;
  engine_error_.reset();
  if (std::exchange(analysis_pending_, false) || settings_.realtime) submit_analysis();
  status_message_ = "Dictionnaires chargés";
  hand_over_personal_words();
  update_status();
}

bool AppState::on_key(const EditorKey& key) {
  hide_tooltip();
  if (key.key != Qt::Key_Backspace && key.key != Qt::Key_Return && key.key != Qt::Key_Enter && !types_text(key))
    return false;
  if (key.key == Qt::Key_Backspace) {
    if (text_.empty()) return true;
    std::size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    edit(text_.substr(0, cut));
    return true;
  }
  if (key.key == Qt::Key_Return || key.key == Qt::Key_Enter) {
    edit(text_ + "\n");
    return true;
  }
  edit(text_ + key.text.toStdString());
  return true;
}

void AppState::attach_window(AppWindow* window) {
  window_ = window;
  if (window_ == nullptr) return;
  window_->set_realtime_enabled(settings_.realtime);
  window_->set_panel_visible(settings_.show_panel);
  window_->set_wrap_enabled(settings_.wrap);
  apply_theme();
  if (!std::exchange(file_opened_, true) && options_.file) open_path(*options_.file);
  update_status();
}

void AppState::update_status() {
  if (window_ == nullptr) return;
  const auto counts = severity_counts(findings_);
  window_->set_error_count(counts[static_cast<int>(core::Severity::Error)]);
  window_->set_warning_count(counts[static_cast<int>(core::Severity::Warning)]);
  window_->set_suggestion_count(counts[static_cast<int>(core::Severity::Suggestion)]);
  window_->set_engine_ready(engine_loaded_);
  window_->set_analysis_status(QString::fromStdString(analysis_status()));
  window_->set_status_message(QString::fromStdString(status_message_));
  window_->set_modified(modified());
  refresh_editor();
}

void AppState::quit_now() {
  if (analyzer_) analyzer_->cancel();
  QCoreApplication::quit();
}

std::string AppState::analysis_status() const {
  if (engine_error_) return "Moteur indisponible : " + *engine_error_;
  if (!engine_loaded_) return "Chargement…";
  if (analyzed_generation_ == generation_) return "À jour";
  if (requested_generation_ == generation_) return "Analyse…";
  return settings_.realtime ? "En attente" : "Non analysé (F7)";
}

}  // namespace elvarin::desktop::app
