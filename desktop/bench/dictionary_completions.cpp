// Completions of the Dictionary window, keystroke by keystroke, with the real engine and a
// lexical database, headless: the time from the search field's edit to the new completions
// in the window's list (query on the UI's own connection, list replaced, event loop turned),
// and the same followed by one rendered frame of the window.
// Usage: bench_dictionary_completions [DATABASE.sqlite]   (none: the reader's test fixture)
#include "desktop/bench/headless_app.h"
#include "desktop/bench/timing.h"
#include "desktop/app/app_state.h"
#include "desktop/tests/fake_analysis.h"
#include "dictionary/tests/fixture.h"

#include <QElapsedTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(Elvarin_UiPlugin)

namespace {

using elvarin::desktop::bench::Clock;
using elvarin::desktop::bench::ms_since;
namespace app = elvarin::desktop::app;

// The texts of the field as each word is typed letter by letter, then erased.
std::vector<std::string> keystrokes() {
  const char* words[] = {"maison",
                         "chanter",
                         "anticonstitutionnellement",
                         "éléphant",
                         "pomme de terre",
                         "aujourd’hui",
                         "cheval",
                         "bonjour",
                         "travailler",
                         "heureux",
                         "été",
                         "zèbre"};
  std::vector<std::string> out;
  for (const std::string word : words) {
    std::vector<std::size_t> ends;  // byte ends of the characters
    for (std::size_t i = 1; i <= word.size(); ++i)
      if (i == word.size() || (static_cast<unsigned char>(word[i]) & 0xC0) != 0x80) ends.push_back(i);
    for (std::size_t end : ends) out.push_back(word.substr(0, end));
    for (std::size_t k = ends.size(); k-- > 1;) out.push_back(word.substr(0, ends[k - 1]));
    out.push_back("");
  }
  return out;
}

void report(const char* what, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  const auto at = [&](double q) { return times[static_cast<std::size_t>(q * static_cast<double>(times.size() - 1))]; };
  std::printf("%-32s median %.3f ms   p95 %.3f ms   max %.3f ms   (%zu keystrokes)\n", what, at(0.5), at(0.95),
              times.back(), times.size());
}

}  // namespace

int main(int argc, char** argv) {
  int qt_argc = 1;
  const elvarin::desktop::bench::HeadlessApp app(qt_argc, argv);

  elvarin::dictionary::testing::TempDir folder;
  const std::filesystem::path database =
      argc > 1 ? std::filesystem::path(argv[1]) : elvarin::dictionary::testing::write_fixture(folder);
  elvarin::core::EngineHooks hooks;
  hooks.data_places = elvarin::core::DataPlaces{};
  auto engine = elvarin::core::Engine::create(elvarin::core::EngineConfig{database, std::nullopt}, hooks);
  if (!engine || (*engine)->dictionary() == nullptr) {
    std::fprintf(stderr, "base lexicale illisible : %s\n", database.c_str());
    return 1;
  }
  app::StartOptions options;
  options.self_test = true;
  options.config_dir = folder.path();
  auto cell = app::AppState::create(
      options, [engine = *engine]() -> app::LoadResult { return engine; },
      [](std::shared_ptr<const elvarin::core::Engine>) -> elvarin::desktop::analysis::AnalyseFn {
        return elvarin::desktop::testing::whole_text(
            [](std::string_view, const elvarin::core::AnalysisOptions&, const std::atomic<bool>&) {
              return std::optional<std::vector<elvarin::core::Diagnostic>>(std::vector<elvarin::core::Diagnostic>{});
            });
      });
  QElapsedTimer clock;
  clock.start();
  while (!cell->state().checking().engine_ready() && clock.elapsed() < 60'000) QCoreApplication::processEvents();
  app::AppState& state = cell->state();
  state.lookups().open_dictionary(std::nullopt, 0);
  app::DictionaryWindow& dict = *state.lookups().dictionary_window();
  QCoreApplication::processEvents();
  dict.window().grabWindow();

  std::vector<double> model, framed, query;
  std::vector<std::pair<double, std::string>> slowest;
  std::size_t shown = 0;
  for (int pass = 0; pass < 3; ++pass) {
    for (const std::string& text : keystrokes()) {
      const QString typed = QString::fromStdString(text);
      const auto asked = Clock::now();
      state.lookups().ui_dictionary()->search(text, 60);  // the query alone (the page cache is warm after it)
      query.push_back(ms_since(asked));
      const auto start = Clock::now();
      dict.set_query(typed);  // what the field does on an edit
      emit dict.query_edited(typed);
      QCoreApplication::processEvents();
      model.push_back(ms_since(start));
      slowest.emplace_back(model.back(), text + " (" + std::to_string(pass + 1) + ")");
      dict.window().grabWindow();
      framed.push_back(ms_since(start));
      shown += static_cast<std::size_t>(dict.completions().size());
    }
  }
  std::printf("base : %s\n", database.c_str());
  report("the database query alone", query);
  report("completions in the list", model);
  report("completions and one frame", framed);
  std::printf("completions shown in all: %zu\n", shown);
  std::sort(slowest.begin(), slowest.end(), std::greater<>());
  std::printf("slowest keystrokes:");
  for (std::size_t i = 0; i < 5 && i < slowest.size(); ++i)
    std::printf(" « %s » %.1f ms", slowest[i].second.c_str(), slowest[i].first);
  std::printf("\n");
  return 0;
}
