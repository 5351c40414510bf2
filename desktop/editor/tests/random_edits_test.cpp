// Randomised edit sequences: after every step the line starts equal those of a fresh scan,
// the underlines stay sorted and inside the text and equal what the application gets by
// moving its own copy with the change reports; undoing everything restores the first text
// and selection; the image redrawn row by row equals a full drawing.
#include "desktop/editor/editor.h"

#include <gtest/gtest.h>

#include <random>

namespace elvarin::desktop::editor {
namespace {

const char* const kPieces[] = {"a", "é", " ", "\n", "mot", "l’été", "e\u0301", "🇫🇷", ", ", "\u05e9\u05dc\u05d5\u05dd",
                               "fi"};

void check_invariants(const Editor& ed, const std::vector<Underline>& mirror) {
  ASSERT_EQ(ed.lines().starts(), LineIndex(ed.text()).starts());
  const auto& u = ed.underlines();
  for (std::size_t i = 0; i < u.size(); ++i) {
    ASSERT_LT(u[i].start, u[i].end);
    ASSERT_LE(u[i].end, ed.text().size());
    if (i > 0) {
      ASSERT_LE(std::pair(u[i - 1].start, u[i - 1].end), std::pair(u[i].start, u[i].end));
    }
  }
  ASSERT_EQ(u, mirror);
}

TEST(RandomEdits, UndoRestoresAndInvariantsHold) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    std::mt19937 rng(seed);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    Editor ed;
    ed.set_viewport(300, 200, seed % 2 ? 1.0f : 2.0f);
    const std::string first = "Le chat dort.\nIl fait beau aujourd’hui, très beau.\n\nFin";
    ed.set_text(first);
    ed.set_selection(5, 9);
    // The selection before the oldest edit still in the history: undoing everything restores it.
    Selection first_sel{ed.anchor(), ed.caret()};
    std::vector<Underline> marks{{0, 2, Stroke::Spelling, 1},
                                 {3, 7, Stroke::Grammar, 2},
                                 {14, 16, Stroke::Style, 3},
                                 {22, 26, Stroke::Typography, 4},
                                 {40, 48, Stroke::Regional, 5}};
    ed.set_underlines(marks);
    std::vector<Underline> mirror = ed.underlines();
    Clock::time_point now{};
    for (int step = 0; step < 150; ++step) {
      now += std::chrono::milliseconds(pick(3) == 0 ? 2500 : 50);
      const std::size_t at = pick(ed.text().size() + 1);
      const bool history_empty = !ed.undo_stack().can_undo();
      const Selection before{ed.anchor(), ed.caret()};
      switch (pick(8)) {
        case 0:
        case 1: ed.insert_typed(kPieces[pick(std::size(kPieces))], now); break;
        case 2: ed.delete_backward(pick(4) == 0, now); break;
        case 3: ed.delete_forward(pick(4) == 0, now); break;
        case 4: ed.set_selection(at, pick(ed.text().size() + 1)); break;
        case 5: ed.paste("un\r\ndeux "); break;
        case 6: ed.move_cursor(static_cast<Motion>(pick(12)), pick(2) == 0); break;
        case 7:
          if (pick(3) == 0) {
            ed.replace_all("a", "à", true);
          } else {
            ed.undo();
          }
          break;
      }
      if (history_empty && ed.undo_stack().can_undo()) first_sel = before;
      for (const TextChange& c : ed.take_changes()) underline::shift_all(mirror, c.start, c.old_end, c.inserted);
      check_invariants(ed, mirror);
      if (::testing::Test::HasFatalFailure()) return;
      if (step % 25 == 0) {
        ed.render();
        const QImage partial = ed.render().copy();
        ed.invalidate_image();
        ASSERT_EQ(ed.render(), partial) << "seed " << seed << " step " << step;
      }
    }
    int undone = 0;
    while (ed.undo()) ++undone;
    EXPECT_EQ(ed.text(), first) << "seed " << seed;
    if (undone > 0) {
      EXPECT_EQ((Selection{ed.anchor(), ed.caret()}), first_sel) << "seed " << seed;
    }
    EXPECT_EQ(ed.lines().starts(), LineIndex(first).starts());
  }
}

}  // namespace
}  // namespace elvarin::desktop::editor
