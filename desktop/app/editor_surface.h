// The editor surface's commands: the image the window shows and its caret and scroll-bar
// properties, the pointer, the wheel and its zoom, the scroll bars, the focus, the editor's
// keys, the clipboard, undo, redo, select all, and the system's fonts once scanned. Every
// command that may change the text ends with the state's after-edit step. UI thread only.
#ifndef ELVARIN_DESKTOP_APP_EDITOR_SURFACE_H_
#define ELVARIN_DESKTOP_APP_EDITOR_SURFACE_H_

#include "desktop/app/app_window.h"
#include "desktop/app/clipboard.h"
#include "desktop/app/system_fonts.h"

#include <optional>

namespace elvarin::desktop::app {

class AppState;

class EditorSurface {
 public:
  explicit EditorSurface(AppState& app) : app_(app) {}

  // Gives the editor the surface's size and scale, draws the image when it changed, and
  // sets the caret and scroll-bar properties.
  void refresh_editor();
  // Pointer positions in logical pixels of the surface.
  void editor_mouse_down(double x, double y, bool shift);
  void editor_mouse_drag(double x, double y);
  void editor_mouse_up();
  void editor_wheel(double dx, double dy, bool control);
  void editor_v_scrolled(double position);
  void editor_h_scrolled(double position);
  void editor_focus(bool focused);
  void undo();
  void redo();
  void select_all();
  // One zoom step in (+1) or out (−1) by tenths within 0.5 to 4, or back to 1 (0).
  void zoom_step(int direction);
  void zoom_in() { zoom_step(1); }
  void zoom_out() { zoom_step(-1); }
  void zoom_reset() { zoom_step(0); }

  // A key typed in the editor: typing, deletions, Return, Tab, caret motions (Shift
  // extends), Ctrl+Z/Y/A; whether the key was handled. Nothing while a dialog shows.
  bool on_key(const EditorKey& key);
  // Cut and paste are one undoable edit each; copy and cut with an empty selection leave the
  // clipboard alone; paste inserts the clipboard's text with its line ends made LF.
  void cut();
  void copy();
  void paste();
  Clipboard& clipboard() { return clipboard_; }

  // The system fonts have been scanned: the editor falls back on them.
  void on_system_fonts(SystemFonts fonts);
  const std::optional<SystemFonts>& system_fonts() const { return system_fonts_; }

 private:
  AppState& app_;
  Clipboard clipboard_;
  std::optional<SystemFonts> system_fonts_;
};

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_EDITOR_SURFACE_H_
