// The desktop program `elvarin [OPTIONS] [FICHIER]`: the main window over the application
// state (engine loading, analysis worker), or with --self-test the headless self-test.
#include "desktop/app/command_line.h"
#include "desktop/app/program.h"
#include "desktop/selftest/selftest.h"
#include "desktop/ui/program_setup.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

// A statically linked QML plugin has to be referenced by this macro, or its module isn't
// registered with the QML engine.
Q_IMPORT_QML_PLUGIN(Elvarin_UiPlugin)

namespace {

using Clock = std::chrono::steady_clock;
namespace app = elvarin::desktop::app;

void print_line(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fputc('\n', stream);
}

int run(const app::Start& start, Clock::time_point start_time, char* program) {
  // The self-test leaves before the application object below is built, because the headless
  // platform must be chosen before one exists.
  if (start.self_test) {
    std::optional<std::filesystem::path> screenshots;
    if (start.screenshots) screenshots = std::filesystem::path(*start.screenshots);
    std::optional<std::filesystem::path> file;
    if (start.file) file = std::filesystem::path(*start.file);
    return elvarin::desktop::selftest::run(screenshots, start_time, program, file);
  }
  // Qt sees the program name only: the arguments are ours (a file may be named "-reverse").
  int qt_argc = 1;
  // QGuiApplication keeps using the count and the array after construction, so both are locals
  // that outlive it. The null ends the array as in main's own argv.
  char* qt_argv[] = {program, nullptr};
  QGuiApplication qt(qt_argc, qt_argv);
  elvarin::desktop::ui::prepare_application();
  app::StartOptions options;
  if (start.file) options.file = std::filesystem::path(*start.file);
  return app::run_program(std::move(options), start_time);
}

}  // namespace

int main(int argc, char** argv) {
  // Taken before the arguments are read, so that times measured from it include that work.
  const Clock::time_point start_time = Clock::now();
  // Skips the program name. With an argc of 0 the range is empty instead of starting past its end.
  const std::vector<std::string_view> args(argv + std::min(argc, 1), argv + argc);
  const app::CommandLine command = app::read_command_line(args);
  if (std::holds_alternative<app::ShowHelp>(command)) {
    print_line(stdout, app::usage_text());
    return 0;
  }
  if (std::holds_alternative<app::ShowVersion>(command)) {
    print_line(stdout, app::kVersionText);
    return 0;
  }
  // An unknown option writes to stderr and exits with 2, while requested help goes to stdout with
  // 0, so scripts can tell them apart.
  if (const auto* unknown = std::get_if<app::UnknownOption>(&command)) {
    print_line(stderr, app::unknown_option_line(unknown->argument));
    print_line(stderr, "");
    print_line(stderr, app::usage_text());
    return 2;
  }
  // The alternatives tested above have returned by now. One added to CommandLine without its own
  // branch would make this std::get throw.
  return run(std::get<app::Start>(command), start_time, argv[0]);
}
