/*
 * Creates the About window's QML tree and finds elements in it by name.
 */
#include "desktop/app/about_window.h"

#include <QQmlContext>

namespace elvarin::desktop::app {

AboutWindow::AboutWindow() : globals_("import Elvarin.Ui\nAboutWindow {}") {}

std::expected<std::unique_ptr<AboutWindow>, QString> AboutWindow::create() {
  std::unique_ptr<AboutWindow> about(new AboutWindow());
  about->globals_.init_globals();
  // Registered before the window is asked for, so that the QML can already resolve "about". The
  // context does not own the object; the caller's unique_ptr does.
  about->globals_.engine().rootContext()->setContextProperty("about", about.get());
  auto window = about->globals_.window_adapter_ref();
  if (!window) return std::unexpected(window.error());
  about->window_ = *window;
  return about;
}

QQuickItem* AboutWindow::item(const QString& name) const {
  return window_->findChild<QQuickItem*>(name, Qt::FindChildrenRecursively);
}

}  // namespace elvarin::desktop::app
