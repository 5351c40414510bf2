#include "desktop/app/dialogs.h"

#include "desktop/app/app_state.h"
#include "desktop/app/window_helpers.h"

#include <QString>

#include <algorithm>

namespace elvarin::desktop::app {

std::optional<DialogKind> Dialogs::pending_dialog() const {
  if (dialogs_.empty()) return std::nullopt;
  return dialogs_.front().kind;
}

void Dialogs::show_dialog(DialogKind kind, std::string title, std::string message, std::vector<std::string> buttons) {
  Dialog dialog;
  dialog.kind = kind;
  dialog.title = std::move(title);
  dialog.message = std::move(message);
  dialog.buttons = std::move(buttons);
  show_dialog(std::move(dialog));
}

void Dialogs::show_dialog(Dialog dialog) {
  if (answering_) {
    // Raised by the answer being carried out: it follows that answer, before the others.
    dialogs_.insert(dialogs_.begin() + static_cast<std::ptrdiff_t>(answer_dialogs_++), std::move(dialog));
    return;
  }
  dialogs_.push_back(std::move(dialog));
  if (dialogs_.size() == 1) show_next_dialog();
}

void Dialogs::show_next_dialog() {
  // A waiting question that no longer needs asking (unsaved changes of a text saved or
  // replaced meanwhile): carried out.
  while (!dialogs_.empty() && handlers_.needless && handlers_.needless(dialogs_.front())) {
    Dialog dialog = std::move(dialogs_.front());
    dialogs_.pop_front();
    answering_ = true;
    answer_dialogs_ = 0;
    handlers_.unasked(std::move(dialog));
    answering_ = false;
  }
  AppWindow* window = app_.window();
  if (window == nullptr) return;
  if (dialogs_.empty()) {
    window->set_dialog_visible(false);
    on_next_turn(window, &AppWindow::focus_editor);
    return;
  }
  const Dialog& front = dialogs_.front();
  window->set_dialog_visible(false);  // a new card for each dialog
  window->set_dialog_title(QString::fromStdString(front.title));
  window->set_dialog_message(QString::fromStdString(front.message));
  window->set_dialog_buttons(to_qt(front.buttons));
  window->set_dialog_default(static_cast<int>(front.default_button));
  window->set_dialog_visible(true);
  on_next_turn(window, &AppWindow::focus_dialog);
}

void Dialogs::on_dialog_result(int button) {
  if (dialogs_.empty()) return;  // a second answer to a dialog already answered
  Dialog dialog = std::move(dialogs_.front());
  dialogs_.pop_front();
  answering_ = true;
  answer_dialogs_ = 0;
  if (dialog.kind != DialogKind::Message && handlers_.answer) handlers_.answer(std::move(dialog), std::max(button, 0));
  answering_ = false;
  show_next_dialog();
}

}  // namespace elvarin::desktop::app
