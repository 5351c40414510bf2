// Start-up and analysis latencies of the desktop program with the real engine, headless:
// start to first frame, engine ready after start, resident memory with the engine loaded,
// and, beyond the 400 ms debounce, the time from the last keystroke's analysis request to
// the findings in the window, for a one-page document, a 300,000-word one and one line of
// 40 KiB (typed at its end; the engine gets it in parts); and the analysis of one paragraph
// as long as the real-time bound, the longest a cancel waits.
// Usage: bench_desktop_latency CORPUS_FILE [RUNS]   (e.g. corpus/technique-fr.txt 5)
#include "desktop/bench/arguments.h"
#include "desktop/bench/headless_app.h"
#include "desktop/bench/timing.h"
#include "desktop/app/app_state.h"
#include "desktop/app/app_window.h"
#include "desktop/bench/resident_memory.h"

#include <QElapsedTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

Q_IMPORT_QML_PLUGIN(Elvarin_UiPlugin)

namespace {

using elvarin::desktop::bench::Clock;
using elvarin::desktop::bench::ms_since;
namespace app = elvarin::desktop::app;

using elvarin::desktop::bench::resident_mib;

bool turn_until(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > 120'000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  return true;
}

// The first `words` words of the corpus, repeated as needed, its lines kept.
std::string document_of(const std::string& corpus, std::size_t words) {
  std::string out;
  std::size_t count = 0;
  while (count < words) {
    std::istringstream lines(corpus);
    std::string line;
    while (count < words && std::getline(lines, line)) {
      std::istringstream in(line);
      std::string word;
      bool first = true;
      while (count < words && in >> word) {
        if (!first) out += ' ';
        out += word;
        first = false;
        ++count;
      }
      out += '\n';
    }
  }
  return out;
}

// Median time from the debounce's end to the findings of the edited text in the window.
double keystroke_ms(app::AppCell& cell, const std::string& text, int runs) {
  app::AppState& state = cell.state();
  state.edit(text);
  state.checking().fire_debounce();
  turn_until([&] { return state.checking().analyzed_generation() == state.generation(); });
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    // One more letter in the middle paragraph: the other paragraphs come from the cache.
    const std::string& text_now = state.text();
    const std::size_t found = text_now.find('\n', text_now.size() / 2);
    const std::size_t middle = found == std::string::npos ? text_now.size() : found;
    std::string edited;
    edited.append(text_now, 0, middle);
    edited += 'x';
    edited.append(text_now, middle, std::string::npos);
    state.edit(std::move(edited));
    const auto start = Clock::now();
    state.checking().fire_debounce();
    turn_until([&] { return state.checking().analyzed_generation() == state.generation(); });
    times.push_back(ms_since(start));
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const auto start = Clock::now();
  if (argc < 2) {
    std::fprintf(stderr, "usage : bench_desktop_latency CORPUS_FILE [RUNS]\n");
    return 2;
  }
  const int runs = std::max(1, elvarin::desktop::bench::int_argument(argc, argv, 2, 5));
  int qt_argc = 1;
  const elvarin::desktop::bench::HeadlessApp app(qt_argc, argv);

  auto cell = app::AppState::create({});
  auto window = app::AppWindow::create();
  if (!window) return 1;
  app::connect_window(cell, **window);
  bool framed = false;
  QObject::connect(&(*window)->window(), &QQuickWindow::frameSwapped, [&] { framed = true; });
  (*window)->window().show();
  // Each time is taken on the first event-loop turn that sees it.
  double first_frame = -1;
  double engine_ready = -1;
  turn_until([&] {
    if (first_frame < 0 && framed) first_frame = ms_since(start);
    if (engine_ready < 0 && (cell->state().checking().engine_ready() || cell->state().checking().engine_error()))
      engine_ready = ms_since(start);
    return first_frame >= 0 && engine_ready >= 0;
  });
  if (cell->state().checking().engine_error()) {
    std::fprintf(stderr, "%s\n", cell->state().checking().engine_error()->c_str());
    return 1;
  }
  const double resident = resident_mib();
  if (const auto* engine = cell->state().checking().engine())
    std::printf("base lexicale : %s\n", engine->dictionary_status().c_str());

  std::ifstream file(argv[1]);
  std::stringstream corpus;
  corpus << file.rdbuf();
  const double page = keystroke_ms(*cell, document_of(corpus.str(), 500), runs);
  const double large = keystroke_ms(*cell, document_of(corpus.str(), 300'000), runs);
  std::string line = document_of(corpus.str(), 20'000);
  std::replace(line.begin(), line.end(), '\n', ' ');
  const std::string long_line = line.substr(0, line.rfind(' ', 40 * 1024));

  // The longest wait for a cancellation: one piece of a line longer than the real-time bound
  // (before the engine's cache holds it).
  line.resize(line.rfind(' ', elvarin::desktop::analysis::kMaxRealtimeParagraph));
  elvarin::core::AnalysisOptions options;
  const auto paragraph_start = Clock::now();
  cell->state().checking().engine()->analyze_text(line, options);
  const double paragraph = ms_since(paragraph_start);
  const double one_line = keystroke_ms(*cell, long_line, runs);

  std::printf("première image          %8.1f ms\n", first_frame);
  std::printf("moteur prêt             %8.1f ms\n", engine_ready);
  std::printf("mémoire résidente       %8.1f Mio (moteur chargé)\n", resident);
  std::printf("frappe → résultats, page           %8.1f ms (médiane de %d)\n", page, runs);
  std::printf("frappe → résultats, 300 000 mots   %8.1f ms (médiane de %d)\n", large, runs);
  std::printf("frappe → résultats, une ligne de 40 Kio %8.1f ms (médiane de %d)\n", one_line, runs);
  std::printf("un paragraphe de 32 Kio (attente d'une annulation au plus) %8.1f ms\n", paragraph);
  return 0;
}
