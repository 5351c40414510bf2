// The self-test's script: numbered rows, each an action on the desktop program and one check
// with a fixed French label, run in order by run_rows over the shared context below.
//
// A row is one function of a rows_*.cpp file and one line of the table in script.cpp. A row
// may skip the rows after it (skip_through) or stop the whole self-test (its error). UI thread only; the
// state is borrowed only for the instant of a read or a direct call, never across a pump.
#ifndef ELVARIN_DESKTOP_SELFTEST_SCRIPT_H_
#define ELVARIN_DESKTOP_SELFTEST_SCRIPT_H_

#include "desktop/app/app_state.h"
#include "desktop/app/app_window.h"
#include "desktop/selftest/idle_watch.h"
#include "desktop/selftest/report.h"

#include <QImage>
#include <QString>
#include <QWindow>

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace elvarin::desktop::selftest {

using Clock = std::chrono::steady_clock;

struct Script {
  std::shared_ptr<app::AppCell> cell;
  app::AppWindow& window;  // the main window
  Report& report;
  IdleWatch& idle;
  std::optional<std::filesystem::path> screenshots;  // none: no screenshot is taken
  std::filesystem::path folder;                      // the private temporary folder
  std::filesystem::path config;                      // the configuration folder inside it

  // From the start: whether the first render gave an image, and when it came.
  bool first_render = false;
  Clock::duration first_frame = {};  // since the process started
  // Handed on between rows.
  std::optional<std::uint64_t> finding_key;  // a finding with a suggestion (row 8)
  int skip_through = 0;                      // rows up to this number are skipped
  std::string before_correction;             // the text around the correction (rows 10 to 12)
  std::string after_correction;

  app::AppState& state() { return cell->state(); }
  QWindow& main() { return window.window(); }
  const std::string& text() { return state().text(); }
  // The text between the anchor and the caret.
  std::string selection();

  // Writes the window as `name` into the screenshots folder and says so; a failure is
  // printed and is never a failed check.
  void screenshot(std::string_view name, QWindow& window);
  // Pumps until `condition` holds or `limit` has passed since the wait began, polling every
  // 5 ms. Whether the condition held.
  bool wait_for(std::chrono::milliseconds limit, const std::function<bool()>& condition);
  // The same wait, at most kSettleLimit, for what one pump may not yet show: the layout of
  // items and the size of a popup come with the next frames, a picture may need them, and
  // a loaded machine delays both. A check reads the window through this, not after a pump.
  static constexpr std::chrono::seconds kSettleLimit{5};
  bool eventually(const std::function<bool()>& condition) { return wait_for(kSettleLimit, condition); }
  void pump();
  // The main window made the active one again, as a click on it would: showing the
  // secondary windows made each the active one, and keys reach only the active window's
  // focused element.
  void activate_main();
  // A new document typed line by line (Return between the lines) into the focused editor,
  // then waited for until its analysis arrives (at most 10 s). Whether it arrived.
  bool type_document(std::span<const QString> lines);
  // The main window's picture as it stands (rendered anew).
  QImage picture(QWindow& window);
};

// How many times `word` occurs in `text` (occurrences that do not overlap).
std::size_t occurrences(std::string_view text, std::string_view word);
// Whether one line of `text` (ended by LF, CR LF or the end of the text) is exactly `line`.
bool has_line(std::string_view text, std::string_view line);
// The file's bytes; none when it cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path);

// A row: its action and check. An error stops the self-test without its summary.
using RowResult = std::expected<void, std::string>;
struct Row {
  int number;
  RowResult (*run)(Script&);
};

// The table, in order.
std::span<const Row> rows();

// Runs every row of `table` in order, but the skipped ones; the first error stops it.
RowResult run_rows(Script& script, std::span<const Row> table = rows());

// The rows, by subject.
RowResult row_main_render(Script&);       // 1
RowResult row_first_frame(Script&);       // 2
RowResult row_engine_loaded(Script&);     // 3
RowResult row_typing(Script&);            // 4
RowResult row_live_analysis(Script&);     // 5
RowResult row_some_finding(Script&);      // 6
RowResult row_underlines(Script&);        // 7
RowResult row_suggestion(Script&);        // 8
RowResult row_select_finding(Script&);    // 9
RowResult row_correction(Script&);        // 10
RowResult row_undo_correction(Script&);   // 11
RowResult row_redo_correction(Script&);   // 12
RowResult row_generation(Script&);        // 13
RowResult row_not_up_to_date(Script&);    // 14
RowResult row_shift_end(Script&);         // 15
RowResult row_copy_paste(Script&);        // 16
RowResult row_double_click(Script&);      // 17
RowResult row_triple_click(Script&);      // 18
RowResult row_context_word(Script&);      // 19
RowResult row_find_count(Script&);        // 20
RowResult row_replace_all(Script&);       // 21
RowResult row_undo_replace(Script&);      // 22
RowResult row_zoom_in(Script&);           // 23
RowResult row_no_wrap(Script&);           // 24
RowResult row_dark_theme(Script&);        // 25
RowResult row_dictionary(Script&);        // 26
RowResult row_settings(Script&);          // 27
RowResult row_settings_json(Script&);     // 28
RowResult row_personal_file(Script&);     // 29
RowResult row_personal_engine(Script&);   // 30
RowResult row_rule_options(Script&);      // 31
RowResult row_integration(Script&);       // 32
RowResult row_about(Script&);             // 33
RowResult row_open_bom_crlf(Script&);     // 34
RowResult row_save(Script&);              // 35
RowResult row_saved_bytes(Script&);       // 36
RowResult row_no_temporary(Script&);      // 37
RowResult row_unsaved_question(Script&);  // 38
RowResult row_cancel_keeps(Script&);      // 39
RowResult row_scale_two(Script&);         // 40
RowResult row_idle(Script&);              // 41
RowResult row_blink_again(Script&);       // 42
// Quitting, watched from outside; the saved text, the whole text, the user's files.
RowResult row_quit_menu(Script&);             // 43
RowResult row_quit_ctrl_q(Script&);           // 44
RowResult row_quit_save(Script&);             // 45
RowResult row_quit_discard(Script&);          // 46
RowResult row_quit_cancel(Script&);           // 47
RowResult row_quit_windows(Script&);          // 48
RowResult row_undo_to_saved(Script&);         // 49
RowResult row_stale_saved_status(Script&);    // 50
RowResult row_whole_text(Script&);            // 51
RowResult row_unreadable_word_list(Script&);  // 52
RowResult row_integration_cli(Script&);       // 53
// What a user sees at the default size: the fallback file dialog, the panel and the menus
// that fit, dimmed disabled states, the status bar, the completion column and the icon.
RowResult row_dialog_french(Script&);     // 54
RowResult row_dialog_dark(Script&);       // 55
RowResult row_card_fits(Script&);         // 56
RowResult row_menu_fits(Script&);         // 57
RowResult row_menu_dimmed(Script&);       // 58
RowResult row_synonyms_dimmed(Script&);   // 59
RowResult row_submenus_aligned(Script&);  // 60
RowResult row_tool_dimmed(Script&);       // 61
RowResult row_remove_dimmed(Script&);     // 62
RowResult row_counts_still(Script&);      // 63
RowResult row_message_tooltip(Script&);   // 64
RowResult row_completion_hint(Script&);   // 65
RowResult row_window_icons(Script&);      // 66

}  // namespace elvarin::desktop::selftest

#endif  // ELVARIN_DESKTOP_SELFTEST_SCRIPT_H_
