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
#include "desktop/app/about_window.h"
#include "desktop/app/analyzer.h"
#include "desktop/app/app_window.h"
#include "desktop/app/clipboard.h"
#include "desktop/app/context_info.h"
#include "desktop/app/dictionary_window.h"
#include "desktop/app/word_counter.h"
#include "desktop/app/settings_window.h"
#include "desktop/app/state_cell.h"
#include "desktop/app/timer_registry.h"
#include "desktop/editor/editor.h"
#include "desktop/model/document.h"
#include "desktop/editor/search.h"
#include "desktop/model/findings.h"
#include "desktop/model/view_data.h"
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
  // When the process started, to report on standard error when the system's fonts are in
  // place (ELVARIN_TIMING); none, no report.
  std::optional<std::chrono::steady_clock::time_point> timing_since = std::nullopt;
};

// The preferences the state keeps (settings.json).
using AnalysisSettings = desktop::Settings;
using ThemeChoice = desktop::Theme;

// What the answer of the modal dialog on screen does: a plain message's answer does nothing;
// the others are questions before an action that would lose or replace text.
enum class DialogKind {
  Message,
  UnsavedChanges,        // save, discard or keep the text before the waiting action
  IncompatibleEncoding,  // the text does not fit Windows-1252: save in UTF-8?
  LossySave,             // the file was read with bytes replaced: write over it anyway?
  ChangedOnDisk,         // another program changed the file since it was read: replace it?
  OtherFile,             // the path leads, through a link, to another file than the one read: replace it?
  ReplaceExisting,       // the file picked in the save dialog exists: replace it, or choose again?
};

// An action that would throw the editor's text away; it waits for the unsaved-changes
// answer when the text is modified. Moved, never shared: a dropped action does not happen.
struct PendingAction {
  enum class Kind { New, Open, OpenPath, Quit };
  Kind kind = Kind::New;
  std::filesystem::path path;  // OpenPath's file
};

// One modal dialog, shown or waiting its turn: the dialogs are shown one at a time in the
// order they came, so no message is ever dropped.
struct Dialog {
  DialogKind kind = DialogKind::Message;
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
  std::size_t default_button = 0;       // the one Return presses, shown accented
  std::optional<PendingAction> action;  // the unsaved-changes action, or a save's follow-up
  std::filesystem::path target;         // the save questions' file
  bool lossy_confirmed = false;         // the save questions already answered
  bool overwrite_confirmed = false;
  // The file the other-file question named; once answered « Remplacer », that file (and no
  // other the link may lead to by then) may be written.
  std::filesystem::path other_file;
  bool other_file_confirmed = false;
};

// A question for the integration's file chooser and the way back of its answer (none when
// cancelled). Dropping `answer` unanswered is allowed: the page then counts no dialog open.
struct BrowseQuestion {
  std::string title;
  std::optional<std::filesystem::path> folder;
};
using FileChooser =
    std::function<void(BrowseQuestion question, std::function<void(std::optional<std::filesystem::path>)> answer)>;

