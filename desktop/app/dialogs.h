// The main window's modal dialog: a queue of dialogs shown one at a time in the order they
// came (a later dialog never hides a waiting one), and the way back of each answer. What an
// answer does is the asking part's (Documents answers its questions); a plain message's
// answer does nothing. UI thread only.
#ifndef ELVARIN_DESKTOP_APP_DIALOGS_H_
#define ELVARIN_DESKTOP_APP_DIALOGS_H_

#include "desktop/app/pending_action.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace elvarin::desktop::app {

class AppState;

// What the answer of the modal dialog on screen does: a plain message's answer does nothing;
// the others are questions before an action that would lose or replace text.
enum class DialogKind {
  Message,
  UnsavedChanges,        // save, discard or keep the text before the waiting action
  IncompatibleEncoding,  // the text does not fit Windows-1252: save in UTF-8?
  LossySave,             // the file was read with bytes replaced: write over it anyway?
  ChangedOnDisk,         // another program changed the file since it was read: replace it?
  OtherFile,             // the path leads, through a link, to another file than the one read: replace it?
  ReplaceExisting,       // the file picked in the save dialog exists: replace it, or choose again?
};

// One modal dialog, shown or waiting its turn.
struct Dialog {
  DialogKind kind = DialogKind::Message;
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
  std::size_t default_button = 0;       // the one Return presses, shown accented
  std::optional<PendingAction> action;  // the unsaved-changes action, or a save's follow-up
  std::filesystem::path target;         // the save questions' file
  bool lossy_confirmed = false;         // the save questions already answered
  bool overwrite_confirmed = false;
  // The file the other-file question named; once answered « Remplacer », that file (and no
  // other the link may lead to by then) may be written.
  std::filesystem::path other_file;
  bool other_file_confirmed = false;
};

class Dialogs {
 public:
  // A question's answer (the button's index, never negative) is carried out by `answer`; a
  // question whose turn comes when it no longer needs asking (`needless`) is carried out by
  // `unasked` instead of being shown.
  struct Handlers {
    std::function<void(Dialog dialog, int button)> answer;
    std::function<bool(const Dialog& dialog)> needless;
    std::function<void(Dialog dialog)> unasked;
  };

  explicit Dialogs(AppState& app) : app_(app) {}
  void set_handlers(Handlers handlers) { handlers_ = std::move(handlers); }

  // Shows the dialog; the dialog key receiver takes the focus on the next turn. Dialogs shown
  // while another one is on screen wait their turn, in order; one raised by answering a
  // dialog comes before those that were waiting.
  void show_dialog(DialogKind kind, std::string title, std::string message, std::vector<std::string> buttons);
  void show_dialog(Dialog dialog);
  void on_dialog_result(int button);
  // The kind of the dialog on screen, if any; how many wait behind it.
  std::optional<DialogKind> pending_dialog() const;
  std::size_t dialogs_waiting() const { return dialogs_.empty() ? 0 : dialogs_.size() - 1; }
  // While a dialog shows, keys and editing commands do nothing: it waits for its answer
  // over an unchanged text.
  bool dialog_shown() const { return !dialogs_.empty(); }

 private:
  // Shows the front dialog, after carrying out the questions that no longer need asking.
  void show_next_dialog();

  AppState& app_;
  Handlers handlers_;
  std::deque<Dialog> dialogs_;      // the front one is on screen
  bool answering_ = false;          // a dialog's answer is being carried out
  std::size_t answer_dialogs_ = 0;  // dialogs raised by that answer, put first
};

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_DIALOGS_H_
