// Exact pixels: rectangles with fractional edges, the five strokes at units 1 and 2, and the
// editor's image (selection fill, strokes under a word, glyphs against Qt's own drawing).
#include "desktop/editor/canvas.h"
#include "desktop/editor/editor.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTextLayout>

#include <random>
#include <string>

namespace elvarin::desktop::editor {
namespace {

// Tests draw black on white so that ink() can read coverage straight from one colour channel.
constexpr Rgba kBlack = rgb(0x000000);

// Each pixel is four bytes in the order red, green, blue, alpha, which is why ink() reads byte 4 *
// x and the alpha check below reads 4 * x + 3.
QImage white(int w, int h) {
  QImage image(w, h, QImage::Format_RGBA8888);
  image.fill(Qt::white);
  return image;
}

// Ink of a pixel drawn black on white: 0 none, 255 full.
int ink(const QImage& image, int x, int y) { return 255 - image.constScanLine(y)[4 * x]; }

// The rows of the picture as strings, "#" for full ink, "." for none, "+" for partial.
std::vector<std::string> picture(const QImage& image) {
  // One string per row lets a failed comparison print the drawing itself instead of a list of
  // pixel values.
  std::vector<std::string> rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
      const int i = ink(image, x, y);
      row += i == 0 ? '.' : i == 255 ? '#' : '+';
    }
    rows.push_back(row);
  }
  return rows;
}

// The four numbers are edges, not a width and a height. Vertically 0.6 rounds to 1 and 2.4 to 2,
// so row 1 alone is painted. Horizontally the edges stay fractional: column 1 is covered from 1.5,
// columns 2 and 3 fully, and column 4 up to 4.25.
TEST(Canvas, RectangleCoversFractionalColumnsAndRoundsRows) {
  QImage image = white(8, 4);
  Canvas(image).fill_rect(kBlack, 1.5f, 0.6f, 4.25f, 2.4f);
  EXPECT_EQ(ink(image, 1, 1), 255 - 128);  // half covered: 255 × 0.5 + 0.5, truncated
  EXPECT_EQ(ink(image, 2, 1), 255);
  EXPECT_EQ(ink(image, 3, 1), 255);
  // White keeps three quarters: 255 × 0.75 + 0.5 = 191.75, truncated to 191, which leaves 64 of
  // ink.
  EXPECT_EQ(ink(image, 4, 1), 255 - 191);  // a quarter covered
  EXPECT_EQ(picture(image), (std::vector<std::string>{"........", ".+##+...", "........", "........"}));
  // The alpha byte of a fully painted pixel stays opaque.
  EXPECT_EQ(image.constScanLine(1)[4 * 2 + 3], 255);
}

// One expected drawing for a stroke at one unit. The strings use the alphabet of picture(),
// without "+", so these strokes must land on whole pixels.
struct StrokeCase {
  Stroke stroke;
  int unit;
  std::vector<std::string> expected;  // rows 4 to 11 of a 16 × 16 picture, x0 = 2, x1 = 14, y = 5
};

// How the shapes scale with the unit: Grammar is two lines, one row each at rows 5 and 7, then two
// rows each at 5 and 9. Typography goes from one row to three. Style is dashes of 2 on and 2 off,
// then 4 and 4. Regional is 5 on and 3 off, then 10 and 6, and its last dash is cut at x1 = 14,
// which is why the second dash at unit 1 has only 4 columns.
const StrokeCase kStrokes[] = {
    {Stroke::Grammar,
     1,
     {"................", "..############..", "................", "..############..", "................",
      "................", "................", "................"}},
    {Stroke::Grammar,
     2,
     {"................", "..############..", "..############..", "................", "................",
      "..############..", "..############..", "................"}},
    {Stroke::Typography,
     1,
     {"................", "................", "..############..", "................", "................",
      "................", "................", "................"}},
    {Stroke::Typography,
     2,
     {"................", "................", "................", "..############..", "..############..",
      "..############..", "................", "................"}},
    {Stroke::Style,
     1,
     {"................", "................", "..##..##..##....", "..##..##..##....", "................",
      "................", "................", "................"}},
    {Stroke::Style,
     2,
     {"................", "................", "................", "..####....####..", "..####....####..",
      "..####....####..", "..####....####..", "................"}},
    {Stroke::Regional,
     1,
     {"................", "................", "..#####...####..", "................", "................",
      "................", "................", "................"}},
    {Stroke::Regional,
     2,
     {"................", "................", "................", "..##########....", "..##########....",
      "..##########....", "................", "................"}},
};

