// The editor's keys and the clipboard: what decide_key chose, done on the editor, then the
// after-edit step (a motion only refreshes the caret and the finding under it).
#include "desktop/app/editor_surface.h"

#include "desktop/app/app_state.h"
#include "desktop/app/key_map.h"

namespace elvarin::desktop::app {

// The result tells the caller whether the key was used. False is returned before anything changes,
// so a key without a decision does not even hide the tooltip.
bool EditorSurface::on_key(const EditorKey& key) {
  if (app_.dialogs().dialog_shown()) return false;  // the dialog's keys are its own
  // The selection is empty exactly when anchor and caret coincide; decide_key needs this for
  // Escape.
  const KeyDecision decision = decide_key(key, app_.editor().anchor() != app_.editor().caret());
  if (decision.action == KeyAction::None) return false;
  app_.corrections().hide_tooltip();
  switch (decision.action) {
    case KeyAction::None: return false;
    case KeyAction::Move:
      app_.editor().move_cursor(decision.motion, decision.extend);
      // Motions and Collapse return here without after_edit, since the text has not changed.
      app_.corrections().caret_moved();
      return true;
    case KeyAction::Collapse:
      app_.editor().set_selection(app_.editor().caret(), app_.editor().caret());
      app_.corrections().caret_moved();
      return true;
    case KeyAction::SelectAll: select_all(); return true;
    // cut() and paste() call after_edit themselves, so returning at once keeps the step below from
    // running twice.
    case KeyAction::Cut: cut(); return true;
    case KeyAction::Paste: paste(); return true;
    case KeyAction::Copy: copy(); break;
    case KeyAction::DeleteBackward: app_.editor().delete_backward(decision.word); break;
    case KeyAction::DeleteForward: app_.editor().delete_forward(decision.word); break;
    case KeyAction::Type: app_.editor().insert_typed(decision.text); break;
    case KeyAction::Undo: app_.editor().undo(); break;
    case KeyAction::Redo: app_.editor().redo(); break;
  }
  app_.after_edit();
  return true;
}

void EditorSurface::cut() {
  if (app_.dialogs().dialog_shown()) return;
  // When the editor returns no removed text, the clipboard keeps what it had.
  if (const std::optional<std::string> removed = app_.editor().cut()) clipboard_.set_text(*removed);
  app_.after_edit();
}

void EditorSurface::copy() {
  if (app_.dialogs().dialog_shown()) return;
  const editor::Range selection = app_.editor().selection_range();
  // Copying an empty selection would replace the clipboard's content with an empty text.
  if (selection.start == selection.end) return;
  clipboard_.set_text(std::string_view(app_.editor().text()).substr(selection.start, selection.end - selection.start));
}

void EditorSurface::paste() {
  if (app_.dialogs().dialog_shown()) return;
  // Without text on the clipboard the document is left as it is.
  if (const std::optional<std::string> pasted = clipboard_.text()) app_.editor().paste(*pasted);
  app_.after_edit();
}

}  // namespace elvarin::desktop::app
