// Find and replace through the application state and its window, headless: replace-all of
// 10,000 occurrences in a 1 MB document holding 10,000 findings (the text, the findings,
// the underlines, the undo group, the recount and the image) and its undo, and the find bar's count
// updated for each letter typed in the find field over a 64 MiB document, then for a key
// typed in the text while the bar is shown.
// Usage: bench_find_speed CORPUS_FILE [RUNS]   (e.g. corpus/technique-fr.txt 5)
#include "desktop/bench/arguments.h"
#include "desktop/bench/headless_app.h"
#include "desktop/bench/timing.h"
#include "desktop/app/app_state.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

namespace {

using elvarin::desktop::bench::Clock;
using elvarin::desktop::bench::median;
using elvarin::desktop::bench::ms_since;
namespace app = elvarin::desktop::app;

std::string document(const std::string& corpus, std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += corpus;
  text.resize(text.rfind('\n', bytes));
  return text;
}

// The document with " Zorglub" after `count` spaces spread evenly through it.
std::string with_marks(const std::string& text, std::size_t count) {
  std::string out;
  const std::size_t step = text.size() / count;
  std::size_t from = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t space = text.find(' ', std::max(from, i * step));
    out.append(text, from, space - from);
    out += " Zorglub";
    from = space;
  }
  out.append(text, from);
  return out;
}

// A finding on every tenth word that is not a mark.
std::vector<elvarin::core::Diagnostic> findings_of(const std::string& text, std::size_t count) {
  std::vector<elvarin::core::Diagnostic> out;
  std::size_t word = 0;
  for (std::size_t at = text.find(' '); at != std::string::npos && out.size() < count; at = text.find(' ', at + 1)) {
    const std::size_t end = text.find_first_of(" \n", at + 1);
    if (end == std::string::npos || end == at + 1 || text.compare(at + 1, 7, "Zorglub") == 0 || ++word % 10) continue;
    elvarin::core::Diagnostic d;
    d.start = at + 1;
    d.end = end;
    d.text = text.substr(at + 1, end - at - 1);
    d.rule_id = "banc";
    d.message = "Banc d'essai.";
    d.suggestions = {"essai"};
    out.push_back(d);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage : bench_find_speed CORPUS_FILE [RUNS]\n");
    return 2;
  }
  const int runs = std::max(1, elvarin::desktop::bench::int_argument(argc, argv, 2, 5));
  int qt_argc = 1;
  const elvarin::desktop::bench::HeadlessApp app(qt_argc, argv);
  char folder[] = "/tmp/elvarin-banc-XXXXXX";
  if (mkdtemp(folder) == nullptr) return 1;
  app::StartOptions options;
  options.config_dir = folder;
  options.self_test = true;
  // No engine: nothing is analysed behind the measures, and no dialog comes.
  auto cell = app::AppState::create(options, [] {
    std::promise<void>().get_future().wait();
    return app::LoadResult(std::unexpected(std::string()));
  });
  auto window = app::AppWindow::create();
  if (!window) return 1;
  app::AppWindow& w = **window;
  app::connect_window(cell, w);
  w.window().resize(1180, 760);
  w.window().show();
  while (w.editor_width() < 100) QCoreApplication::processEvents();
  app::AppState& state = cell->state();

  std::ifstream file(argv[1]);
  std::stringstream corpus;
  corpus << file.rdbuf();

  // Replace-all: 10,000 occurrences among 10,000 findings; undone between runs.
  const std::string marked = with_marks(document(corpus.str(), 1'000'000), 10'000);
  cell->run_with([&](app::AppState& s) {
    s.editor().set_text(marked);
    s.checking().on_analysis({findings_of(marked, 10'000), s.editor().revision(), {}});
  });
  w.set_find_text("zorglub");
  w.set_replace_text("Zorg");
  emit w.show_find(true);
  std::vector<double> replace;
  std::vector<double> undo;
  for (int run = 0; run < runs; ++run) {
    auto start = Clock::now();
    emit w.replace_all();
    replace.push_back(ms_since(start));
    start = Clock::now();
    emit w.edit_undo();
    undo.push_back(ms_since(start));
  }
  std::printf("document %zu octets, %zu constats\n", marked.size(), state.corrections().findings().entries().size());
  std::printf("tout remplacer, 10 000 occurrences : médiane %.1f ms (%s)\n", median(replace),
              w.status_message().toStdString().c_str());
  std::printf("l'annuler : médiane %.1f ms\n", median(undo));

  // The count while typing in the find field over 64 MiB, then a key typed in the text.
  emit w.close_find();
  const std::string huge = document(corpus.str(), 64u << 20);
  cell->run_with([&](app::AppState& s) { s.editor().set_text(huge); });
  const std::string typed = "remplacement";
  std::vector<std::vector<double>> letters(typed.size());
  std::vector<double> edits;
  for (int run = 0; run < runs; ++run) {
    w.set_find_text("");
    emit w.show_find(false);
    for (std::size_t n = 1; n <= typed.size(); ++n) {
      const QString prefix = QString::fromStdString(typed.substr(0, n));
      const auto start = Clock::now();
      w.set_find_text(prefix);
      w.invoke_find_edited(prefix);
      letters[n - 1].push_back(ms_since(start));
    }
    const auto start = Clock::now();
    w.editor_key(QStringLiteral("x"), Qt::Key_X, 0);
    edits.push_back(ms_since(start));
    emit w.edit_undo();
    emit w.close_find();
  }
  std::printf("document %zu octets\n", huge.size());
  for (std::size_t n = 0; n < typed.size(); ++n)
    std::printf("« %s » : médiane %.1f ms\n", typed.substr(0, n + 1).c_str(), median(letters[n]));
  std::printf("une touche dans le texte, barre ouverte : médiane %.1f ms (%s)\n", median(edits),
              w.find_status().toStdString().c_str());
  return 0;
}