TEST(Canvas, FourRectangleStrokesAtUnitsOneAndTwo) {
  for (const StrokeCase& c : kStrokes) {
    QImage image = white(16, 16);
    Canvas(image).draw_underline(c.stroke, kBlack, 2, 14, 5, c.unit);
    const auto rows = picture(image);
    std::vector<std::string> middle(rows.begin() + 4, rows.begin() + 12);
    for (auto& row : middle) row.resize(c.expected.front().size());
    EXPECT_EQ(middle, c.expected) << "stroke " << static_cast<int>(c.stroke) << " unit " << c.unit;
    // Nothing may be painted above the y that was passed in; row 4 is already part of the expected
    // strings.
    for (int y = 0; y < 4; ++y) EXPECT_EQ(rows[static_cast<std::size_t>(y)], std::string(16, '.'));
  }
}

// Spelling is the wave, whose edges are antialiased, so the test checks properties of the curve
// (period, vertical extent, ink per column) rather than a fixed picture.
TEST(Canvas, WaveSwingsWithItsPeriodAndThickness) {
  for (int unit : {1, 2}) {
    QImage image = white(40, 24);
    Canvas(image).draw_underline(Stroke::Spelling, kBlack, 2, 32, 8, unit);
    const float a = static_cast<float>(unit);
    // At the left edge the phase is 0: the stroke spans [y + 0.5 A, y + 2 A].
    if (unit == 1) {
      // With y = 8 and A = 1 the span is 8.5 to 10: row 8 is half covered, row 9 is full, and row
      // 10 is untouched because the span ends exactly at its top.
      EXPECT_EQ(ink(image, 2, 8), 255 - 128);
      EXPECT_EQ(ink(image, 2, 9), 255);
      EXPECT_EQ(ink(image, 2, 10), 0);
      EXPECT_EQ(ink(image, 2, 7), 0);
    }
    const int period = 5 * unit;
    int total_first = 0;
    // The loop stops one period early so that x + period is at most 31, the last column of the
    // stroke.
    for (int x = 2; x < 32 - period; ++x) {
      // Summing a whole column measures the vertical thickness wherever the wave happens to be:
      // about 382.5 at unit 1 and 765 at unit 2.
      int column = 0;
      for (int y = 0; y < 24; ++y) {
        EXPECT_EQ(ink(image, x, y), ink(image, x + period, y)) << unit << " " << x << " " << y;
        column += ink(image, x, y);
        // Never outside [y − 0.75 A, y + 3.25 A].
        if (y < static_cast<int>(8 - 0.75f * a) || y > static_cast<int>(8 + 3.25f * a)) {
          // The rows that may hold ink are 7 to 11 at unit 1 (7.25 and 11.25 truncated) and 6 to
          // 14 at unit 2.
          EXPECT_EQ(ink(image, x, y), 0);
        }
      }
      // Each column carries 1.5 A of ink (within the rounding of each pixel).
      EXPECT_NEAR(column, 1.5 * a * 255, 3 * a);
      if (x == 2) total_first = column;
    }
    EXPECT_GT(total_first, 0);
    // Columns 1 and 32 lie just outside the half-open range from 2 to 32, so the ends of the wave
    // must not bleed sideways.
    EXPECT_EQ(ink(image, 1, 9), 0);
    EXPECT_EQ(ink(image, 32, 9), 0);
  }
}

// Each test gets a fresh editor at scale 1, where document units and image pixels coincide; tests
// that need another size or text set it again.
class EditorImage : public ::testing::Test {
 protected:
  void SetUp() override {
    ed.set_viewport(200, 60, 1);
    ed.set_text("mot vu");
  }
  Editor ed;
};

TEST_F(EditorImage, EachStrokeDrawsOnlyUnderItsWord) {
  // The copy keeps these pixels apart from the editor's own image, which later render() calls draw
  // into.
  const QImage plain = ed.render().copy();
  const Metrics& m = ed.metrics();
  const float pad = m.pad();
  const auto [ascent, descent] = ed.layout().row_ascent_descent(0, 0);
  // The text is centred in the line height, then the ascent leads down from its top to the
  // baseline.
  const float baseline = pad + (m.line_height() - (ascent + descent)) / 2 + ascent;
  // The stroke sits 0.45 of the descent under the baseline, but at least 2 px: a descent of 4
  // would give 1.8, so 2 is used.
  const float yu = baseline + std::max(0.45f * descent, 2.0f);
  const float left = pad + ed.caret_doc_pos(0, false).x;
  const float right = pad + ed.caret_doc_pos(3, false).x;
  for (int s = 0; s < kStrokeCount; ++s) {
    const auto stroke = static_cast<Stroke>(s);
    ed.set_underlines({{0, 3, stroke, 1}});
    const QImage& drawn = ed.render();
    // The stroke is painted on a copy of the picture without underlines and the whole images are
    // compared, so a stray pixel anywhere, or a stroke left from the previous round, fails the
    // test.
    QImage expected = plain.copy();
    Canvas(expected).draw_underline(stroke, ed.colors().stroke(stroke), left, right, yu, 1);
    EXPECT_EQ(drawn, expected) << "stroke " << s;
  }
}

