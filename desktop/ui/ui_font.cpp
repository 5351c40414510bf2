/*
 * Registers the embedded font faces one by one, then makes their family the application's default
 * font.
 */
#include "desktop/ui/ui_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>

namespace elvarin::desktop::ui {

bool install_ui_font() {
  bool loaded = true;
  for (const char* face : {"NotoSans-Regular", "NotoSans-Italic", "NotoSans-SemiBold"}) {
    const QString path = QStringLiteral(":/elvarin/fonts/%1.ttf").arg(QLatin1String(face));
    // The call stands left of && so that it still runs after an earlier face failed.
    loaded = QFontDatabase::addApplicationFont(path) >= 0 && loaded;
  }
  QFont font(QStringLiteral("Noto Sans"));
  font.setPixelSize(13);
  QGuiApplication::setFont(font);
  return loaded;
}

}  // namespace elvarin::desktop::ui
