// Entry point of every desktop test binary: the headless platform, then the application.
#include "desktop/headless.h"
#include "desktop/ui/french_texts.h"
#include "desktop/ui/ui_font.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Elvarin_UiPlugin)

int main(int argc, char** argv) {
  elvarin::desktop::use_headless_platform();
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  elvarin::desktop::ui::install_ui_font();
  elvarin::desktop::ui::install_french_texts();
  // Accessibility nodes exist only while accessibility is on.
  QAccessible::setActive(true);
  return RUN_ALL_TESTS();
}