TEST_F(EditorImage, SelectionWithTheLineFeedShowsItsMark) {
  ed.set_text("mot\nvu");
  // Focus is set because the selection has another colour without it.
  ed.set_focused(true);
  const Metrics& m = ed.metrics();
  const int pad = static_cast<int>(m.pad());
  const float end_x = pad + ed.caret_doc_pos(3, false).x;
  const QRgb selection = qRgb(0xff, 0xd7, 0xb0);
  // The mask drops alpha so that the values compare with plain RGB constants.
  auto px = [&](const QImage& image, int x, int y) { return image.pixel(x, y) & 0xffffff; };
  // Byte 3 is the line feed. The range 0 to 3 stops before it and shows no mark; 0 to 4 includes
  // it.
  ed.set_selection(0, 3);
  QImage without = ed.render().copy();
  EXPECT_EQ(px(without, static_cast<int>(end_x) + 2, pad + 1), 0xffffffu);
  ed.set_selection(0, 4);
  const QImage& with = ed.render();
  // The mark is max(0.35 × 16, 2) = 5.6 px wide after the last letter.
  EXPECT_EQ(px(with, static_cast<int>(end_x) + 2, pad + 1), selection & 0xffffff);
  // One pixel past the mark's fractional right edge the background must be back.
  EXPECT_EQ(px(with, static_cast<int>(end_x + 5.6f) + 1, pad + 1), 0xffffffu);
}

// Compares against Qt's text drawing with a tolerance instead of exact equality, since the two may
// antialias glyph edges differently.
TEST_F(EditorImage, GlyphsMatchQtsOwnDrawing) {
  const QImage& image = ed.render();
  // Qt draws the same line on white at the same baseline; glyph pixels may differ slightly.
  QImage reference = white(image.width(), image.height());
  QTextLayout layout(QStringLiteral("mot vu"), QFont(QStringLiteral("Noto Sans")));
  QFont font(QStringLiteral("Noto Sans"));
  font.setPixelSize(16);
  layout.setFont(font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  // The width is far larger than the text, so the one line created holds all of it.
  line.setLineWidth(1000);
  layout.endLayout();
  const Metrics& m = ed.metrics();
  const float pad = m.pad();
  const float top = pad + (m.line_height() - static_cast<float>(line.ascent() + line.descent())) / 2;
  {
    // The inner block ends the painter before the reference pixels are read.
    QPainter p(&reference);
    p.setPen(QColor(0x23, 0x25, 0x2a));
    line.draw(&p, QPointF(pad, top));
  }
  int differing = 0;
  int inked = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int a = qRed(image.pixel(x, y));
      const int b = qRed(reference.pixel(x, y));
      // Ink is counted in the reference alone, so it is a yardstick the editor's output cannot
      // change.
      if (b < 250) ++inked;
      if (std::abs(a - b) > 24) ++differing;
    }
  }
  // Without this lower bound an empty reference would leave nothing to compare.
  EXPECT_GT(inked, 40);
  // At most a twentieth of the inked pixels may be off by more than 24: with 400 inked pixels, 20.
  EXPECT_LE(differing, inked / 20);
}

TEST_F(EditorImage, OnlyTheEditedRowIsDrawnAgain) {
  ed.set_viewport(200, 200, 1);
  ed.set_text("un\ndeux\ntrois\nquatre");
  // This brings the image up to date first, so the later count covers the edit alone.
  ed.render();
  // Byte 6 lies before the "x" of "deux", so the edit stays within the second line.
  ed.set_selection(6, 6);
  ed.insert_typed("x");
  const QImage partial = ed.render().copy();
  EXPECT_EQ(ed.rows_drawn(), 1u);
  // Dropping the image forces a full drawing, the reference that the partial one must equal pixel
  // for pixel.
  ed.invalidate_image();
  EXPECT_EQ(ed.render(), partial);
  EXPECT_GT(ed.rows_drawn(), 4u);
}

