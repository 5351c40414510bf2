// The desktop program. For now it shows the widget gallery; the windows come next.
#include "desktop/ui/shared_globals.h"
#include "desktop/ui/ui_font.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(Elvarin_UiPlugin)

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  elvarin::desktop::ui::install_ui_font();
  elvarin::desktop::ui::SharedGlobals globals("import Elvarin.Ui\nGallery {}");
  globals.init_globals();
  auto window = globals.window_adapter_ref();
  if (!window) {
    std::fprintf(stderr, "elvarin : %s\n", qPrintable(window.error()));
    return 1;
  }
  (*window)->show();
  QGuiApplication::exec();
  return 0;
}
