#include "desktop/app/app_state.h"

#include "desktop/app/config_folder.h"
#include "desktop/model/findings.h"

#include <QThread>

#include <cmath>
#include <system_error>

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

AppState::AppState(StartOptions options, AnalysisFactory analysis)
    : options_(std::move(options)), checking_(*this, std::move(analysis)) {
  config_folder_ = options_.config_dir ? options_.config_dir : config_folder_of_process();
  dialogs_.set_handlers({
      [this](Dialog dialog, int button) { documents_.answer(std::move(dialog), button); },
      [this](const Dialog& dialog) { return Documents::needless(dialog, documents_.modified()); },
      [this](Dialog dialog) { documents_.perform(std::move(*dialog.action)); },
  });
  preferences_.load_user_files();
}

std::shared_ptr<AppCell> AppState::create(StartOptions options, EngineLoader loader, AnalysisFactory analysis,
                                          FontsLoader fonts, std::chrono::milliseconds fonts_delay) {
  auto cell = AppCell::make(std::move(options), std::move(analysis));
  AppState& state = cell->state();
  state.cell_ = cell;
  state.checking_.start(std::move(loader));
  if (!state.options_.self_test) {
    try {
      start_system_fonts_loading(fonts ? std::move(fonts) : FontsLoader([] { return scan_system_fonts(); }),
                                 fonts_delay, [weak = state.cell_](SystemFonts found) {
                                   post<AppState, SystemFonts>(weak, std::move(found), [](AppState& s, SystemFonts f) {
                                     s.surface().on_system_fonts(std::move(f));
                                   });
                                 });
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
      state.surface().on_key(waiting->front());
      waiting->pop_front();
    }
  };
  return [cell = std::move(cell), waiting, drain](const EditorKey& key) {
    auto strong = cell.lock();
    if (!strong) return false;
    const bool typing = types_text(key);
    if (!strong->busy() && waiting->empty()) {
      return strong->ask_now<bool>([&key](AppState& state) { return state.surface().on_key(key); }, false);
    }
    if (!typing) return false;
    waiting->push_back(key);
    strong->run_with(drain);
    return true;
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

void AppState::after_edit() {
  const std::vector<editor::TextChange> changes = editor_.take_changes();
  if (changes.empty()) return update_all();
  const std::size_t kept = corrections_.findings().entries().size();
  // The editor moved its underlines and highlight by the same rule, so both stay in step.
  corrections_.shift(changes);
  checking_.restart_debounce();
  if (find_.shown()) find_.text_edited(changes);
  const std::optional<std::uint64_t> selected = corrections_.findings().selected();
  corrections_.follow_caret();
  // The panel shows no positions: with the same findings and selection it is unchanged, so
  // a keystroke among many findings does not rebuild it.
  if (corrections_.findings().entries().size() == kept && corrections_.findings().selected() == selected)
    return corrections_.update_view();
  update_all();
}

void AppState::attach_window(AppWindow* window) {
  window_ = window;
  if (window_ == nullptr) return;
  timers_.add("clignotement du curseur", window_->caret_timer());
  const AnalysisSettings& settings = preferences_.settings();
  window_->set_realtime_enabled(settings.realtime);
  window_->set_panel_visible(settings.show_panel);
  window_->set_wrap_enabled(settings.wrap);
  preferences_.apply_theme();
  documents_.update_recent_menu();
  documents_.open_start_file();
  checking_.count_words();
  corrections_.update_panel();
  update_status();
}

void AppState::update_status() {
  corrections_.forget_stale_description();
  if (window_ == nullptr) return;
  const auto counts = severity_counts(corrections_.findings());
  window_->set_error_count(counts[static_cast<int>(core::Severity::Error)]);
  window_->set_warning_count(counts[static_cast<int>(core::Severity::Warning)]);
  window_->set_suggestion_count(counts[static_cast<int>(core::Severity::Suggestion)]);
  window_->set_engine_ready(checking_.engine_ready());
  window_->set_analysis_status(QString::fromStdString(checking_.analysis_status()));
  window_->set_status_message(QString::fromStdString(status_message_));
  window_->set_modified(documents_.modified());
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
  surface_.refresh_editor();
}

void AppState::update_all() {
  corrections_.follow_caret();
  corrections_.update_view();
  corrections_.update_panel();
}

void AppState::quit_now() {
  quit_requested_ = true;
  checking_.cancel();
  lookups_.hide_dictionary();
  if (SettingsWindow* settings = preferences_.settings_window()) settings->window().hide();
  lookups_.hide_about();
  if (window_) window_->window().hide();
  // exit(), not quit(): quit() asks every window to close, and the close request of the main
  // window would come back here while the state is held. Outside an event loop (tests, the
  // headless self-test) nothing is asked: exit() would end the next loop before it starts.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

}  // namespace elvarin::desktop::app
