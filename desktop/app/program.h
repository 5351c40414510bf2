// The desktop program's normal run, as `elvarin [FICHIER]` starts it: the application state,
// the main window shown and followed (first-frame report, colour scheme, window hooks), the
// event loop until the program quits, then the state released.
//
// The caller builds the application object first (its platform decides where the windows
// go), prepares it (ui::prepare_application: font, French texts, icon) and calls this once,
// on the UI thread.
#ifndef ELVARIN_DESKTOP_APP_PROGRAM_H_
#define ELVARIN_DESKTOP_APP_PROGRAM_H_

#include "desktop/app/app_state.h"

#include <chrono>
#include <functional>
#include <memory>

namespace elvarin::desktop::app {

// Called once the main window is shown and focused, just before the event loop runs.
using ShownHook = std::function<void(const std::shared_ptr<AppCell>& cell, AppWindow& window)>;

// The delay of the system fonts from ELVARIN_FONTS_DELAY_MS (a trial or a test that looks at
// the window before they arrive): a whole number of milliseconds up to a minute; anything
// else, or none, gives the usual 1.5 s.
std::chrono::milliseconds system_fonts_delay(const char* value);

// The exit status: 0 once the event loop has ended (also after an error of the loop, which
// is reported on the standard error stream), 1 when a thread of the start or the main window
// cannot be created (reported there too). `started`: when the process started.
int run_program(StartOptions options, std::chrono::steady_clock::time_point started, const ShownHook& shown = {});

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_PROGRAM_H_
