// The main menu's commands as the window runs them: the shortcut of each entry, matched on
// every key press of the main window before the focused element sees it, and the editing
// routine (undo, redo, cut, copy, paste and select all act on the find or replace field
// when it has the focus, else fire the window's editing callback).
//
// Commands are named as the QML menu names them ("file_save", "edit_undo", "theme_dark"…).
// UI thread only.
#ifndef ELVARIN_DESKTOP_APP_MAIN_MENU_H_
#define ELVARIN_DESKTOP_APP_MAIN_MENU_H_

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <optional>
#include <span>
#include <string_view>

namespace elvarin::desktop::app {

class AppWindow;

// One shortcut of the main menu. Letters compare without case (their key codes are the
// capitals'); Control, Alt and Meta must be held as declared, and Shift too unless
// `shift_free`.
struct MenuShortcut {
  std::string_view command;
  int key = 0;
  Qt::KeyboardModifiers modifiers;
  bool shift_free = false;
  std::string_view label;  // as the menu shows it ("Ctrl+Maj+S")
};

// Every shortcut of the main menu, in menu order; no two share a key.
std::span<const MenuShortcut> menu_shortcuts();
// The command of the shortcut this key press matches, if any (the keypad flag is ignored).
std::optional<std::string_view> match_shortcut(int key, Qt::KeyboardModifiers modifiers);
// The label of the command's shortcut; empty when it has none.
QString shortcut_label(std::string_view command);

// Watches the main window: runs the menu's shortcuts before the focused element receives
// the key (the press and its release are swallowed), and remembers which text field of the
// find bar had the focus last, so an entry chosen from an open menu still acts on it. While
// a file dialog is open only "quit" runs: the other shortcuts go to the dialog's focused
// field as its own keys (Ctrl+Y redoes there, as in the menu), and are dropped when the
// focus is outside it.
class MainMenu : public QObject {
 public:
  explicit MainMenu(AppWindow& window);

  // Runs a menu command; false when the name is unknown.
  bool run(std::string_view command);
  // The find bar's field that the editing commands act on, or null.
  QQuickItem* edit_field() const { return edit_field_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void focus_moved(QQuickItem* item);
  bool run_in_field(std::string_view command);

  AppWindow& window_;
  QPointer<QQuickItem> edit_field_;
  int swallowed_release_ = 0;  // the key whose press ran a shortcut
};

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_MAIN_MENU_H_