TEST_F(EditorImage, FindMatchesHighlightAndSelectionInTheirOrder) {
  ed.set_text("aa bb aa bb aa");
  const Metrics& m = ed.metrics();
  const int pad = static_cast<int>(m.pad());
  const int y = pad + 1;  // above the glyphs
  auto colour_at = [&](std::size_t pos) {
    // Samples halfway across the character at pos, clear of the edges shared with its neighbours.
    const int x = pad + static_cast<int>((ed.caret_doc_pos(pos, false).x + ed.caret_doc_pos(pos + 1, false).x) / 2);
    const QRgb p = ed.render().pixel(x, y);
    return rgb(static_cast<std::uint32_t>(p & 0xffffff));
  };
  const EditorColors light = EditorColors::light();
  ed.set_highlight(Range{3, 5});
  ed.find_next("aa", true, false);  // selects the first match and makes it current
  ed.set_selection(12, 14);         // the selection covers the last match
  ed.set_focused(false);
  // The five words show one layer each. Bytes 12 to 14 are both a match and selected, and the
  // selection wins with or without focus; the match at 0 stays the current one although the
  // selection has moved away.
  EXPECT_EQ(colour_at(0), light.find_current);
  EXPECT_EQ(colour_at(6), light.find_match);
  EXPECT_EQ(colour_at(12), light.selection_unfocused);
  EXPECT_EQ(colour_at(3), light.finding_highlight);
  EXPECT_EQ(colour_at(9), light.background);
  ed.set_focused(true);
  EXPECT_EQ(colour_at(12), light.selection);
  ed.set_theme(EditorColors::dark());
  EXPECT_EQ(colour_at(9), rgb(0x1e1f22));
  EXPECT_EQ(colour_at(6), EditorColors::dark().find_match);
}

TEST_F(EditorImage, InALongLineOnlyTheTouchedPieceIsDrawnAgain) {
  ed.set_viewport(400, 2000, 1);  // about four pieces on screen, no scrolling on typing
  // Words of uneven lengths, as in prose: a letter typed reflows only the rows near it (in a
  // row of equal words it would push a word down every row to the end of the line).
  const char* const kWords[] = {"mot ", "chemins ", "à ", "lumière ", "de ", "toute "};
  // A fixed seed gives the same text in each run.
  std::mt19937 rng(3);
  std::string line;
  while (line.size() < 16 * 1024) line += kWords[rng() % std::size(kWords)];
  ed.set_text(line);
  ed.set_underlines({{4, 7, Stroke::Spelling, 1}, {1500, 1503, Stroke::Grammar, 2}});
  ed.render();
  const Shape& shape = ed.layout().shape(0);
  // With fewer pieces a redraw of one would not be clearly cheaper than a full one.
  ASSERT_GT(shape.pieces.size(), 3u);
  // In the middle of the second piece, which the view shows.
  const std::size_t at = text_util::floor_boundary(line, (shape.pieces[1].start + shape.pieces[1].end) / 2);
  ed.set_selection(at, at);
  ed.insert_typed("x");
  const QImage partial = ed.render().copy();
  // The count has to be read before the full drawing below replaces it.
  const std::size_t drawn = ed.rows_drawn();
  // If typing had scrolled the view, the count would measure the scroll rather than the edit.
  ASSERT_EQ(ed.scroll_y(), 0);
  ed.invalidate_image();
  EXPECT_EQ(ed.render(), partial);
  EXPECT_LT(drawn, ed.rows_drawn() / 2);
}

TEST_F(EditorImage, ScrollingMovesThePixelsAndDrawsOnlyTheNewRows) {
  ed.set_viewport(300, 400, 1);
  std::string text;
  for (int i = 0; i < 300; ++i) text += "ligne " + std::to_string(i) + " avec du texte\n";
  ed.set_text(text);
  ed.set_underlines({{0, 5, Stroke::Spelling, 1}, {120, 125, Stroke::Style, 2}, {700, 704, Stroke::Regional, 3}});
  // The selection runs across several lines, so the moved pixels hold selection colours and
  // underlines as well as glyphs.
  ed.set_selection(100, 260);
  ed.render();
  // Steps go down and up, by a few pixels and by many rows. They add up to −79, so the last one
  // asks to go above the top of the text.
  for (float dy : {37.0f, 240.0f, -61.0f, 5.0f, -300.0f}) {
    ed.scroll_by(0, dy);
    const QImage moved = ed.render().copy();
    const std::size_t drawn = ed.rows_drawn();
    ed.invalidate_image();
    ASSERT_EQ(ed.render(), moved) << dy;
    // The allowance is the rows uncovered, at 24 px each, plus 4: a step of 240 may draw 14 rows,
    // a step of 5 only 4.
    EXPECT_LE(drawn, static_cast<std::size_t>(std::abs(dy) / 24) + 4) << dy;
  }
}

}  // namespace
}  // namespace elvarin::desktop::editor
