/*
 * Runs the font, translation and icon steps in turn, ignoring the catalog count that
 * install_french_texts() returns.
 */
#include "desktop/ui/program_setup.h"

#include "desktop/ui/app_icon.h"
#include "desktop/ui/french_texts.h"
#include "desktop/ui/ui_font.h"

#include <QGuiApplication>

namespace elvarin::desktop::ui {

void prepare_application() {
  install_ui_font();
  install_french_texts();
  QGuiApplication::setWindowIcon(app_icon());
}

}  // namespace elvarin::desktop::ui
