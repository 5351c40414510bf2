// Speed and memory of the editor widget, headless: keystroke to new image on a 1 MB
// document at scale 1 and 2, Backspace at the end of a 1 MB and of a 64 MiB document, open
// (text in memory to the first laid-out frame) for 1 MB and 64 MiB, and the resident memory
// with a 10 MB document after paging through it.
// Usage: bench_editor_speed CORPUS_FILE [KEYSTROKES]   (e.g. corpus/technique-fr.txt 400)
#include "desktop/bench/timing.h"
#include "desktop/bench/resident_memory.h"
#include "desktop/editor/editor.h"

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using elvarin::desktop::bench::Clock;
using elvarin::desktop::bench::ms_since;
namespace editor = elvarin::desktop::editor;

// The corpus repeated up to `bytes` (cut at a line end).
std::string document(const std::string& corpus, std::size_t bytes) {
  std::string text;
  text.reserve(bytes + corpus.size());
  while (text.size() < bytes) text += corpus;
  const std::size_t cut = text.rfind('\n', bytes);
  text.resize(cut == std::string::npos ? bytes : cut);
  return text;
}

struct Spread {
  double median;
  double p99;
  double max;
};

Spread spread(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 99 / 100)], v.back()};
}

// The window's editor surface at 1180 × 760 with the panel shown.
void open(editor::Editor& ed, std::string text, float scale) {
  ed.set_viewport(839, 640, scale);
  ed.set_text(std::move(text));
}

void keystrokes(const std::string& text, float scale, int count, const char* what) {
  editor::Editor ed;
  open(ed, text, scale);
  // In the middle of the document, in the middle of the first paragraph of at least 800
  // bytes from there (a long paragraph of the corpus: every keystroke shapes it again).
  const editor::LineIndex& lines = ed.lines();
  std::size_t line = lines.line_of(ed.text().size() / 2);
  auto bytes_of = [&](std::size_t l) { return lines.end(l, ed.text().size()) - lines.start(l); };
  while (line + 1 < lines.count() && bytes_of(line) < 800) ++line;
  const std::size_t line_bytes = bytes_of(line);
  const std::size_t middle = editor::text_util::floor_boundary(ed.text(), lines.start(line) + line_bytes / 2);
  ed.set_selection(middle, middle);
  ed.ensure_cursor_visible();
  // The window keeps the image it shows, so each new image is drawn into a fresh copy.
  QImage shown = ed.render();
  std::vector<double> typed;
  std::size_t slowest_rows = 0;
  double slowest = 0;
  for (int i = 0; i < count; ++i) {
    const auto start = Clock::now();
    if (i % 8 == 7) {
      ed.delete_backward(false);
    } else {
      ed.insert_typed(i % 8 == 3 ? " " : "e");
    }
    ed.take_changes();
    shown = ed.render();
    typed.push_back(ms_since(start));
    if (typed.back() > slowest) {
      slowest = typed.back();
      slowest_rows = ed.rows_drawn();
    }
  }
  const Spread s = spread(typed);
  std::printf(
      "keystroke to image, %s, scale %g (paragraph of %zu bytes): median %.3f ms, p99 %.3f ms, max %.3f ms "
      "(%zu rows drawn last, %zu by the slowest)\n",
      what, static_cast<double>(scale), line_bytes, s.median, s.p99, s.max, ed.rows_drawn(), slowest_rows);
}

void backspace_at_end(const std::string& text, int count) {
  editor::Editor ed;
  open(ed, text, 1);
  ed.move_cursor(editor::Motion::DocEnd, false);
  QImage shown = ed.render();
  std::vector<double> edit;
  std::vector<double> with_image;
  for (int i = 0; i < count; ++i) {
    const auto start = Clock::now();
    ed.delete_backward(false);
    ed.take_changes();
    edit.push_back(ms_since(start));
    shown = ed.render();
    with_image.push_back(ms_since(start));
  }
  const Spread e = spread(edit);
  const Spread w = spread(with_image);
  std::printf(
      "Backspace at the end, %.1f MB: edit median %.3f ms, p99 %.3f ms; with the image median %.3f ms, p99 %.3f ms\n",
      static_cast<double>(text.size()) / 1e6, e.median, e.p99, w.median, w.p99);
}

void open_to_frame(const std::string& text) {
  std::vector<double> times;
  for (int i = 0; i < 5; ++i) {
    editor::Editor ed;
    std::string copy = text;
    const auto start = Clock::now();
    open(ed, std::move(copy), 1);
    ed.render();
    times.push_back(ms_since(start));
  }
  std::printf("open to first laid-out frame, %.1f MB: median %.1f ms (of 5)\n", static_cast<double>(text.size()) / 1e6,
              spread(times).median);
}

void memory(const std::string& text) {
  const double before = elvarin::desktop::bench::resident_mib();
  editor::Editor ed;
  open(ed, text, 1);
  ed.render();
  // Page through the first 2,000 pages, then jump to the end.
  for (int i = 0; i < 2000; ++i) {
    ed.move_cursor(editor::Motion::PageDown, false);
    ed.render();
  }
  ed.move_cursor(editor::Motion::DocEnd, false);
  ed.render();
  std::printf("resident memory, %.1f MB document: %.1f MiB in all (%.1f MiB before it), %zu lines shaped\n",
              static_cast<double>(text.size()) / 1e6, elvarin::desktop::bench::resident_mib(), before,
              ed.layout().shaped_count());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s CORPUS_FILE [KEYSTROKES]\n", argv[0]);
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string corpus = buffer.str();
  if (corpus.empty()) {
    std::fprintf(stderr, "%s: empty or missing corpus\n", argv[1]);
    return 2;
  }
  const int count = argc > 2 ? std::atoi(argv[2]) : 400;
  const std::string one_mb = document(corpus, 1'000'000);
  memory(document(corpus, 10'000'000));
  keystrokes(one_mb, 1, count, "1 MB");
  keystrokes(one_mb, 2, count, "1 MB");
  // One line of 64 KiB: the corpus with its line feeds made spaces.
  std::string one_line = document(corpus, 64 * 1024);
  std::replace(one_line.begin(), one_line.end(), '\n', ' ');
  keystrokes(one_line, 1, count, "one 64 KiB line");
  backspace_at_end(one_mb, 200);
  const std::string big = document(corpus, 64u << 20);
  backspace_at_end(big, 200);
  open_to_frame(one_mb);
  open_to_frame(big);
  return 0;
}
