#include "desktop/selftest/script.h"

#include "desktop/headless.h"

#include <thread>

namespace elvarin::desktop::selftest {

namespace {

// The rows that are not here need windows or commands that the program does not have yet;
// desktop/README.md says which.
constexpr Row kRows[] = {
    {1, row_main_render},   {2, row_first_frame},     {3, row_engine_loaded}, {4, row_typing},
    {5, row_live_analysis}, {6, row_some_finding},    {7, row_underlines},    {8, row_suggestion},
    {13, row_generation},   {14, row_not_up_to_date}, {15, row_shift_end},    {17, row_double_click},
    {23, row_zoom_in},      {24, row_no_wrap},        {25, row_dark_theme},   {34, row_open_bom_crlf},
    {37, row_no_temporary}, {40, row_scale_two},      {41, row_idle},         {42, row_blink_again},
};

constexpr std::chrono::milliseconds kPollPause{5};

}  // namespace

std::span<const Row> rows() { return kRows; }

RowResult run_rows(Script& script, std::span<const Row> table) {
  for (const Row& row : table) {
    if (row.number <= script.skip_through) continue;
    if (auto done = row.run(script); !done) return done;
  }
  return {};
}

std::string Script::selection() {
  const auto range = state().editor().selection_range();
  return text().substr(range.start, range.end - range.start);
}

void Script::pump() { headless::pump(); }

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
    if (Clock::now() - began >= limit) return false;
    std::this_thread::sleep_for(kPollPause);
  }
}

}  // namespace elvarin::desktop::selftest
