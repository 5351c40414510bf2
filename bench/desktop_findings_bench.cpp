// Taking in an analysis result of 10,000 findings on the UI thread: the five filters, the
// stable sort and the keys (intake), then the corrections panel's texts and its list model
// (panel), and both in a row as the program does after each analysis (whole); then through
// the application state, with the editor's underlines: the result taken in, and a keystroke
// (the findings and underlines moved, the panel refreshed; no window, so no image).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "bench/corpus.h"
#include "desktop/app/app_state.h"
#include "desktop/app/view_rows.h"
#include "desktop/headless.h"
#include "desktop/model/findings.h"
#include "desktop/model/panel.h"
#include "desktop/ui/row_model.h"

#include <algorithm>

namespace {

using namespace elvarin;
using desktop::Findings;

constexpr std::size_t kFindings = 10'000;

struct Fixture {
  std::string text;
  std::vector<core::Diagnostic> found;  // in the engine's order: by paragraph, then start
  desktop::Settings settings;
  std::vector<std::string> personal_words;
};

// One finding on every fifth word of the corpus, of every category, some with suggestions;
// a few ignored everywhere and a few personal words, so every filter has work.
const Fixture& fixture() {
  static const Fixture f = [] {
    Fixture fx;
    fx.text = bench::repeated_corpus(60'000);
    const std::array categories{core::Category::Spelling, core::Category::Grammar, core::Category::Typography,
                                core::Category::Style, core::Category::Regional};
    std::size_t word = 0;
    for (std::size_t i = 0; i < fx.text.size() && fx.found.size() < kFindings;) {
      while (i < fx.text.size() && (fx.text[i] == ' ' || fx.text[i] == '\n')) ++i;
      std::size_t end = i;
      while (end < fx.text.size() && fx.text[end] != ' ' && fx.text[end] != '\n') ++end;
      if (end > i && word++ % 5 == 0) {
        core::Diagnostic d;
        d.start = i;
        d.end = end;
        d.category = categories[fx.found.size() % categories.size()];
        d.severity = static_cast<core::Severity>(fx.found.size() % 3);
        d.rule_id = "regle_" + std::to_string(fx.found.size() % 40);
        d.text = fx.text.substr(i, end - i);
        d.message = "Vérifiez l'accord de « " + d.text + " » avec le mot qui le précède.";
        if (fx.found.size() % 2 == 0) d.suggestions = {d.text + "s", d.text + "e"};
        fx.found.push_back(std::move(d));
      }
      i = end;
    }
    // Not quite in order, so the sort has work (the engine's order differs from the panel's).
    for (std::size_t i = 1; i < fx.found.size(); i += 7) std::swap(fx.found[i - 1], fx.found[i]);
    for (std::size_t i = 0; i < 20; ++i) fx.settings.ignored.push_back({"regle_3", fx.found[i * 40 + 3].text});
    for (std::size_t i = 0; i < 50; ++i) fx.personal_words.push_back(fx.found[i * 25].text);
    std::sort(fx.personal_words.begin(), fx.personal_words.end());
    return fx;
  }();
  return f;
}

void BM_IntakeTenThousandFindings(benchmark::State& state) {
  const Fixture& fx = fixture();
  Findings findings;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<core::Diagnostic> copy = fx.found;  // the worker's result, handed over
    state.ResumeTiming();
    findings.intake(std::move(copy), fx.text, fx.settings, fx.personal_words);
    benchmark::DoNotOptimize(findings.entries().data());
  }
  state.counters["kept"] = static_cast<double>(findings.entries().size());
}
BENCHMARK(BM_IntakeTenThousandFindings)->Unit(benchmark::kMillisecond);

void BM_PanelOfTenThousandFindings(benchmark::State& state) {
  const Fixture& fx = fixture();
  Findings findings;
  findings.intake(fx.found, fx.text, fx.settings, fx.personal_words);
  findings.select(findings.entries()[findings.entries().size() / 2].key);
  elvarin::desktop::ui::RowListModel<elvarin::desktop::ui::DiagRow> model;
  for (auto _ : state) {
    desktop::PanelContents panel = desktop::panel_contents(findings);
    model.replace(desktop::app::diag_rows(std::move(panel.rows)));
    benchmark::DoNotOptimize(model.rowCount());
  }
}
BENCHMARK(BM_PanelOfTenThousandFindings)->Unit(benchmark::kMillisecond);

void BM_IntakeAndPanelOfTenThousandFindings(benchmark::State& state) {
  const Fixture& fx = fixture();
  Findings findings;
  elvarin::desktop::ui::RowListModel<elvarin::desktop::ui::DiagRow> model;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<core::Diagnostic> copy = fx.found;
    state.ResumeTiming();
    findings.intake(std::move(copy), fx.text, fx.settings, fx.personal_words);
    desktop::PanelContents panel = desktop::panel_contents(findings);
    model.replace(desktop::app::diag_rows(std::move(panel.rows)));
    benchmark::DoNotOptimize(model.rowCount());
  }
}
BENCHMARK(BM_IntakeAndPanelOfTenThousandFindings)->Unit(benchmark::kMillisecond);

// A state holding the fixture's text, with no engine, no window and no user files.
std::unique_ptr<desktop::app::AppState> state_with_text() {
  auto state = std::make_unique<desktop::app::AppState>(desktop::app::StartOptions{
      .file = {}, .config_dir = std::filesystem::path("/nonexistent/elvarin-bench"), .self_test = false});
  state->editor().set_text(fixture().text);
  return state;
}

void take_in(desktop::app::AppState& state, std::vector<core::Diagnostic> found) {
  state.checking().on_analysis({.diagnostics = std::move(found), .generation = state.generation(), .elapsed = {}});
}

void BM_StateTakesInTenThousandFindings(benchmark::State& state) {
  auto app = state_with_text();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<core::Diagnostic> copy = fixture().found;
    state.ResumeTiming();
    take_in(*app, std::move(copy));
    benchmark::DoNotOptimize(app->editor().underlines().data());
  }
  state.counters["underlines"] = static_cast<double>(app->editor().underlines().size());
}
BENCHMARK(BM_StateTakesInTenThousandFindings)->Unit(benchmark::kMillisecond);

// A letter typed in the middle of a word without a finding, then Backspace: two keystrokes
// that leave every finding in place.
void BM_KeystrokeAmongTenThousandFindings(benchmark::State& state) {
  auto app = state_with_text();
  take_in(*app, fixture().found);
  // Inside the word after a finding in the middle (findings sit on every fifth word).
  const std::size_t at =
      app->corrections().findings().entries()[app->corrections().findings().entries().size() / 2].diag.end + 2;
  app->editor().set_selection(at, at);
  const std::size_t before = app->corrections().findings().entries().size();
  for (auto _ : state) {
    app->surface().on_key({QStringLiteral("x"), 0, {}});
    app->surface().on_key({QString(), Qt::Key_Backspace, {}});
  }
  state.counters["findings"] = static_cast<double>(app->corrections().findings().entries().size());
  if (app->corrections().findings().entries().size() != before) state.SkipWithError("des constats ont disparu");
}
BENCHMARK(BM_KeystrokeAmongTenThousandFindings)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  desktop::use_headless_platform();
  QGuiApplication app(argc, argv);  // the list model is a QObject; the editor lays out text
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
