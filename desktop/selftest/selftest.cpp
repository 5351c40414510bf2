/*
 * Runs the program on a headless platform in one of two ways, chosen by an environment variable.
 * Without it, a sandbox, two virtual screens, the application object, the state and the window are
 * set up in that order, then the script's rows run and their report gives the exit status. With
 * it, the program runs through its usual entry point while a scripted user acts inside its event
 * loop. A setup failure goes through stop(), which gives status 1.
 */
#include "desktop/selftest/selftest.h"

#include "desktop/app/program.h"
#include "desktop/headless.h"
#include "desktop/selftest/quit_scenarios.h"
#include "desktop/selftest/sandbox.h"
#include "desktop/selftest/script.h"
#include "desktop/selftest/scripted_user.h"
#include "desktop/ui/program_setup.h"

#include <QCursor>
#include <QGuiApplication>

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace elvarin::desktop::selftest {

namespace {

int stop(std::string_view what, std::string_view why) {
  // The explicit lengths are needed because a string_view need not end with a null character.
  std::fprintf(stderr, "elvarin : auto-test : %.*s : %.*s\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(why.size()), why.data());
  return 1;
}

long long whole_ms(Clock::duration duration) {
  // The cast truncates: 1,999,999 ns is shown as 1 ms.
  return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

// An object of this type must be declared after the window, since locals are destroyed in reverse
// order; declared earlier, it would leave the state pointing at a destroyed window for a while.
struct Detach {
  app::AppCell& cell;
  ~Detach() { cell.state().attach_window(nullptr); }
};

// From the application state to the end of the script; the state and the window are
// released before the application object.
int run_program(Sandbox& sandbox, const std::optional<std::filesystem::path>& screenshots, Clock::time_point started) {
  Report report;
  report.line("Elvarin — auto-test sans affichage");
  // Taken before the state is built, so the second figure of the report line includes that work.
  // With the process started at 0 ms, this at 120 and the frame at 300, the line gives 300 and
  // 180.
  const Clock::time_point created = Clock::now();
  app::StartOptions options;
  options.config_dir = sandbox.config();
  options.self_test = true;
  std::shared_ptr<app::AppCell> cell;
  try {
    cell = app::AppState::create(std::move(options));
  } catch (const std::system_error& error) {
    return stop("création de la fenêtre", error.what());
  }
  auto window = app::AppWindow::create();
  if (!window) return stop("création de la fenêtre", window.error().toStdString());
  app::AppWindow& main = **window;
  app::connect_window(cell, main);
  app::install_window_hooks(cell, main);
  // However the run ends, the state lets go of the window before the window goes.
  const Detach detach{*cell};
  IdleWatch idle(cell->state().timers());

  // The headless pointer rests at the screen's origin, over the first tool button, whose
  // tooltip would then show in every screenshot: it is put outside the window.
  QCursor::setPos(main.window().screen(), QPoint(1919, 1079));
  main.window().show();
  headless::pump();
  if (!main.window().isVisible()) return stop("affichage", "la fenêtre principale ne s'affiche pas");
  cell->state().surface().refresh_editor();
  // A failed render does not stop the run: the result is handed to the script as first_render.
  const bool rendered = headless::render(main.window()).has_value();
  const Clock::time_point frame = Clock::now();
  report.line(
      fmt::format("  premier rendu complet : {} ms depuis le lancement ({} ms depuis la création de la fenêtre)",
                  whole_ms(frame - started), whole_ms(frame - created)));

  Script script{.cell = cell,
                .window = main,
                .report = report,
                .idle = idle,
                .screenshots = screenshots,
                .folder = sandbox.folder(),
                .config = sandbox.config(),
                .first_render = rendered,
                .first_frame = frame - started,
                .finding_key = std::nullopt,
                .skip_through = 0,
                .before_correction = {},
                .after_correction = {}};
  // A row's error leaves here without a summary; a merely failed check does not, and shows in the
  // exit status below.
  if (auto done = run_rows(script); !done) return stop("script", done.error());

  sandbox.remove();
  report.summary();
  return report.exit_status();
}

// The program as a user starts it, on the headless platform, with the scenario's user.
int run_quit_scenario(QuitScenario scenario, const std::optional<std::filesystem::path>& file,
                      Clock::time_point started, char* program) {
  // Comes before the application object, because Qt picks its platform plug-in while that object
  // is being constructed.
  use_headless_platform();
  // QGuiApplication keeps references to argc and argv, so both are locals that outlive it.
  int qt_argc = 1;
  char* qt_argv[] = {program, nullptr};
  QGuiApplication qt(qt_argc, qt_argv);
  ui::prepare_application();
  app::StartOptions options;
  options.file = file;
  return app::run_program(std::move(options), started,
                          [scenario](const std::shared_ptr<app::AppCell>& cell, app::AppWindow& window) {
                            // No pointer is kept: the window, as parent, deletes it.
                            new ScriptedUser(cell, window, scenario);  // the window's child
                          });
}

}  // namespace

int run(const std::optional<std::filesystem::path>& screenshots, Clock::time_point started, char* program,
        const std::optional<std::filesystem::path>& file) {
  if (const char* name = std::getenv(kScenarioVariable)) {
    // A scenario returns from here before a sandbox is made, so this branch runs in the
    // environment the process was given.
    if (const auto scenario = scenario_named(name)) return run_quit_scenario(*scenario, file, started, program);
    return stop("scénario de fin inconnu", name);
  }
  // Declared before the application object and so destroyed after it: the folder outlasts whatever
  // Qt still uses there, unless the script's end has already removed it.
  auto sandbox = Sandbox::create();
  if (!sandbox) return stop("dossier temporaire", sandbox.error());
  if (auto installed = headless::install_two_screens(sandbox->folder() / "ecrans.json"); !installed)
    return stop("dossier temporaire", installed.error());
  int qt_argc = 1;
  char* qt_argv[] = {program, nullptr};
  QGuiApplication qt(qt_argc, qt_argv);
  ui::prepare_application();
  if (screenshots) {
    std::error_code ignored;  // each screenshot then says why it failed
    // Parent folders are made too, and an existing folder is no error.
    std::filesystem::create_directories(*screenshots, ignored);
  }
  return run_program(*sandbox, screenshots, started);
}

}  // namespace elvarin::desktop::selftest
