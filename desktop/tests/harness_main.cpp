// Entry point of every desktop test binary: the headless platform, then the application.
#include "desktop/headless.h"
#include "desktop/ui/program_setup.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Elvarin_UiPlugin)

int main(int argc, char** argv) {
  elvarin::desktop::use_headless_platform();
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  elvarin::desktop::ui::prepare_application();
  // Accessibility nodes exist only while accessibility is on.
  QAccessible::setActive(true);
  return RUN_ALL_TESTS();
}
