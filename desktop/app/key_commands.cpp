// The editor's keys and the clipboard: what decide_key chose, done on the editor, then the
// after-edit step (a motion only refreshes the caret and the finding under it).
#include "desktop/app/app_state.h"
#include "desktop/app/key_map.h"

namespace elvarin::desktop::app {

bool AppState::dialog_shown() const { return !dialogs_.empty(); }

bool AppState::on_key(const EditorKey& key) {
  if (dialog_shown()) return false;  // the dialog's keys are its own
  const KeyDecision decision = decide_key(key, editor_.anchor() != editor_.caret());
  if (decision.action == KeyAction::None) return false;
  hide_tooltip();
  switch (decision.action) {
    case KeyAction::None: return false;
    case KeyAction::Move:
      editor_.move_cursor(decision.motion, decision.extend);
      caret_moved();
      return true;
    case KeyAction::Collapse:
      editor_.set_selection(editor_.caret(), editor_.caret());
      caret_moved();
      return true;
    case KeyAction::SelectAll: select_all(); return true;
    case KeyAction::Cut: cut(); return true;
    case KeyAction::Paste: paste(); return true;
    case KeyAction::Copy: copy(); break;
    case KeyAction::DeleteBackward: editor_.delete_backward(decision.word); break;
    case KeyAction::DeleteForward: editor_.delete_forward(decision.word); break;
    case KeyAction::Type: editor_.insert_typed(decision.text); break;
    case KeyAction::Undo: editor_.undo(); break;
    case KeyAction::Redo: editor_.redo(); break;
  }
  after_edit();
  return true;
}

void AppState::cut() {
  if (dialog_shown()) return;
  if (const std::optional<std::string> removed = editor_.cut()) clipboard_.set_text(*removed);
  after_edit();
}

void AppState::copy() {
  if (dialog_shown()) return;
  const editor::Range selection = editor_.selection_range();
  if (selection.start == selection.end) return;
  clipboard_.set_text(std::string_view(editor_.text()).substr(selection.start, selection.end - selection.start));
}

void AppState::paste() {
  if (dialog_shown()) return;
  if (const std::optional<std::string> pasted = clipboard_.text()) editor_.paste(*pasted);
  after_edit();
}

}  // namespace elvarin::desktop::app
