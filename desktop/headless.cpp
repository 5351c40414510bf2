#include "desktop/headless.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>

namespace elvarin::desktop {

void use_headless_platform() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Neither the desktop's platform theme nor its accessibility bridge exist headless.
  qputenv("QT_QPA_PLATFORMTHEME", "");
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

}  // namespace elvarin::desktop
