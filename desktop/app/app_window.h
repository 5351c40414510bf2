// The main window as the application sees it: one Qt property per window property and one
// signal per callback, handed to the QML window (MainWindow.qml reads it as `app`). The
// window holds no checking, editing or file logic; besides the caret blink it only reports
// its layout (editor surface size and origin, focus) back through the out properties.
//
// UI thread only. The window lives as long as the AppWindow.
#ifndef ELVARIN_DESKTOP_APP_APP_WINDOW_H_
#define ELVARIN_DESKTOP_APP_APP_WINDOW_H_

#include "desktop/ui/shared_globals.h"

#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <expected>
#include <functional>
#include <memory>

// A reactive property with its getter, setter and change signal.
#define ELVARIN_WINDOW_PROPERTY(type, name, initial)                    \
  Q_PROPERTY(type name READ name WRITE set_##name NOTIFY name##_changed) \
                                                                         \
 public:                                                                 \
  type name() const { return name##_; }                                  \
  void set_##name(const type& value) {                                   \
    if (name##_ == value) return;                                        \
    name##_ = value;                                                     \
    emit name##_changed();                                               \
  }                                                                      \
  Q_SIGNAL void name##_changed();                                        \
                                                                         \
 private:                                                                \
  type name##_ = initial;

namespace elvarin::desktop::app {

// A key pressed on the editor surface. The window gives Ctrl+letter its letter as text (the
// toolkit's text is then a control character); AltGr keeps the character it types.
struct EditorKey {
  QString text;
  int key = 0;
  Qt::KeyboardModifiers modifiers;
};

class AppWindow : public QObject {
  Q_OBJECT

  // Document and status bar.
  ELVARIN_WINDOW_PROPERTY(QString, document_name, QStringLiteral("Sans titre"))
  ELVARIN_WINDOW_PROPERTY(bool, modified, false)
  ELVARIN_WINDOW_PROPERTY(QString, encoding_label, QStringLiteral("UTF-8"))
  ELVARIN_WINDOW_PROPERTY(QString, line_ending_label, QStringLiteral("LF"))
  ELVARIN_WINDOW_PROPERTY(QString, cursor_position, QStringLiteral("Ln 1, Col 1"))
  ELVARIN_WINDOW_PROPERTY(int, zoom_percent, 100)
  ELVARIN_WINDOW_PROPERTY(int, word_count, 0)
  ELVARIN_WINDOW_PROPERTY(int, error_count, 0)
  ELVARIN_WINDOW_PROPERTY(int, warning_count, 0)
  ELVARIN_WINDOW_PROPERTY(int, suggestion_count, 0)
  ELVARIN_WINDOW_PROPERTY(QString, analysis_status, QString())
  ELVARIN_WINDOW_PROPERTY(QString, status_message, QString())
  ELVARIN_WINDOW_PROPERTY(bool, engine_ready, false)
  ELVARIN_WINDOW_PROPERTY(bool, text_empty, true)
  // Display settings.
  ELVARIN_WINDOW_PROPERTY(bool, panel_visible, true)
  ELVARIN_WINDOW_PROPERTY(bool, wrap_enabled, true)
  ELVARIN_WINDOW_PROPERTY(int, theme, 0)
  ELVARIN_WINDOW_PROPERTY(bool, system_dark, false)
  // Editor surface: a plain rendering of the text stands in for the editor's image.
  ELVARIN_WINDOW_PROPERTY(QString, editor_text, QString())
  ELVARIN_WINDOW_PROPERTY(double, caret_x, 0.0)
  ELVARIN_WINDOW_PROPERTY(double, caret_y, 0.0)
  ELVARIN_WINDOW_PROPERTY(double, caret_height, 20.0)
  // Find bar and dialog.
  ELVARIN_WINDOW_PROPERTY(bool, find_visible, false)
  ELVARIN_WINDOW_PROPERTY(bool, replace_visible, false)
  ELVARIN_WINDOW_PROPERTY(QString, find_status, QString())
  ELVARIN_WINDOW_PROPERTY(QString, find_text, QString())
  ELVARIN_WINDOW_PROPERTY(QString, replace_text, QString())
  ELVARIN_WINDOW_PROPERTY(bool, find_match_case, false)
  ELVARIN_WINDOW_PROPERTY(bool, dialog_visible, false)
  ELVARIN_WINDOW_PROPERTY(QStringList, dialog_buttons, QStringList())
  // Out: written by the window's layout and caret, read by the application.
  ELVARIN_WINDOW_PROPERTY(double, editor_width, 0.0)
  ELVARIN_WINDOW_PROPERTY(double, editor_height, 0.0)
  ELVARIN_WINDOW_PROPERTY(double, editor_origin_x, 0.0)
  ELVARIN_WINDOW_PROPERTY(double, editor_origin_y, 0.0)
  ELVARIN_WINDOW_PROPERTY(bool, editor_focused, false)
  ELVARIN_WINDOW_PROPERTY(bool, caret_on, true)

 public:
  static constexpr int kCaretIntervalMs = 530;
  static constexpr int kCaretTicks = 20;  // the caret blinks this many ticks, then stays shown

  // Builds the window tree; a French message when the toolkit cannot.
  static std::expected<std::unique_ptr<AppWindow>, QString> create();
  ~AppWindow() override;

  QQuickWindow& window() { return *window_; }
  // The element of the window tree with this objectName, or null.
  QQuickItem* item(const QString& name) const;
  void focus_editor();
  void focus_dialog();
  // Gives the focus to the find field and selects its whole text.
  void focus_find();

  // The caret timer's tick, public so tests need no real time.
  void caret_tick();
  // Restarts the blinking with the caret shown (after a key or a click).
  Q_INVOKABLE void restart_caret();
  bool caret_timer_running() const { return caret_timer_.isActive(); }

  // The application's answer to editor keys (a single handler; none: not handled).
  void on_editor_key(std::function<bool(const EditorKey&)> handler) { key_handler_ = std::move(handler); }
  // Called by the editor surface for each key: Escape with the find bar open closes it,
  // every other key goes to the application's handler. Whether the key was handled.
  Q_INVOKABLE bool editor_key(const QString& text, int key, int modifiers);
  // Called by the dialog key receiver: Return answers the first button, Escape the last,
  // whatever modifiers are held; nothing while no dialog is shown.
  Q_INVOKABLE bool dialog_key(int key);

 signals:
  void editor_resized();
  void close_find();
  void find_edited(const QString& text);
  void find_next(bool backwards);
  void find_case_toggled(bool match_case);
  void replace_one();
  void replace_all();
  void dialog_result(int button);

 private:
  AppWindow();
  void update_caret_timer();

  ui::SharedGlobals globals_;
  QQuickWindow* window_ = nullptr;
  QTimer caret_timer_;
  std::function<bool(const EditorKey&)> key_handler_;
  bool caret_blinking_ = true;
  int caret_ticks_ = 0;
};

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_APP_WINDOW_H_
