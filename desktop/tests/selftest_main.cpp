// Entry point of the self-test's own tests: the headless platform with the self-test's two
// screens (scale 1 and 2), then the application.
#include "desktop/headless.h"
#include "desktop/ui/program_setup.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

Q_IMPORT_QML_PLUGIN(Elvarin_UiPlugin)

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::string folder = (std::filesystem::temp_directory_path() / "elvarin-ecrans-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) return 1;
  if (auto installed = elvarin::desktop::headless::install_two_screens(std::filesystem::path(folder) / "ecrans.json");
      !installed) {
    std::fprintf(stderr, "%s\n", installed.error().c_str());
    return 1;
  }
  int status = 0;
  {
    QGuiApplication app(argc, argv);
    elvarin::desktop::ui::prepare_application();
    status = RUN_ALL_TESTS();
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return status;
}