// The system's fonts as the system-fonts thread found them: the font files, and the families
// that fill in what the editor's own lacks, in the order they are tried.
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
  // has loaded it only marks an analysis as pending. While typing only the text up to its
  // first over-long line is checked; `Whole` checks it all and shows its progress.
  void submit_analysis(analysis::Scope scope = analysis::Scope::Realtime);
  // A whole-text analysis has checked `percent` of its text (shown while it is current).
  void on_analysis_progress(std::uint64_t generation, int percent);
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
  // Cancels the analysis, hides every window (the Dictionary, Settings and About windows,
  // then the main one) and ends the event loop when one runs. Asks no window whether it may
  // close, so no close request comes back while the state is held.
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
  // Shows the modal dialog; the dialog key receiver takes the focus on the next turn.
  // Dialogs shown while another one is on screen wait their turn, in order; one raised by
  // answering a dialog comes before those that were waiting.
  void show_dialog(DialogKind kind, std::string title, std::string message, std::vector<std::string> buttons);
  void show_dialog(Dialog dialog);
  void on_dialog_result(int button);
  // The kind of the dialog on screen, if any; how many wait behind it.
  std::optional<DialogKind> pending_dialog() const;
  std::size_t dialogs_waiting() const { return dialogs_.empty() ? 0 : dialogs_.size() - 1; }
  // Gives the editor the surface's size and scale, draws the image when it changed, and
  // sets the caret and scroll-bar properties.
  void refresh_editor();
  // --- About window (about_commands.cpp) ---
  // Creates the window on first use, writes its provenance and lexical-database texts from
  // the engine (or says it is loading), and shows it; a window that cannot be made is given
  // up silently.
  void open_about();
  // "Fermer": hides the window, which keeps its texts until the next opening.
  void close_about();
  AboutWindow* about_window() const { return about_window_.get(); }

  // The system fonts have been scanned.
  void on_system_fonts(SystemFonts fonts);
  const std::optional<SystemFonts>& system_fonts() const { return system_fonts_; }
  bool system_dark() const { return system_dark_; }

  // --- Clipboard and keys (key_commands.cpp) ---
  // While the modal dialog shows, keys and editing commands do nothing: it waits for its
  // answer over an unchanged text.
  bool dialog_shown() const;
  // Cut and paste are one undoable edit each; copy and cut with an empty selection leave the
  // clipboard alone; paste inserts the clipboard's text with its line ends made LF.
  void cut();
  void copy();
  void paste();
  Clipboard& clipboard() { return clipboard_; }

  // --- Find and replace (find_commands.cpp); the find text is the window's ---
  // Opens the bar (with the replace row when asked); a selection of one line and at most
  // 199 characters becomes the find text.
  void show_find(bool with_replace);
  void close_find();
  // The find text typed: occurrences counted, the one at or after the selection chosen.
  void find_edited(const QString& text);
  void find_case_toggled(bool match_case);
  // The next (or previous) occurrence selected, wrapping; "« … » introuvable" when none.
  void find_next(bool backwards);
  // Replaces the selection when it is an occurrence, then selects the next one.
  void replace_one();
  // Every occurrence replaced in one undo group; the status bar says how many.
  void replace_all();
  // Writes the find status from the editor's occurrences.
  void update_find_status();
  // The occurrences of the window's find text counted again (incrementally while the find
  // text grows over the same text); how many.
  std::size_t recount_find();

  // --- Context menu and finding tooltip (context_commands.cpp) ---
  // Fills the context menu's ctx_ properties for the point (the finding, its suggestions,
  // the word and its synonyms) and hides the finding tooltip.
  bool on_context(double x, double y);
  const ContextInfo& context() const { return context_; }
  void ctx_apply_suggestion(int index);
  void ctx_ignore();
  void ctx_add();
  void ctx_replace_synonym(int index);
  // The Dictionary window on the word under the point, at the tab chosen (0 definitions,
  // 1 synonyms, 2 antonyms, 3 conjugation).
  void ctx_lookup(int tab);
  // The tooltip of the finding under the pointer, or none.
  void editor_hover(double x, double y);
  void hide_tooltip();
  std::optional<std::uint64_t> hovered_key() const { return hovered_key_; }

  // --- Corrections panel's commands (context_commands.cpp) ---
  // The row's key as the window knows it (its low 32 bits): the finding selected, the caret
  // on it.
  void panel_select(int key);
  void panel_apply_correction();
  void panel_ignore_one();
  void panel_ignore_all();
  void panel_add_word();

  // --- Word count (counted on the worker "elvarin-mots") ---
  std::size_t word_count() const { return word_count_; }
  // Asks the worker for the current text's count; the window shows it when it comes back.
  void count_words();
  // The worker's count of a text revision (dropped when the text changed since).
  void on_word_count(std::pair<std::uint64_t, std::size_t> counted);

  // --- Documents and file commands (document_open.cpp, file_commands.cpp) ---
  // Reads a document (UTF-8 with or without BOM, UTF-16, Windows-1252) into the text; a
  // file that cannot be read shows "Ouverture impossible" and leaves everything as it was
  // (a missing one leaves the recent files). Whether it was opened.
  bool open_path(const std::filesystem::path& path);
  // A dropped file: opened through request.
  void request_open(const std::filesystem::path& path);
  // Whether the text changed since it was opened, saved or started.
  bool modified() const { return editor_.modified(); }
  const document::DocumentInfo& document() const { return document_; }
  // Performs the action now when the text is not modified, otherwise asks "Modifications
  // non enregistrées" first (the question waits its turn behind other dialogs, and is
  // asked again if it comes up after the text was saved or replaced: then it just acts).
  void request(PendingAction action);
  void perform(PendingAction action);
  void new_document();
  // The window-modal open dialog (none while one is open or without a window); its answer
  // goes through request again, so edits made meanwhile are asked about.
  void open_dialog();
  // Saves to the document's file (save_as without one); true only when written now. `then`
  // is performed by the caller on true, or carried by the dialog or question that comes up.
  bool save(std::optional<PendingAction> then = std::nullopt);
  // The save dialog (none while a file dialog is open or without a window). Asked while
  // the save dialog is already open, as the answer to a question over it, that dialog takes
  // the follow-up.
  void save_as(std::optional<PendingAction> then = std::nullopt);
  // Writes the text to `path` in the document's character set and line ends, after the
  // questions it needs (Windows-1252 cannot hold the text, the file was read lossily,
  // another program changed it); a text over 64 MiB once encoded is refused. True only
  // when written.
  bool save_to(const std::filesystem::path& path, std::optional<PendingAction> then = std::nullopt);
  // The file the user accepted in the dialog: a save onto an existing name asks first
  // ("Le fichier existe déjà"; « Annuler » opens the save dialog again on that name); a
  // folder's name enters that folder, on the name the dialog was opened with.
  void on_file_picked(const QString& url);
  // The file dialog's answer, confirmed (a file URL, empty when cancelled).
  void on_file_chosen(const QString& url);
  bool file_dialog_open() const { return file_dialog_.has_value(); }
  void open_recent(int index);
  void clear_recent();
  void request_quit() { request({PendingAction::Kind::Quit, {}}); }
  bool quit_requested() const { return quit_requested_; }
  // Refills the recent-files menu: "name — folder" per entry.
  void update_recent_menu();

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
  // The panel's contents and its list of rows, rebuilt by update_panel, which also writes
  // them into the window's panel properties.
  const PanelContents& panel() const { return panel_; }
  ui::RowListModel<ui::DiagRow>& diag_model() { return diag_model_; }
  int suggestion_index() const { return suggestion_index_; }
  // The suggestion chosen in the details, in the window too.
  void set_suggestion_index(int index);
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

  // --- The Settings window (settings_actions.cpp, integration_actions.cpp) ---
  // Creates the window on first use (its callbacks connected once), fills it, shows it.
  void open_settings();
  // Fills the window from the state; nothing before it exists.
  void refresh_settings_window();
  SettingsWindow* settings_window() const { return settings_window_.get(); }
  // The window's actions. Rows are named by what they showed, never by their index.
  void on_changed_settings();
  void settings_add_word(const std::string& word);
  void remove_personal_word(const std::string& word);
  void remove_ignored(const IgnoredItem& item);
  void clear_ignored();
  void rule_toggled(const std::string& id, bool checked);
  void reset_rules();
  void reset_settings();
  void close_settings();
  // Detects the products again; the page shows them and `message` (or the file's fault).
  void refresh_integration(std::optional<std::string> message = std::nullopt);
  void integration_toggled(const std::string& key, bool on);
  void integration_option_toggled(const std::string& key, bool on);
  void browse_integration(const std::string& key);
  void on_browse_result(const std::string& key, const std::optional<std::filesystem::path>& chosen);
  // The Settings window's dialog answered (an empty path: cancelled).
  void answer_window_browse(const QString& path);
  // A browse dialog is open (its answer has neither come nor been dropped).
  bool browse_open() const { return !browse_token_.expired(); }
  const std::vector<integration::Product>& integration_products() const { return integration_products_; }
  // Replaces the native dialog (tests).
  void set_file_chooser(FileChooser chooser) { chooser_ = std::move(chooser); }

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
  // The program's own timers (the debounce, the attached window's caret blink).
  TimerRegistry& timers() { return timers_; }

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
  // Shows the front dialog, after carrying out the questions that no longer need asking.
  void show_next_dialog();
  bool save_checked(const Dialog& checks, std::optional<PendingAction> then);
  void answer_save_question(Dialog dialog, int button);
  void answer_replace_question(const Dialog& dialog, int button);
  void open_save_dialog(const QString& folder, const QString& name, std::optional<PendingAction> then);
  // The status bar describes the finding (views::hover_line) while it is selected or under
  // the pointer; update_status clears that description once it is neither.
  void describe(const DiagEntry& entry);
  // The status bar says that a save wrote nothing.
  void status_not_saved(std::string message);
  // The document's name, character set and line ends in the window.
  void show_document();
  // The word added and its findings dropped; the status text of a failed write, or the
  // refusal.
  std::expected<std::optional<std::string>, std::string> add_personal_word(std::string_view typed);
  // After the engine has loaded: the personal words handed over; what went wrong with the
  // user's files is told (again) in the status bar.
  void hand_over_personal_words();
  bool find_shown() const { return window_ != nullptr && window_->find_visible(); }

  // The main window's switches and the editor follow the settings (after a change from `old`).
  void apply_settings(const Settings& old);
  // Asks the Settings window's own dialog.
  void choose_in_window(BrowseQuestion question, std::function<void(std::optional<std::filesystem::path>)> answer);

  // After the engine has loaded: the UI's own database connection, the window's state.
  void dictionary_engine_loaded();

  std::weak_ptr<AppCell> cell_;
  AppWindow* window_ = nullptr;
  std::unique_ptr<SettingsWindow> settings_window_;
  std::vector<core::RuleOption> rule_options_;  // the engine's, fetched once it offers some
  std::vector<integration::Product> integration_products_;
  std::weak_ptr<void> browse_token_;  // alive while a browse answer may still come
  std::function<void(std::optional<std::filesystem::path>)> window_answer_;  // the window dialog's way back
  FileChooser chooser_;
  AnalysisFactory analysis_factory_;
  StartOptions options_;
  std::optional<std::filesystem::path> config_folder_;
  AnalysisSettings settings_;
  editor::Editor editor_;
  bool file_opened_ = false;  // the start options' file has been opened (or tried)
  std::string status_message_;
  struct Described {
    std::uint64_t key = 0;
    std::string line;
  };
  std::optional<Described> described_;  // the finding status_message_ describes, if it still does
  bool system_dark_ = false;
  std::deque<Dialog> dialogs_;      // the front one is on screen
  bool answering_ = false;          // a dialog's answer is being carried out
  std::size_t answer_dialogs_ = 0;  // dialogs raised by that answer, put first
  document::DocumentInfo document_;
  // The file dialog on screen: the save's follow-up, or none for the open dialog.
  struct FileDialogState {
    bool save = false;
    std::optional<PendingAction> then;
    QString name;  // the name the save dialog was opened with
  };
  std::optional<FileDialogState> file_dialog_;
  bool quit_requested_ = false;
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
  analysis::Scope pending_scope_ = analysis::Scope::Realtime;  // of the analysis pending
  std::optional<int> analysis_progress_;                       // of the request on its way
  QTimer debounce_;
  Clipboard clipboard_;
  editor::Search search_;
  ContextInfo context_;
  std::optional<std::uint64_t> hovered_key_;
  std::size_t word_count_ = 0;
  std::unique_ptr<WordCounter> word_counter_;
  std::unique_ptr<AboutWindow> about_window_;  // made at the first opening
  TimerRegistry timers_;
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

// The production engine loader: the engine's usual data places and the personal word list
// of the configuration folder.
EngineLoader engine_loader(std::optional<std::filesystem::path> config_folder);

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_APP_STATE_H_
