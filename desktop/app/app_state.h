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
#include "dictionary/dictionary.h"
#include "desktop/app/analyzer.h"
#include "desktop/app/app_window.h"
#include "desktop/app/dictionary_window.h"
#include "desktop/app/state_cell.h"
#include "desktop/editor/editor.h"
#include "desktop/model/findings.h"
#include "desktop/model/panel.h"
#include "desktop/model/personal_words.h"
#include "desktop/model/settings.h"
#include "desktop/model/settings_file.h"
#include "desktop/ui/row_model.h"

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

// The preferences the state keeps (settings.json).
using AnalysisSettings = desktop::Settings;
using ThemeChoice = desktop::Theme;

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
  static std::shared_ptr<AppCell> create(StartOptions options, EngineLoader loader = {}, AnalysisFactory analysis = {},
                                         FontsLoader fonts = {},
                                         std::chrono::milliseconds fonts_delay = kSystemFontsDelay);

  explicit AppState(StartOptions options);

  // --- The text, in the editor ---
  const std::string& text() const { return editor_.text(); }
  std::uint64_t generation() const { return editor_.revision(); }
  editor::Editor& editor() { return editor_; }
  // Replaces the whole text as one undoable edit; no change, nothing.
  void edit(std::string text);
  // After every command that may have changed the text: takes the editor's change reports,
  // moves the findings (and ignore-once entries) through each, restarts the debounce and
  // refreshes the window and the panel.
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

  // --- Dictionary window (dictionary_commands.cpp) ---
  // Creates the window on first use, tells it the engine's state, shows `tab` (0 to 3),
  // looks `word` up when one is given, shows the window and focuses its search field.
  void open_dictionary(std::optional<std::string> word, int tab);
  // The main window's dictionary command: the window on tab 0, without a word.
  void show_dictionary() { open_dictionary(std::nullopt, 0); }
  // The completions of the trimmed text (at most 60); nothing before the engine has loaded.
  void dict_prefix(std::string_view text);
  // Looks the trimmed text up and fills the four tabs and the regional notes.
  void dict_search(std::string_view text);
  DictionaryWindow* dictionary_window() const { return dictionary_window_.get(); }
  // The UI thread's own read-only connection to the engine's lexical database (null
  // without one): its queries never wait behind the analysis workers' connection lock.
  const dictionary::Dictionary* ui_dictionary() const;

  // French text of the analysis state, as the status bar shows it.
  std::string analysis_status() const;

  // --- Findings, personal words, settings file (app_findings.cpp) ---
  const Findings& findings() const { return findings_; }
  const PersonalWords& personal_words() const { return personal_words_; }
  // The panel's contents and its list of rows, rebuilt by update_panel.
  const PanelContents& panel() const { return panel_; }
  ui::RowListModel<ui::DiagRow>& diag_model() { return diag_model_; }
  int suggestion_index() const { return suggestion_index_; }
  void set_suggestion_index(int index) { suggestion_index_ = index; }
  // The finding's rule and range, or its rule and text, ignored from now on; the next
  // finding of the filter is then selected.
  void ignore_one(std::uint64_t key);
  void ignore_all(std::uint64_t key);
  // Adds a word (trimmed) to the personal word list; the French error when refused (for a
  // dialog). A failed write of the list is shown in the status bar.
  std::optional<std::string> add_word(std::string_view word);
  // The panel's command: adds the finding's text, says so and moves on to the next finding.
  std::optional<std::string> add_finding_word(std::uint64_t key);
  // Replaces the finding's text by suggestion `index`, only if the text there is still the
  // finding's; whether it did.
  bool apply_suggestion(std::uint64_t key, int index);
  // A new or opened document: no findings, nothing ignored once, nothing analysed.
  void reset_analysis_state();
  void select_diag(std::uint64_t key, bool move_caret);
  // Selects the first finding of the filter at or after `position`, else the first one.
  void move_on_from(std::uint64_t position);
  // The previous (−1) or next (+1) finding of the filter, wrapping.
  void select_relative(int delta);
  // The panel's filter entry: 0 all categories, 1 to 5 one category.
  void choose_category_filter(int entry);
  // Saves settings.json; a failure is shown in the status bar (and on standard error).
  void save_settings();
  void update_panel();
  // The selected finding highlighted in the editor, then update_status.
  void update_view();
  // The finding under the caret followed, update_view, then update_panel.
  void update_all();

  AnalysisSettings& settings() { return settings_; }
  const std::optional<std::filesystem::path>& config_folder() const { return config_folder_; }
  bool engine_ready() const { return engine_loaded_; }
  const core::Engine* engine() const { return engine_.get(); }
  const std::optional<std::string>& engine_error() const { return engine_error_; }
  const std::string& status_message() const { return status_message_; }
  std::optional<std::uint64_t> requested_generation() const { return requested_generation_; }
  std::optional<std::uint64_t> analyzed_generation() const { return analyzed_generation_; }
  bool analysis_pending() const { return analysis_pending_; }
  // How long the last analysis that counted took, in whole milliseconds.
  std::uint64_t last_analysis_ms() const { return last_analysis_ms_; }

 private:
  core::AnalysisOptions analysis_options() const;
  // Reads settings.json and the personal word list of the configuration folder.
  void load_user_files();
  // After a caret move or a selection by the pointer: the finding under the caret selected,
  // then the window refreshed (the panel too when the selection changed).
  void caret_moved();
  // Selects the shortest finding under the caret when the caret moved since the last look
  // and no drag is under way; whether the selection changed.
  bool follow_caret();
  // The editor's underlines made anew from the findings (after an intake or a removal; the
  // edits move both lists by the same rule).
  void show_underlines();
  // The word added and its findings dropped; the status text of a failed write, or the
  // refusal.
  std::expected<std::optional<std::string>, std::string> add_personal_word(std::string_view typed);
  // After the engine has loaded: the personal words handed over; what went wrong with the
  // user's files is told (again) in the status bar.
  void hand_over_personal_words();
  // After the engine has loaded: the UI's own database connection, the window's state.
  void dictionary_engine_loaded();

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
  std::optional<SettingsFile> settings_file_;
  std::optional<std::string> settings_notice_;  // what reading settings.json must tell the user
  PersonalWords personal_words_{std::nullopt};
  Findings findings_;
  PanelContents panel_;
  ui::RowListModel<ui::DiagRow> diag_model_;
  int suggestion_index_ = 0;
  std::uint64_t last_analysis_ms_ = 0;

  bool engine_loaded_ = false;
  std::shared_ptr<core::Engine> engine_;
  std::optional<std::string> engine_error_;
  std::optional<std::uint64_t> requested_generation_;
  std::optional<std::uint64_t> analyzed_generation_;
  bool analysis_pending_ = false;
  QTimer debounce_;
  std::unique_ptr<DictionaryWindow> dictionary_window_;
  std::optional<dictionary::Dictionary> ui_dictionary_;  // opened when the engine arrives
  std::unique_ptr<analysis::Analyzer> analyzer_;         // last: joined first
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
