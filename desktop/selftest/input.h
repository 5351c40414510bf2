// The self-test's input: key, pointer and window events dispatched straight to a window,
// in the order a window system would hand them over. Nothing is pumped in between.
//
// Dispatching to a window that the application no longer has is a broken invariant: the
// process stops. Positions are logical pixels of the window. UI thread only.
#ifndef ELVARIN_DESKTOP_SELFTEST_INPUT_H_
#define ELVARIN_DESKTOP_SELFTEST_INPUT_H_

#include <QPointF>
#include <QString>
#include <QWindow>

namespace elvarin::desktop::selftest {

// For each character (code point) of `text`: a key press carrying it, then its release.
void type_text(QWindow& window, const QString& text);

// Press of `modifier` (Qt::Key_Control or Qt::Key_Shift), press and release of `key` (a
// letter, Qt::Key_Home, Qt::Key_End…) with the modifier held, release of the modifier. A
// letter with Control carries the control character the toolkit gives it ("\x03" for C).
void with_modifier(QWindow& window, Qt::Key modifier, Qt::Key key);

// A named key (Qt::Key_Home, Qt::Key_End, Qt::Key_Return, Qt::Key_Escape) pressed, then released.
void key(QWindow& window, Qt::Key key);

void pointer_move(QWindow& window, QPointF at);
void pointer_press(QWindow& window, QPointF at, Qt::MouseButton button);
void pointer_release(QWindow& window, QPointF at, Qt::MouseButton button);

// The window is no longer the active one: its focused element loses the focus.
void deactivate(QWindow& window);

}  // namespace elvarin::desktop::selftest

#endif  // ELVARIN_DESKTOP_SELFTEST_INPUT_H_
