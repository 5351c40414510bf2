// The UI globals of one window tree and its window.
//
// Every window of the program (main, Settings, Dictionary, About) owns one SharedGlobals.
// It holds a QML engine of its own, so the tree's Theme singleton (and with it the dark
// switch) belongs to that window alone, the image providers the widgets use, and the
// window, created from the root QML on first use, with the program's icon. Lifetime: the
// window lives as long as the holder and is destroyed before the engine.
//
// Thread safety: UI thread only.
#ifndef ELVARIN_DESKTOP_UI_SHARED_GLOBALS_H
#define ELVARIN_DESKTOP_UI_SHARED_GLOBALS_H

#include <QByteArray>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>

#include <expected>
#include <memory>

namespace elvarin::desktop::ui {

class SharedGlobals {
 public:
  // `root_qml` is the QML source of the tree's root, a ThemedWindow
  // (for instance "import Elvarin.Ui\nGallery {}").
  explicit SharedGlobals(QByteArray root_qml);
  ~SharedGlobals();
  SharedGlobals(const SharedGlobals&) = delete;
  SharedGlobals& operator=(const SharedGlobals&) = delete;

  // Installs the image providers in the tree's engine. Call once, before the window.
  void init_globals();

  // The tree's window, created on the first call; the same window on every later call.
  // A window that cannot be created gives a French message and leaves the holder without
  // window, so that a later call tries again.
  std::expected<QQuickWindow*, QString> window_adapter_ref();

  // The tree's Theme, or null while the window does not exist.
  QObject* theme() const;

  QQmlEngine& engine() { return *engine_; }

 private:
  QByteArray root_qml_;
  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  bool creating_ = false;
};

}  // namespace elvarin::desktop::ui

#endif  // ELVARIN_DESKTOP_UI_SHARED_GLOBALS_H
