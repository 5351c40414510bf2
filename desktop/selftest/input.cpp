/*
 * Builds Qt key, mouse and window events and sends them synchronously, so each has been handled by
 * the time the call returns. Every event passes through dispatch(), which checks the window anew,
 * because the handling of one event, such as a press, may remove the window before the next.
 */
#include "desktop/selftest/input.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>

namespace elvarin::desktop::selftest {

namespace {

void dispatch(QWindow& window, QEvent& event) {
  // The search compares addresses only and does not read the window itself.
  if (!QGuiApplication::allWindows().contains(&window))
    qFatal("elvarin : auto-test : événement envoyé à une fenêtre disparue");
  QCoreApplication::sendEvent(&window, &event);
}

void send_key(QWindow& window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent event(type, key, modifiers, text);
  dispatch(window, event);
}

// The key code of a typed character: Qt numbers Latin-1 keys by their capital letter.
int key_of(char32_t character) {
  const char32_t upper = QChar::toUpper(character);
  // "é" (U+00E9) gives 0xC9, the code of Qt::Key_Eacute. "ÿ" is Latin-1 but its capital is U+0178,
  // so it has no code here; its text still travels with the event.
  return upper < 0x100 ? static_cast<int>(upper) : Qt::Key_unknown;
}

// Any key other than Shift and Alt is treated as Control.
Qt::KeyboardModifier modifier_of(Qt::Key key) {
  return key == Qt::Key_Shift ? Qt::ShiftModifier : key == Qt::Key_Alt ? Qt::AltModifier : Qt::ControlModifier;
}

// The text a named key carries, as the toolkit gives it.
QString text_of(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    // Control characters number the letters from 1: C is A + 2, hence 3.
    if (modifiers & Qt::ControlModifier) return QString(QChar(char16_t(key - Qt::Key_A + 1)));
    return QString(QChar(char16_t(u'a' + (key - Qt::Key_A))));
  }
  switch (key) {
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Escape: return QString(QChar(char16_t(0x1B)));
    default: return QString();
  }
}

void send_pointer(QWindow& window, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
  const QPointF global = window.mapToGlobal(at);
  // The point is passed twice, as local and as scene position, because the receiver is the window
  // itself. `button` is the one that caused the event, `held` the ones down after it: a press has
  // the button in both, a release in `button` alone.
  QMouseEvent event(type, at, at, global, button, held, Qt::NoModifier, QPointingDevice::primaryPointingDevice());
  dispatch(window, event);
}

}  // namespace

void type_text(QWindow& window, const QString& text) {
  // Going through UCS-4 keeps a character outside the basic plane, two units in a QString, as one
  // press and one release.
  for (const char32_t character : text.toUcs4()) {
    const QString typed = QString::fromUcs4(&character, 1);
    send_key(window, QEvent::KeyPress, key_of(character), Qt::NoModifier, typed);
    send_key(window, QEvent::KeyRelease, key_of(character), Qt::NoModifier, typed);
  }
}

void with_modifier(QWindow& window, Qt::Key modifier, Qt::Key key) {
  const Qt::KeyboardModifiers held = modifier_of(modifier);
  // As a window system reports them, the events of a modifier key carry the state before
  // them; QKeyEvent then gives the state after (held on the press, none on the release).
  send_key(window, QEvent::KeyPress, modifier, Qt::NoModifier, QString());
  // The key is released before the modifier, so both of its events carry the modifier and the same
  // text.
  send_key(window, QEvent::KeyPress, key, held, text_of(key, held));
  send_key(window, QEvent::KeyRelease, key, held, text_of(key, held));
  send_key(window, QEvent::KeyRelease, modifier, held, QString());
}

void key(QWindow& window, Qt::Key key) {
  send_key(window, QEvent::KeyPress, key, Qt::NoModifier, text_of(key, Qt::NoModifier));
  send_key(window, QEvent::KeyRelease, key, Qt::NoModifier, text_of(key, Qt::NoModifier));
}

// No button is reported as held, so this is a hover, not a drag.
void pointer_move(QWindow& window, QPointF at) { send_pointer(window, QEvent::MouseMove, at, Qt::NoButton, {}); }

void pointer_press(QWindow& window, QPointF at, Qt::MouseButton button) {
  send_pointer(window, QEvent::MouseButtonPress, at, button, button);
}

void pointer_release(QWindow& window, QPointF at, Qt::MouseButton button) {
  send_pointer(window, QEvent::MouseButtonRelease, at, button, {});
}

void deactivate(QWindow& window) {
  QEvent deactivated(QEvent::WindowDeactivate);
  dispatch(window, deactivated);
  // The reason tells handlers that the focus left along with the window, not through a click or
  // the Tab key.
  QFocusEvent focus_out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  dispatch(window, focus_out);
}

}  // namespace elvarin::desktop::selftest
