/*
 * Holds the ordered table of self-test rows, the loop that runs it, and the helpers with which the
 * rows act on the program and look at the outcome. The loop hands one shared Script to each row it
 * runs, so a row can leave values for later ones or raise skip_through to pass over some of them.
 * Waiting is built on pump(): the event loop is turned, a condition is tried, and the thread
 * sleeps briefly before the next try. The text helpers work on plain bytes and keep nothing
 * between calls.
 */
#include "desktop/selftest/script.h"

#include "common/read_file.h"
#include "desktop/headless.h"
#include "desktop/selftest/input.h"

#include <QQuickWindow>

#include <algorithm>
#include <thread>

namespace elvarin::desktop::selftest {

namespace {

// Numbers must rise down the table: run_rows compares them with skip_through, so a row placed out
// of order could be skipped or run by mistake.
constexpr Row kRows[] = {
    {1, row_main_render},
    {2, row_first_frame},
    {3, row_engine_loaded},
    {4, row_typing},
    {5, row_live_analysis},
    {6, row_some_finding},
    {7, row_underlines},
    {8, row_suggestion},
    {9, row_select_finding},
    {10, row_correction},
    {11, row_undo_correction},
    {12, row_redo_correction},
    {13, row_generation},
    {14, row_not_up_to_date},
    {15, row_shift_end},
    {16, row_copy_paste},
    {17, row_double_click},
    {18, row_triple_click},
    {19, row_context_word},
    {20, row_find_count},
    {21, row_replace_all},
    {22, row_undo_replace},
    {23, row_zoom_in},
    {24, row_no_wrap},
    {25, row_dark_theme},
    {26, row_dictionary},
    {27, row_settings},
    {28, row_settings_json},
    {29, row_personal_file},
    {30, row_personal_engine},
    {31, row_rule_options},
    {32, row_integration},
    {33, row_about},
    {34, row_open_bom_crlf},
    {35, row_save},
    {36, row_saved_bytes},
    {37, row_no_temporary},
    {38, row_unsaved_question},
    {39, row_cancel_keeps},
    {40, row_scale_two},
    {41, row_idle},
    {42, row_blink_again},
    {43, row_quit_menu},
    {44, row_quit_ctrl_q},
    {45, row_quit_save},
    {46, row_quit_discard},
    {47, row_quit_cancel},
    {48, row_quit_windows},
    {49, row_undo_to_saved},
    {50, row_stale_saved_status},
    {51, row_whole_text},
    {52, row_unreadable_word_list},
    {53, row_integration_cli},
    {54, row_dialog_french},
    {55, row_dialog_dark},
    {56, row_card_fits},
    {57, row_menu_fits},
    {58, row_menu_dimmed},
    {59, row_synonyms_dimmed},
    {60, row_submenus_aligned},
    {61, row_tool_dimmed},
    {62, row_remove_dimmed},
    {63, row_counts_still},
    {64, row_message_tooltip},
    {65, row_completion_hint},
    {66, row_window_icons},
};

constexpr std::chrono::milliseconds kPollPause{5};
constexpr std::chrono::seconds kAnalysisWait{10};

}  // namespace

std::span<const Row> rows() { return kRows; }

RowResult run_rows(Script& script, std::span<const Row> table) {
  for (const Row& row : table) {
    // Read afresh for each row, since the row before may have raised it: if row 8 sets it to 12,
    // rows 9 to 12 are passed over and row 13 runs.
    if (row.number <= script.skip_through) continue;
    if (auto done = row.run(script); !done) return done;
  }
  return {};
}

std::size_t occurrences(std::string_view text, std::string_view word) {
  std::size_t count = 0;
  // The search resumes after the whole match, so "aa" is found twice in "aaaa", not three times.
  // An empty word would match everywhere without advancing, hence the test that gives 0.
  for (std::size_t at = text.find(word); !word.empty() && at != std::string_view::npos;
       at = text.find(word, at + word.size()))
    ++count;
  return count;
}

bool has_line(std::string_view text, std::string_view line) {
  while (!text.empty()) {
    // Without a further LF, find gives npos and the minimum turns it into the rest of the text.
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view current = text.substr(0, end);
    if (current.ends_with('\r')) current.remove_suffix(1);
    if (current == line) return true;
    // Steps over the LF, but never past the end. The LF that ends "a\n" leaves nothing to examine,
    // so no empty last line is seen there.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return false;
}

std::optional<std::string> read_file(const std::filesystem::path& path) {
  auto bytes = elvarin::read_file(path);
  if (!bytes) return std::nullopt;
  return std::move(*bytes);
}

std::string Script::selection() {
  const auto range = state().editor().selection_range();
  return text().substr(range.start, range.end - range.start);
}

void Script::pump() { headless::pump(); }

void Script::activate_main() {
  main().requestActivate();
  pump();
}

bool Script::type_document(std::span<const QString> lines) {
  state().documents().new_document();
  activate_main();
  window.focus_editor();
  pump();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) key(main(), Qt::Key_Return);
    type_text(main(), lines[i]);
  }
  // Comparing generations keeps the analysis of an earlier state of the text, finished while
  // typing went on, from ending the wait too soon.
  return wait_for(kAnalysisWait, [this] { return state().checking().analyzed_generation() == state().generation(); });
}

QImage Script::picture(QWindow& shown) {
  pump();
  auto* quick = qobject_cast<QQuickWindow*>(&shown);
  // A window that is not a Qt Quick one gives a null image.
  return quick ? quick->grabWindow() : QImage();
}

void Script::screenshot(std::string_view name, QWindow& shown) {
  if (!screenshots) return;
  const std::filesystem::path path = *screenshots / name;
  if (auto written = headless::screenshot(shown, path); !written) {
    report.line("  capture impossible (" + std::string(name) + ") : " + written.error());
    return;
  }
  report.line("  capture : " + path.string());
}

bool Script::wait_for(std::chrono::milliseconds limit, const std::function<bool()>& condition) {
  const Clock::time_point began = Clock::now();
  for (;;) {
    pump();
    if (condition()) return true;
    // Tested after the condition, so even a zero limit pumps and tries once, and a condition met
    // during the last pump still counts.
    if (Clock::now() - began >= limit) return false;
    std::this_thread::sleep_for(kPollPause);
  }
}

}  // namespace elvarin::desktop::selftest
