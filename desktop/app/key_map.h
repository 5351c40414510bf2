// What a key pressed on the editor surface does: a caret motion, a deletion, a clipboard or
// undo shortcut, select all, collapsing the selection, typed text, or nothing (the window
// may then use the key: menu shortcuts, the find bar).
//
// The shortcut modifier is Control without Alt, or Meta without Control: Control with Alt
// is AltGr on some layouts and types its character. Pure function; any thread.
#ifndef ELVARIN_DESKTOP_APP_KEY_MAP_H_
#define ELVARIN_DESKTOP_APP_KEY_MAP_H_

#include "desktop/app/app_window.h"
#include "desktop/editor/editor.h"

#include <string>

namespace elvarin::desktop::app {

enum class KeyAction {
  None,  // not handled
  Move,
  DeleteBackward,
  DeleteForward,
  Cut,
  Copy,
  Paste,
  Type,      // insert `text`
  Collapse,  // the selection shrinks to the caret
  SelectAll,
  Undo,
  Redo,
};

struct KeyDecision {
  KeyAction action = KeyAction::None;
  editor::Motion motion = editor::Motion::Left;  // for Move
  bool extend = false;                           // Move: Shift extends the selection
  bool word = false;                             // deletions: by word (Control)
  std::string text;                              // Type
  friend bool operator==(const KeyDecision&, const KeyDecision&) = default;
};

// The decision for a key; `has_selection`: the selection is not empty (Escape collapses it).
KeyDecision decide_key(const EditorKey& key, bool has_selection);

// The key's text without control characters and the toolkit's special-key characters.
std::string typed_text(const QString& text);

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_KEY_MAP_H_
