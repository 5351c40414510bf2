/*
 * Wraps the embedded 64-pixel PNG in a new QIcon on each call.
 */
#include "desktop/ui/app_icon.h"

#include <QString>

namespace elvarin::desktop::ui {

QIcon app_icon() {
  QIcon icon;
  icon.addFile(QString::fromLatin1(kIconPath), QSize(64, 64));
  return icon;
}

}  // namespace elvarin::desktop::ui
