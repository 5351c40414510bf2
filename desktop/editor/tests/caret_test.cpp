// Caret positions and hit tests over real shaping: soft wraps with their affinity, a line
// mixing French and Hebrew, a ligature, at scale 1, 1.5 and 2.
#include "desktop/editor/editor.h"

#include <gtest/gtest.h>

#include <QTextLayout>

#include <cmath>

namespace elvarin::desktop::editor {
namespace {

const std::string kLong =
    "Les fournisseurs devront remettre leurs soumissions au plus tard vendredi prochain, "
    "avant midi, au bureau de la direction générale.";

class AtScale : public ::testing::TestWithParam<float> {};

TEST_P(AtScale, SoftWrapAffinityPicksTheRow) {
  const float scale = GetParam();
  Editor ed;
  ed.set_viewport(260, 400, scale);
  ed.set_text(kLong);
  ASSERT_GT(ed.layout().row_count(0), 2u);
  const auto [a, b] = ed.layout().row_range(0, 0);
  EXPECT_EQ(a, 0u);
  EXPECT_EQ(kLong[b - 1], ' ');  // the break space belongs to the earlier row
  const float lh = ed.metrics().line_height();
  EXPECT_EQ(lh, std::round(16.0f * scale * 1.5f));
  const CaretPos next = ed.caret_doc_pos(b, false);
  EXPECT_EQ(next.row, 1u);
  EXPECT_EQ(next.y, lh);
  EXPECT_NEAR(next.x, 0.0f, 0.01f);
  const CaretPos end_of_row = ed.caret_doc_pos(b, true);
  EXPECT_EQ(end_of_row.row, 0u);
  EXPECT_EQ(end_of_row.y, 0.0f);
  EXPECT_GT(end_of_row.x, ed.layout().row_width(0, 0) - 1);
  // A click right of the first row lands at its end and keeps the caret there.
  const float pad = ed.metrics().pad();
  const auto [q, affinity] = ed.hit(255, (pad + lh / 2) / scale);
  EXPECT_EQ(q, b);
  EXPECT_TRUE(affinity);
  ed.mouse_down(255, (pad + lh / 2) / scale, false);
  EXPECT_EQ(ed.caret(), b);
  EXPECT_EQ(ed.caret_doc_pos(ed.caret(), ed.caret_affinity()).row, 0u);
  // The line-end motion from the row's start stops at the row's end, on this row.
  ed.set_selection(0, 0);
  ed.move_cursor(Motion::LineEnd, false);
  EXPECT_EQ(ed.caret(), b);
  EXPECT_TRUE(ed.caret_affinity());
  EXPECT_EQ(ed.caret_doc_pos(ed.caret(), ed.caret_affinity()).row, 0u);
}

TEST_P(AtScale, PositionsGrowWithTheScale) {
  const float scale = GetParam();
  Editor one;
  one.set_text("Bonjour tout le monde");
  Editor scaled;
  scaled.set_viewport(800, 600, scale);
  scaled.set_text("Bonjour tout le monde");
  for (std::size_t pos : {1u, 7u, 12u, 21u}) {
    const float x1 = one.caret_doc_pos(pos, false).x;
    EXPECT_NEAR(scaled.caret_doc_pos(pos, false).x, x1 * scale, 0.06f * x1 * scale + 1.5f) << pos;
  }
  // Hit testing inverts the caret position: the left half of a letter gives the offset
  // before it, the right half the offset after it.
  const float pad = scaled.metrics().pad();
  const float x7 = scaled.caret_doc_pos(7, false).x;
  const float x8 = scaled.caret_doc_pos(8, false).x;
  const float y = (pad + 2) / scale;
  EXPECT_EQ(scaled.hit((pad + x7 + (x8 - x7) * 0.3f) / scale, y).first, 7u);
  EXPECT_EQ(scaled.hit((pad + x7 + (x8 - x7) * 0.7f) / scale, y).first, 8u);
}

INSTANTIATE_TEST_SUITE_P(Scales, AtScale, ::testing::Values(1.0f, 1.5f, 2.0f));

TEST(Caret, BidiLineRunsRightToLeftInsideTheHebrewWord) {
  Editor ed;
  const std::string text = "Il a écrit \u05e9\u05dc\u05d5\u05dd hier";
  ed.set_text(text);
  const std::size_t he = text.find("\u05e9");
  // Inside the Hebrew word, later offsets stand further left.
  const float x1 = ed.caret_doc_pos(he + 2, false).x;
  const float x2 = ed.caret_doc_pos(he + 4, false).x;
  const float x3 = ed.caret_doc_pos(he + 6, false).x;
  EXPECT_GT(x1, x2);
  EXPECT_GT(x2, x3);
  // The French text after it stands right of the whole Hebrew run.
  EXPECT_GT(ed.caret_doc_pos(text.size(), false).x, x1);
  // Hitting the caret's x gives the offset back.
  const float pad = ed.metrics().pad();
  EXPECT_EQ(ed.hit(pad + x2, pad + 4).first, he + 4);
}

TEST(Caret, InsideALigatureTheWidthIsShared) {
  Editor ed;
  ed.set_text("fi");
  // Noto Sans draws "fi" as one glyph; the caret between its letters stands inside it.
  QTextLayout probe(QStringLiteral("fi"), QFont(QStringLiteral("Noto Sans"), 16));
  probe.beginLayout();
  probe.createLine();
  probe.endLayout();
  const auto runs = probe.glyphRuns();
  ASSERT_EQ(runs.size(), 1);
  if (runs.front().glyphIndexes().size() != 1) GTEST_SKIP() << "this Noto Sans has no fi ligature";
  const float x0 = ed.caret_doc_pos(0, false).x;
  const float x1 = ed.caret_doc_pos(1, false).x;
  const float x2 = ed.caret_doc_pos(2, false).x;
  EXPECT_GT(x1, x0);
  EXPECT_LT(x1, x2);
  EXPECT_NEAR(x1 - x0, (x2 - x0) / 2, 1.0f);
  const float pad = ed.metrics().pad();
  EXPECT_EQ(ed.hit(pad + x1 - 0.5f, pad + 4).first, 1u);
}

TEST(Caret, VerticalMotionsKeepTheColumn) {
  Editor ed;
  ed.set_text("une ligne assez longue\ncourt\nune autre ligne longue");
  ed.set_selection(20, 20);
  ed.move_cursor(Motion::Down, false);
  EXPECT_EQ(ed.caret(), 28u);  // end of "court"
  ed.move_cursor(Motion::Down, false);
  EXPECT_NEAR(static_cast<double>(ed.caret()), 29 + 20, 1.0);
  ed.move_cursor(Motion::Down, false);
  EXPECT_EQ(ed.caret(), ed.text().size());
  ed.move_cursor(Motion::DocStart, false);
  ed.move_cursor(Motion::Up, false);
  EXPECT_EQ(ed.caret(), 0u);
}

TEST(Pointer, ClicksCountUpToThreeThenStartAgain) {
  using namespace std::chrono_literals;
  Editor ed;
  ed.set_text("Une phrase, puis une autre.\nLa suite.");
  const float pad = ed.metrics().pad();
  const float x = pad + ed.caret_doc_pos(6, false).x;  // inside "phrase"
  const float y = pad + 4;
  const Clock::time_point t0{};
  // Quick clicks (under 0.5 s, under 5 logical pixels apart) count 1, 2, 3, then 1 again.
  struct Click {
    Clock::duration at;
    float dy;
    int count;
    Range selected;
  };
  const Click clicks[] = {
      {0ms, 0, 1, {6, 6}},   {200ms, 1, 2, {4, 10}}, {400ms, 0, 3, {0, 28}},
      {600ms, 0, 1, {6, 6}}, {1200ms, 0, 1, {6, 6}}, {1300ms, 6, 1, {6, 6}},
  };
  for (const Click& c : clicks) {
    EXPECT_EQ(ed.mouse_down(x, y + c.dy, false, t0 + c.at), c.count) << c.at.count();
    EXPECT_EQ(ed.selection_range(), c.selected) << c.at.count();
    ed.mouse_up();
  }
}

TEST(Pointer, WordDragGrowsByWholeWordsBothWays) {
  Editor ed;
  ed.set_text("un deux trois quatre");
  const float pad = ed.metrics().pad();
  auto at = [&](std::size_t pos) { return pad + ed.caret_doc_pos(pos, false).x + 1; };
  const float y = pad + 4;
  ed.mouse_down(at(4), y, false, Clock::time_point{});
  ed.mouse_down(at(4), y, false, Clock::time_point{} + std::chrono::milliseconds(100));
  EXPECT_EQ(ed.selection_range(), (Range{3, 7}));
  ed.mouse_drag(at(15), y);
  EXPECT_EQ(ed.anchor(), 3u);
  EXPECT_EQ(ed.caret(), 20u);
  ed.mouse_drag(at(1), y);
  EXPECT_EQ(ed.anchor(), 7u);
  EXPECT_EQ(ed.caret(), 0u);
  ed.mouse_drag(at(5), y);  // back inside the first word: never less than it
  EXPECT_EQ(ed.selection_range(), (Range{3, 7}));
}

TEST(Motions, PageDownMovesAPageOfRows) {
  Editor ed;
  ed.set_viewport(800, 600, 1);
  std::string text;
  for (int i = 0; i < 100; ++i) text += "ligne\n";
  ed.set_text(text);
  // 600 px at 24 px a row: 25 rows, less one kept for context.
  ed.move_cursor(Motion::PageDown, false);
  EXPECT_EQ(ed.lines().line_of(ed.caret()), 24u);
  EXPECT_EQ(ed.scroll_y(), 24 * 24.0f);
  ed.move_cursor(Motion::PageUp, true);
  EXPECT_EQ(ed.caret(), 0u);
  EXPECT_EQ(ed.anchor(), 24u * 6);
}

}  // namespace
}  // namespace elvarin::desktop::editor
