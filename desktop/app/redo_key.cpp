/*
 * Makes Ctrl+Y redo in a window's focused text field, through an event filter that takes the key
 * press before the window passes it on; other events go through as usual.
 */
#include "desktop/app/redo_key.h"

namespace elvarin::desktop::app {

namespace {

class RedoKey : public QObject {
 public:
  explicit RedoKey(QQuickWindow& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && is_ctrl_y(*static_cast<QKeyEvent*>(event)) &&
        redo_in_text_field(window_.activeFocusItem()))
      return true;
    return QObject::eventFilter(watched, event);
  }

 private:
  QQuickWindow& window_;
};

}  // namespace

bool is_ctrl_y(const QKeyEvent& event) {
  // Masking drops the keypad flag, while Ctrl+Shift+Y still fails the comparison.
  const Qt::KeyboardModifiers held =
      event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
  return event.key() == Qt::Key_Y && held == Qt::ControlModifier;
}

// True means the field was asked to redo, even if it had nothing to redo; the filter then swallows
// the key.
bool redo_in_text_field(QQuickItem* item) {
  if (item == nullptr || !item->inherits("QQuickTextInput")) return false;
  QMetaObject::invokeMethod(item, "redo");
  return true;
}

void redo_with_ctrl_y(QQuickWindow& window) { new RedoKey(window); }

}  // namespace elvarin::desktop::app
