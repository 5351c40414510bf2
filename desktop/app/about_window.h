// The About window as the application sees it: its two texts and its theme as properties,
// and "Fermer" as the close_requested signal. The window tree has its own QML engine (and
// so its own Theme); it is created hidden. UI thread only.
#ifndef ELVARIN_DESKTOP_APP_ABOUT_WINDOW_H_
#define ELVARIN_DESKTOP_APP_ABOUT_WINDOW_H_

#include "desktop/ui/shared_globals.h"

#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

#include <expected>
#include <memory>

namespace elvarin::desktop::app {

// The properties are spelt out: moc does not expand a macro of another header.
class AboutWindow : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString lexicon_status READ lexicon_status WRITE set_lexicon_status NOTIFY lexicon_status_changed)
  Q_PROPERTY(QString provenance_text READ provenance_text WRITE set_provenance_text NOTIFY provenance_text_changed)
  Q_PROPERTY(int theme READ theme WRITE set_theme NOTIFY theme_changed)  // 0 automatic, 1 light, 2 dark
  Q_PROPERTY(bool system_dark READ system_dark WRITE set_system_dark NOTIFY system_dark_changed)

 public:
  QString lexicon_status() const { return lexicon_status_; }
  QString provenance_text() const { return provenance_text_; }
  int theme() const { return theme_; }
  bool system_dark() const { return system_dark_; }
  void set_lexicon_status(const QString& value) { set(lexicon_status_, value, &AboutWindow::lexicon_status_changed); }
  void set_provenance_text(const QString& value) {
    set(provenance_text_, value, &AboutWindow::provenance_text_changed);
  }
  void set_theme(int value) { set(theme_, value, &AboutWindow::theme_changed); }
  void set_system_dark(bool value) { set(system_dark_, value, &AboutWindow::system_dark_changed); }

  // Builds the window tree, not shown; a French message when the toolkit cannot.
  static std::expected<std::unique_ptr<AboutWindow>, QString> create();

  QQuickWindow& window() { return *window_; }
  // The element of the window tree with this objectName, or null.
  QQuickItem* item(const QString& name) const;
  // Called by "Fermer".
  Q_INVOKABLE void request_close() { emit close_requested(); }

 signals:
  void close_requested();
  void lexicon_status_changed();
  void provenance_text_changed();
  void theme_changed();
  void system_dark_changed();

 private:
  AboutWindow();
  template <class T>
  void set(T& field, const T& value, void (AboutWindow::*changed)()) {
    if (field == value) return;
    field = value;
    emit(this->*changed)();
  }

  QString lexicon_status_;
  QString provenance_text_;
  int theme_ = 0;
  bool system_dark_ = false;

  ui::SharedGlobals globals_;
  QQuickWindow* window_ = nullptr;
};

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_ABOUT_WINDOW_H_
