// The application state of the desktop program: settings folder, engine, analysis state.
//
// One AppState per process, inside a StateCell on the UI thread (see state_cell.h). The
// engine loads on the detached thread "elvarin-moteur"; once it arrives the analysis worker
// starts. Edits restart a 400 ms debounce; only after that pause is the text sent to the
// worker, and a result counts only while its generation is the text's current one.
// The text lives in the editor widget (desktop/editor), whose image the window shows.
#ifndef ELVARIN_DESKTOP_APP_APP_STATE_H_
#define ELVARIN_DESKTOP_APP_APP_STATE_H_

#include "core/engine.h"
#include "desktop/app/analyzer.h"
#include "desktop/app/app_window.h"
#include "desktop/app/state_cell.h"
#include "desktop/editor/editor.h"

#include <QTimer>

#include <deque>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace elvarin::desktop::app {

struct StartOptions {
  std::optional<std::filesystem::path> file;        // the document to open
  std::optional<std::filesystem::path> config_dir;  // replaces the per-user folder
  bool self_test = false;
};

// The settings the state uses, with their defaults (settings.json is not read here).
enum class ThemeChoice { Light, Dark, Auto };
struct AnalysisSettings {
  bool realtime = true;
  long long long_sentence_words = 40;
  bool wrap = true;
  bool show_panel = true;
  ThemeChoice theme = ThemeChoice::Auto;
};

// What the answer of the modal dialog on screen does: a plain message's answer does nothing.
enum class DialogKind { Message };

// The system's fonts as the system-fonts thread found them (files and families).
struct SystemFonts {
  std::vector<std::filesystem::path> files;
  std::vector<std::string> families;
};
using FontsLoader = std::function<SystemFonts()>;

class AppState;
using AppCell = StateCell<AppState>;

// How the engine is built: the production builder, or a test's.
using LoadResult = std::expected<std::shared_ptr<core::Engine>, std::string>;  // the engine, or why not
using EngineLoader = std::function<LoadResult()>;
// The analysis the worker runs for an engine (tests replace the engine's).
using AnalysisFactory = std::function<analysis::AnalyseFn(std::shared_ptr<const core::Engine>)>;

class AppState {
 public:
  static constexpr int kDebounceMs = 400;

  static constexpr std::chrono::milliseconds kSystemFontsDelay{1500};

  // Builds the state in its cell, starts the engine loader (`loader`, run on a detached
  // thread) and, unless under the self-test, the system-fonts thread (`fonts`, run after
  // `fonts_delay`). Throws std::system_error when a thread cannot be started. The file of
  // the options is opened once a window is attached (attach_window).
  static std::shared_ptr<AppCell> create(StartOptions options, EngineLoader loader = {},
                                         AnalysisFactory analysis = {}, FontsLoader fonts = {},
                                         std::chrono::milliseconds fonts_delay = kSystemFontsDelay);

  explicit AppState(StartOptions options);

  // --- The text, in the editor ---
  const std::string& text() const { return editor_.text(); }
  std::uint64_t generation() const { return editor_.revision(); }
  editor::Editor& editor() { return editor_; }
  // Replaces the whole text as one undoable edit; no change, nothing.
  void edit(std::string text);
  // After every command that may have changed the text: takes the editor's change reports,
  // restarts the debounce and refreshes the window.
  void after_edit();
  // Editor commands of the window (pointer positions in logical pixels of the surface).
  void editor_mouse_down(double x, double y, bool shift);
  void editor_mouse_drag(double x, double y);
  void editor_mouse_up();
  void editor_wheel(double dx, double dy, bool control);
  void editor_v_scrolled(double position);
  void editor_h_scrolled(double position);
  void editor_focus(bool focused);
  void undo();
  void redo();
  void select_all();
  // One zoom step in (+1) or out (−1) by tenths within 0.5 to 4, or back to 1 (0).
  void zoom_step(int direction);
  void zoom_in() { zoom_step(1); }
  void zoom_out() { zoom_step(-1); }
  void zoom_reset() { zoom_step(0); }

  // --- Analysis ---
  // Sends the current text unless it is already analysed or on its way; before the engine
  // has loaded it only marks an analysis as pending.
  void submit_analysis();
  // The debounce action: with real-time checking on, submit_analysis.
  void schedule_analysis();
  // Runs the debounce's pending action now (tests need no real time).
  bool fire_debounce();
  bool debounce_active() const { return debounce_.isActive(); }
  void set_realtime(bool on);
  void on_engine_loaded(LoadResult loaded);
  void on_analysis(analysis::AnalysisResult result);
  // A key typed in the editor: typing, deletions, Return, Tab, caret motions (Shift
  // extends), Ctrl+Z/Y/A; whether the key was handled.
  bool on_key(const EditorKey& key);
  // The window that shows the state (none in tests); it shows the settings and the status
  // from now on, and the file of the start options is opened into it (once).
  void attach_window(AppWindow* window);
  AppWindow* window() const { return window_; }
  // Writes the analysis state, the counts and the message into the window.
  void update_status();
  // Cancels the analysis and asks the event loop to quit.
  void quit_now();

