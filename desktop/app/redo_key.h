// Ctrl+Y redoes in the program's text fields, as its menu shows it: Qt's fields take only
// Ctrl+Maj+Z for redo on X11 (Ctrl+Y elsewhere). UI thread only.
#ifndef ELVARIN_DESKTOP_APP_REDO_KEY_H_
#define ELVARIN_DESKTOP_APP_REDO_KEY_H_

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace elvarin::desktop::app {

// Whether the key press is Ctrl+Y, with no other modifier than the keypad's.
bool is_ctrl_y(const QKeyEvent& event);
// Redoes in `item` when it is a text field (a Qt Quick TextInput, TextField among them);
// whether it did. The field reports the change as an edit (textEdited), as for a key.
bool redo_in_text_field(QQuickItem* item);
// Ctrl+Y redoes in the focused text field of a window without the main menu (Dictionnaire,
// Paramètres), whose shortcuts do it in the main window. The watcher is a child of the window.
void redo_with_ctrl_y(QQuickWindow& window);

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_REDO_KEY_H_
