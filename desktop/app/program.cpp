/*
 * Runs the program from start to exit: creates the state, then the main window, joins the two, and
 * hands control to Qt's event loop. Once the loop ends, the state is told to quit and let go of
 * the window before either is destroyed. The helpers hang on signals and a timer, so they work
 * while the loop runs. A failure to create the state's thread or the window ends the run before
 * anything is shown.
 */
#include "desktop/app/program.h"

#include "desktop/app/colour_scheme.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace elvarin::desktop::app {

namespace {

using Clock = std::chrono::steady_clock;

// With ELVARIN_TIMING present (even empty), reports the first rendered frame once.
void report_first_frame(QQuickWindow& window, Clock::time_point start) {
  if (std::getenv("ELVARIN_TIMING") == nullptr) return;
  // The flag is shared with the connected slot, which outlives this function; exchange returns
  // false for the first frame only, so later frames report nothing.
  auto reported = std::make_shared<std::atomic<bool>>(false);
  // The direct connection runs the slot on the thread that emits frameSwapped, which may be the
  // render thread, so the time excludes any queueing and the flag is atomic.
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
void follow_colour_scheme(const std::shared_ptr<AppCell>& state, AppWindow& window) {
  auto* scheme = new ColourScheme(&window);
  // A weak pointer keeps this connection from holding the state alive.
  QObject::connect(scheme, &ColourScheme::detected, &window, [weak = std::weak_ptr(state)](bool dark) {
    if (auto strong = weak.lock()) strong->run_with([dark](AppState& s) { s.preferences().set_system_dark(dark); });
  });
  // With `scheme` as the timer's context, a window destroyed within the 250 ms takes the pending
  // call with it.
  QTimer::singleShot(250, scheme, [scheme] { scheme->detect(); });
}

}  // namespace

std::chrono::milliseconds system_fonts_delay(const char* value) {
  if (value == nullptr) return kSystemFontsDelay;
  const std::string_view text(value);
  unsigned ms = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ms);
  // The whole text must be digits: "250" gives 250 ms and "60000" is still accepted, while
  // "60001", "12ms", "-5" and an empty value fall back to the usual delay.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || ms > 60000) return kSystemFontsDelay;
  return std::chrono::milliseconds(ms);
}

int run_program(StartOptions options, Clock::time_point started, const ShownHook& shown) {
  std::shared_ptr<AppCell> state;
  try {
    if (std::getenv("ELVARIN_TIMING") != nullptr) options.timing_since = started;
    state = AppState::create(std::move(options), {}, {}, {}, system_fonts_delay(std::getenv("ELVARIN_FONTS_DELAY_MS")));
  } catch (const std::system_error& error) {
    std::fprintf(stderr, "elvarin : fil de chargement : %s\n", error.what());
    return 1;
  }
  auto window = AppWindow::create();
  if (!window) {
    std::fprintf(stderr, "elvarin : impossible de créer la fenêtre : %s\n", qPrintable(window.error()));
    return 1;
  }
  AppWindow& main_window = **window;
  connect_window(state, main_window);
  // Connected before show(), so that the first frame cannot be missed.
  report_first_frame(main_window.window(), started);
  install_window_hooks(state, main_window);
  main_window.window().show();
  follow_colour_scheme(state, main_window);
  main_window.focus_editor();
  if (shown) shown(state, main_window);
  const int status = QGuiApplication::exec();
  // `window` is declared after `state` and so is destroyed first; detaching it here keeps the
  // state from holding a pointer to a destroyed window.
  state->run_with([](AppState& s) {
    s.quit_now();
    s.attach_window(nullptr);  // the window goes first
  });
  if (status != 0) std::fprintf(stderr, "elvarin : erreur de la boucle d'événements : code %d\n", status);
  return 0;
}

}  // namespace elvarin::desktop::app
