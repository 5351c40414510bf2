// The window commands the state answers: display switches, theme, analyse now, the find
// bar's opening and closing with its occurrence count, the modal dialog, the context menu's
// contents and the finding tooltip.
#include "desktop/app/app_state.h"

#include <QString>
#include <QTimer>

namespace elvarin::desktop::app {

namespace {

// Runs `action` on the window on the next event-loop turn, unless the window is gone.
void on_next_turn(AppWindow* window, void (AppWindow::*action)()) {
  if (window == nullptr) return;
  QTimer::singleShot(0, window, [window, action] { (window->*action)(); });
}

// Non-overlapping occurrences of `needle` in `text`.
qsizetype count_occurrences(const QString& text, const QString& needle, Qt::CaseSensitivity cs) {
  if (needle.isEmpty()) return 0;
  qsizetype count = 0;
  for (qsizetype at = text.indexOf(needle, 0, cs); at >= 0; at = text.indexOf(needle, at + needle.size(), cs)) ++count;
  return count;
}

QStringList to_qt(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list << QString::fromStdString(text);
  return list;
}

}  // namespace

// The preference switches are saved at once, so a crash or a second window loses none.
void AppState::toggle_panel() {
  settings_.show_panel = !settings_.show_panel;
  if (window_) window_->set_panel_visible(settings_.show_panel);
  save_settings();
}

void AppState::toggle_wrap() {
  settings_.wrap = !settings_.wrap;
  if (window_) window_->set_wrap_enabled(settings_.wrap);
  editor_.set_wrap(settings_.wrap);
  refresh_editor();
  save_settings();
}

void AppState::toggle_realtime() {
  set_realtime(!settings_.realtime);
  if (window_) window_->set_realtime_enabled(settings_.realtime);
  save_settings();
}

void AppState::choose_theme(int theme) {
  settings_.theme = theme == 0 ? ThemeChoice::Auto : theme == 2 ? ThemeChoice::Dark : ThemeChoice::Light;
  apply_theme();
  save_settings();
}

void AppState::set_system_dark(bool dark) {
  if (dark == system_dark_) return;
  system_dark_ = dark;
  apply_theme();
}

void AppState::apply_theme() {
  const int number = settings_.theme == ThemeChoice::Light ? 1 : settings_.theme == ThemeChoice::Dark ? 2 : 0;
  if (dictionary_window_) {
    dictionary_window_->set_theme(number);
    dictionary_window_->set_system_dark(system_dark_);
  }
  if (window_ == nullptr) return;
  window_->set_theme(number);
  window_->set_system_dark(system_dark_);
  const bool dark = settings_.theme == ThemeChoice::Dark || (settings_.theme == ThemeChoice::Auto && system_dark_);
  editor_.set_theme(dark ? editor::EditorColors::dark() : editor::EditorColors::light());
  refresh_editor();
}

void AppState::analyze_now() {
  debounce_.stop();
  analyzed_generation_.reset();
  requested_generation_.reset();
  submit_analysis();
  if (!engine_loaded_) status_message_ = "Les dictionnaires sont en cours de chargement ; l'analyse démarrera ensuite.";
  update_status();
}

void AppState::show_find(bool with_replace) {
  if (window_ == nullptr) return;
  window_->set_find_visible(true);
  window_->set_replace_visible(with_replace);
  update_find_status();
  on_next_turn(window_, &AppWindow::focus_find);
}

void AppState::close_find() {
  if (window_ == nullptr) return;
  window_->set_find_visible(false);
  window_->set_replace_visible(false);
  refresh_editor();
  on_next_turn(window_, &AppWindow::focus_editor);
}

void AppState::update_find_status() {
  if (window_ == nullptr) return;
  const QString needle = window_->find_text();
  const Qt::CaseSensitivity cs = window_->find_match_case() ? Qt::CaseSensitive : Qt::CaseInsensitive;
  const qsizetype count = count_occurrences(QString::fromStdString(editor_.text()), needle, cs);
  QString status;
  if (needle.isEmpty()) {
    status = QString();
  } else if (count == 0) {
    status = QStringLiteral("Aucune occurrence");
  } else if (count == 1) {
    status = QStringLiteral("1 occurrence");
  } else {
    status = QStringLiteral("%1 occurrences").arg(count);
  }
  window_->set_find_status(status);
}

void AppState::show_dialog(DialogKind kind, std::string title, std::string message, std::vector<std::string> buttons) {
  pending_dialog_ = kind;
  if (window_ == nullptr) return;
  window_->set_dialog_title(QString::fromStdString(title));
  window_->set_dialog_message(QString::fromStdString(message));
  window_->set_dialog_buttons(to_qt(buttons));
  window_->set_dialog_visible(true);
  on_next_turn(window_, &AppWindow::focus_dialog);
}

void AppState::on_dialog_result(int /*button*/) {
  if (!pending_dialog_) return;  // a second answer to a dialog already answered
  pending_dialog_.reset();       // a plain message: the answer only closes it
  if (window_ == nullptr) return;
  window_->set_dialog_visible(false);
  on_next_turn(window_, &AppWindow::focus_editor);
}

bool AppState::on_context(double /*x*/, double /*y*/) {
  hide_tooltip();
  if (window_ == nullptr) return true;
  // The plain view cannot tell which word lies under the point: no word, no finding.
  window_->set_ctx_suggestions({});
  window_->set_ctx_synonyms({});
  window_->set_ctx_has_diag(false);
  window_->set_ctx_can_add(false);
  window_->set_ctx_has_word(false);
  window_->set_ctx_word(QString());
  return true;
}

void AppState::hide_tooltip() {
  if (window_) window_->set_tooltip_visible(false);
}

void AppState::on_system_fonts(SystemFonts fonts) {
  system_fonts_ = std::move(fonts);
  refresh_editor();
}

}  // namespace elvarin::desktop::app
