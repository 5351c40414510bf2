// The application state of the desktop program, composed of parts that each own one concern
// and wired here: the editor surface, the document and its files, the modal dialogs, the
// checking (engine, analysis, word count), the findings and what the user does with them
// (Corrections), find and replace, the preferences and the Settings window, and the
// Dictionary and About windows. AppState owns what they share (the editor widget, the main
// window it is shown in, the status bar's message, the program's timers), fans each edit out
// to the parts it concerns and writes the status bar from them all.
//
// One AppState per process, inside a StateCell on the UI thread (see state_cell.h): handlers
// reach it through run_with, worker threads through post. A part reaches the others through
// the AppState that holds it; all live exactly as long as the state.
#ifndef ELVARIN_DESKTOP_APP_APP_STATE_H_
#define ELVARIN_DESKTOP_APP_APP_STATE_H_

#include "desktop/app/app_window.h"
#include "desktop/app/checking.h"
#include "desktop/app/corrections.h"
#include "desktop/app/dialogs.h"
#include "desktop/app/documents.h"
#include "desktop/app/editor_surface.h"
#include "desktop/app/find_replace.h"
#include "desktop/app/lookups.h"
#include "desktop/app/preferences.h"
#include "desktop/app/start_options.h"
#include "desktop/app/state_cell.h"
#include "desktop/app/system_fonts.h"
#include "desktop/app/timer_registry.h"
#include "desktop/editor/editor.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace elvarin::desktop::app {

class AppState;
using AppCell = StateCell<AppState>;

class AppState {
 public:
  // Builds the state in its cell, starts the engine loader (`loader`, run on a detached
  // thread) and, unless under the self-test, the system-fonts thread (`fonts`, run after
  // `fonts_delay`). Ends the process with the fixed French message when a thread cannot be
  // started. The file of the options is opened once a window is attached (attach_window).
  static std::shared_ptr<AppCell> create(StartOptions options, EngineLoader loader = {}, AnalysisFactory analysis = {},
                                         FontsLoader fonts = {},
                                         std::chrono::milliseconds fonts_delay = kSystemFontsDelay);

  // The state alone, its preferences read; no thread, no callback (tests of one part).
  explicit AppState(StartOptions options, AnalysisFactory analysis = {});

  // --- The parts ---
  EditorSurface& surface() { return surface_; }
  const EditorSurface& surface() const { return surface_; }
  Documents& documents() { return documents_; }
  const Documents& documents() const { return documents_; }
  Dialogs& dialogs() { return dialogs_; }
  const Dialogs& dialogs() const { return dialogs_; }
  Checking& checking() { return checking_; }
  const Checking& checking() const { return checking_; }
  Corrections& corrections() { return corrections_; }
  const Corrections& corrections() const { return corrections_; }
  FindReplace& find() { return find_; }
  const FindReplace& find() const { return find_; }
  Preferences& preferences() { return preferences_; }
  const Preferences& preferences() const { return preferences_; }
  Lookups& lookups() { return lookups_; }
  const Lookups& lookups() const { return lookups_; }

  // --- What the parts share ---
  const StartOptions& options() const { return options_; }
  const std::optional<std::filesystem::path>& config_folder() const { return config_folder_; }
  // The cell that holds this state, for callbacks that come back later.
  const std::weak_ptr<AppCell>& cell() const { return cell_; }
  // The window that shows the state (none in tests).
  AppWindow* window() const { return window_; }
  editor::Editor& editor() { return editor_; }
  const editor::Editor& editor() const { return editor_; }
  const std::string& text() const { return editor_.text(); }
  std::uint64_t generation() const { return editor_.revision(); }
  // The status bar's message: written by the parts, shown by update_status.
  const std::string& status_message() const { return status_message_; }
  void set_status_message(std::string message) { status_message_ = std::move(message); }
  // The program's own timers (the analysis pause, the attached window's caret blink).
  TimerRegistry& timers() { return timers_; }

  // --- The wiring ---
  // The window that shows the state from now on (none: detached); the file of the start
  // options is opened into it (once).
  void attach_window(AppWindow* window);
  // Replaces the whole text as one undoable edit; no change, nothing.
  void edit(std::string text);
  // After every command that may have changed the text: takes the editor's change reports,
  // moves the findings (and ignore-once entries) and the find occurrences through each,
  // restarts the analysis pause and refreshes the window and the panel.
  void after_edit();
  // Writes the analysis state, the counts and the message into the window.
  void update_status();
  // The finding under the caret followed, the view, then the panel.
  void update_all();
  // Cancels the analysis, hides every window (the Dictionary, Settings and About windows,
  // then the main one) and ends the event loop when one runs. Asks no window whether it may
  // close, so no close request comes back while the state is held.
  void quit_now();
  bool quit_requested() const { return quit_requested_; }

 private:
  StartOptions options_;
  std::optional<std::filesystem::path> config_folder_;
  std::weak_ptr<AppCell> cell_;
  AppWindow* window_ = nullptr;
  editor::Editor editor_;
  std::string status_message_;
  TimerRegistry timers_;
  bool quit_requested_ = false;
  // The parts, after what they share; the checking last (its worker is joined first).
  EditorSurface surface_{*this};
  Dialogs dialogs_{*this};
  Documents documents_{*this};
  Preferences preferences_{*this};
  Corrections corrections_{*this};
  FindReplace find_{*this};
  Lookups lookups_{*this};
  Checking checking_;
};

// The handler of the editor's keys: at once when the state is free; typed keys that come
// while a handler holds the state are kept, in order, and typed once it is free (they count
// as handled); other keys are then not handled, so the toolkit may take them.
std::function<bool(const EditorKey&)> editor_key_handler(std::weak_ptr<AppCell> cell);

// The context handler: fills the menu at once when the state is free; when it is busy the
// menu does not open (it would show what an earlier point left in the ctx_ properties).
std::function<bool(double, double)> editor_context_handler(std::weak_ptr<AppCell> cell);

// Connects the main window to the state (window_callbacks.cpp): every callback reaches the
// state through run_with (keys and the context menu at once), and the window shows the
// state from now on.
void connect_window(const std::shared_ptr<AppCell>& cell, AppWindow& window);

// Connects the file commands of the main window (file_commands.cpp): new, open, save, save
// as, the recent files and the file dialog's answer, each through run_with.
void connect_file_commands(const std::shared_ptr<AppCell>& cell, AppWindow& window);
// Connects the Settings window to the state (settings_callbacks.cpp), once, at its creation.
void connect_settings_window(const std::shared_ptr<AppCell>& cell, SettingsWindow& window);

// The window-event hooks of the main window (window_hooks.cpp): a resize or a change of
// screen refreshes the editor on the next turn; a dropped file is opened through
// request_open; the close button quits at once (quit_now) when the text is not modified,
// otherwise it asks first (through request). The hooks live as long as the window.
void install_window_hooks(const std::shared_ptr<AppCell>& cell, AppWindow& window);

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_APP_STATE_H_