  // --- Window commands (app_commands.cpp) ---
  void toggle_panel();
  void toggle_wrap();
  void toggle_realtime();
  // 0 automatic, 1 light, 2 dark (any other value: light).
  void choose_theme(int theme);
  void set_system_dark(bool dark);
  // Pushes the theme and the desktop's preference to the window.
  void apply_theme();
  // Analyses the current text again, even if it was analysed.
  void analyze_now();
  void show_find(bool with_replace);
  void close_find();
  // Recounts the occurrences of the window's find text and writes the find status.
  void update_find_status();
  // Shows the modal dialog; the dialog key receiver takes the focus on the next turn.
  void show_dialog(DialogKind kind, std::string title, std::string message, std::vector<std::string> buttons);
  void on_dialog_result(int button);
  const std::optional<DialogKind>& pending_dialog() const { return pending_dialog_; }
  // Fills the context menu's ctx_ properties for the point and hides the finding tooltip.
  bool on_context(double x, double y);
  void hide_tooltip();
  // Gives the editor the surface's size and scale, draws the image when it changed, and
  // sets the caret and scroll-bar properties.
  void refresh_editor();
  // The system fonts have been scanned.
  void on_system_fonts(SystemFonts fonts);
  const std::optional<SystemFonts>& system_fonts() const { return system_fonts_; }
  bool system_dark() const { return system_dark_; }

  // --- Documents (document_open.cpp) ---
  // Reads a UTF-8 text file into the text; a file that cannot be read shows the dialog
  // "Ouverture impossible" and leaves everything as it was. Whether it was opened.
  bool open_path(const std::filesystem::path& path);
  // Opens a dropped file when the text holds no unsaved changes; otherwise does nothing.
  void request_open(const std::filesystem::path& path);
  // Whether the text changed since it was opened (or since start).
  bool modified() const { return editor_.modified(); }

  // French text of the analysis state, as the status bar shows it.
  std::string analysis_status() const;

  AnalysisSettings& settings() { return settings_; }
  const std::optional<std::filesystem::path>& config_folder() const { return config_folder_; }
  bool engine_ready() const { return engine_loaded_; }
  const core::Engine* engine() const { return engine_.get(); }
  const std::optional<std::string>& engine_error() const { return engine_error_; }
  const std::vector<core::Diagnostic>& diagnostics() const { return diagnostics_; }
  const std::string& status_message() const { return status_message_; }
  std::optional<std::uint64_t> requested_generation() const { return requested_generation_; }
  std::optional<std::uint64_t> analyzed_generation() const { return analyzed_generation_; }
  bool analysis_pending() const { return analysis_pending_; }

 private:
  core::AnalysisOptions analysis_options() const;

  std::weak_ptr<AppCell> cell_;
  AppWindow* window_ = nullptr;
  AnalysisFactory analysis_factory_;
  StartOptions options_;
  std::optional<std::filesystem::path> config_folder_;
  AnalysisSettings settings_;
  editor::Editor editor_;
  bool file_opened_ = false;  // the start options' file has been opened (or tried)
  std::string status_message_;
  bool system_dark_ = false;
  std::optional<DialogKind> pending_dialog_;
  std::optional<SystemFonts> system_fonts_;

  bool engine_loaded_ = false;
  std::shared_ptr<core::Engine> engine_;
  std::optional<std::string> engine_error_;
  std::optional<std::uint64_t> requested_generation_;
  std::optional<std::uint64_t> analyzed_generation_;
  bool analysis_pending_ = false;
  std::vector<core::Diagnostic> diagnostics_;
  QTimer debounce_;
  std::unique_ptr<analysis::Analyzer> analyzer_;  // last: joined first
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

// The window-event hooks of the main window (window_hooks.cpp): a resize or a change of
// screen refreshes the editor on the next turn; a dropped file is opened through
// request_open. The hooks live as long as the window.
void install_window_hooks(const std::shared_ptr<AppCell>& cell, AppWindow& window);

// The production engine loader: the engine's usual data places and the personal word list
// of the configuration folder.
EngineLoader engine_loader(std::optional<std::filesystem::path> config_folder);

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_APP_STATE_H_
