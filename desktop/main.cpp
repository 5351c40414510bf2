// The desktop program `elvarin [OPTIONS] [FICHIER]`: the main window over the application
// state (engine loading, analysis worker), or with --self-test the headless self-test.
#include "desktop/app/app_state.h"
#include "desktop/app/colour_scheme.h"
#include "desktop/app/command_line.h"
#include "desktop/app/app_window.h"
#include "desktop/selftest/selftest.h"
#include "desktop/ui/french_texts.h"
#include "desktop/ui/ui_font.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

Q_IMPORT_QML_PLUGIN(Elvarin_UiPlugin)

namespace {

using Clock = std::chrono::steady_clock;
namespace app = elvarin::desktop::app;

void print_line(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fputc('\n', stream);
}

// With ELVARIN_TIMING present (even empty), reports the first rendered frame once.
void report_first_frame(QQuickWindow& window, Clock::time_point start) {
  if (std::getenv("ELVARIN_TIMING") == nullptr) return;
  auto reported = std::make_shared<std::atomic<bool>>(false);
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &window,
      [start, reported] {
        if (reported->exchange(true)) return;
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        std::fprintf(stderr, "Elvarin : première image affichée %lld ms après le lancement\n",
                     static_cast<long long>(std::llround(ms)));
      },
      Qt::DirectConnection);
}

// 250 ms after the window is shown, and on every change, the desktop's colour scheme
// reaches the state (the windows follow it while the theme is automatic).
void follow_colour_scheme(const std::shared_ptr<app::AppCell>& state, app::AppWindow& window) {
  auto* scheme = new app::ColourScheme(&window);
  QObject::connect(scheme, &app::ColourScheme::detected, &window, [weak = std::weak_ptr(state)](bool dark) {
    if (auto strong = weak.lock()) strong->run_with([dark](app::AppState& s) { s.set_system_dark(dark); });
  });
  QTimer::singleShot(250, scheme, [scheme] { scheme->detect(); });
}

int run(const app::Start& start, Clock::time_point start_time, char* program) {
  if (start.self_test) {
    std::optional<std::filesystem::path> screenshots;
    if (start.screenshots) screenshots = std::filesystem::path(*start.screenshots);
    return elvarin::desktop::selftest::run(screenshots, start_time, program);
  }
  // Qt sees the program name only: the arguments are ours (a file may be named "-reverse").
  int qt_argc = 1;
  char* qt_argv[] = {program, nullptr};
  QGuiApplication qt(qt_argc, qt_argv);
  elvarin::desktop::ui::install_ui_font();
  elvarin::desktop::ui::install_french_texts();
  app::StartOptions options;
  if (start.file) options.file = std::filesystem::path(*start.file);
  std::shared_ptr<app::AppCell> state;
  try {
    state = app::AppState::create(std::move(options));
  } catch (const std::system_error& error) {
    std::fprintf(stderr, "elvarin : fil de chargement : %s\n", error.what());
    return 1;
  }
  auto window = app::AppWindow::create();
  if (!window) {
    std::fprintf(stderr, "elvarin : impossible de créer la fenêtre : %s\n", qPrintable(window.error()));
    return 1;
  }
  app::AppWindow& main_window = **window;
  app::connect_window(state, main_window);
  report_first_frame(main_window.window(), start_time);
  app::install_window_hooks(state, main_window);
  main_window.window().show();
  follow_colour_scheme(state, main_window);
  main_window.focus_editor();
  const int status = QGuiApplication::exec();
  state->run_with([](app::AppState& s) {
    s.quit_now();
    s.attach_window(nullptr);  // the window goes first
  });
  if (status != 0) {
    std::fprintf(stderr, "elvarin : erreur de la boucle d'événements : code %d\n", status);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point start_time = Clock::now();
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
  if (const auto* unknown = std::get_if<app::UnknownOption>(&command)) {
    print_line(stderr, app::unknown_option_line(unknown->argument));
    print_line(stderr, "");
    print_line(stderr, app::usage_text());
    return 2;
  }
  return run(std::get<app::Start>(command), start_time, argv[0]);
}
