// The main window's modal dialog: a queue of dialogs shown one at a time (a later dialog
// never hides a waiting one), the answers, and the unsaved-changes gate in front of every
// action that would throw the text away.
#include "desktop/app/app_state.h"
#include "desktop/app/window_helpers.h"

#include <QString>

namespace elvarin::desktop::app {

std::optional<DialogKind> AppState::pending_dialog() const {
  if (dialogs_.empty()) return std::nullopt;
  return dialogs_.front().kind;
}

void AppState::show_dialog(DialogKind kind, std::string title, std::string message, std::vector<std::string> buttons) {
  Dialog dialog;
  dialog.kind = kind;
  dialog.title = std::move(title);
  dialog.message = std::move(message);
  dialog.buttons = std::move(buttons);
  show_dialog(std::move(dialog));
}

void AppState::show_dialog(Dialog dialog) {
  if (answering_) {
    // Raised by the answer being carried out: it follows that answer, before the others.
    dialogs_.insert(dialogs_.begin() + static_cast<std::ptrdiff_t>(answer_dialogs_++), std::move(dialog));
    return;
  }
  dialogs_.push_back(std::move(dialog));
  if (dialogs_.size() == 1) show_next_dialog();
}

void AppState::show_next_dialog() {
  // A waiting unsaved-changes question whose text was saved or replaced meanwhile: act.
  while (!dialogs_.empty() && dialogs_.front().kind == DialogKind::UnsavedChanges && !modified()) {
    PendingAction action = std::move(*dialogs_.front().action);
    dialogs_.pop_front();
    answering_ = true;
    answer_dialogs_ = 0;
    perform(std::move(action));
    answering_ = false;
  }
  if (window_ == nullptr) return;
  if (dialogs_.empty()) {
    window_->set_dialog_visible(false);
    on_next_turn(window_, &AppWindow::focus_editor);
    return;
  }
  const Dialog& front = dialogs_.front();
  window_->set_dialog_visible(false);  // a new card for each dialog
  window_->set_dialog_title(QString::fromStdString(front.title));
  window_->set_dialog_message(QString::fromStdString(front.message));
  window_->set_dialog_buttons(to_qt(front.buttons));
  window_->set_dialog_default(static_cast<int>(front.default_button));
  window_->set_dialog_visible(true);
  on_next_turn(window_, &AppWindow::focus_dialog);
}

void AppState::on_dialog_result(int button) {
  if (dialogs_.empty()) return;  // a second answer to a dialog already answered
  Dialog dialog = std::move(dialogs_.front());
  dialogs_.pop_front();
  const int b = std::max(button, 0);
  answering_ = true;
  answer_dialogs_ = 0;
  switch (dialog.kind) {
    case DialogKind::Message: break;
    case DialogKind::UnsavedChanges:
      if (b == 0) {
        if (save(*dialog.action)) perform(std::move(*dialog.action));
      } else if (b == 1) {
        perform(std::move(*dialog.action));
      }
      break;
    case DialogKind::IncompatibleEncoding:
    case DialogKind::LossySave:
    case DialogKind::ChangedOnDisk:
    case DialogKind::OtherFile: answer_save_question(std::move(dialog), b); break;
    case DialogKind::ReplaceExisting: answer_replace_question(dialog, b); break;
  }
  answering_ = false;
  show_next_dialog();
}

void AppState::request(PendingAction action) {
  if (!modified()) {
    perform(std::move(action));
    return;
  }
  Dialog dialog;
  dialog.kind = DialogKind::UnsavedChanges;
  dialog.title = "Modifications non enregistrées";
  dialog.message = "Le document « " + document_.display_name() +
                   " » contient des modifications non enregistrées. Voulez-vous les enregistrer ?";
  dialog.buttons = {"Enregistrer", "Ne pas enregistrer", "Annuler"};
  dialog.action = std::move(action);
  show_dialog(std::move(dialog));
}

void AppState::perform(PendingAction action) {
  switch (action.kind) {
    case PendingAction::Kind::New: new_document(); break;
    case PendingAction::Kind::Open: open_dialog(); break;
    case PendingAction::Kind::OpenPath: open_path(action.path); break;
    case PendingAction::Kind::Quit: quit_now(); break;
  }
}

}  // namespace elvarin::desktop::app
