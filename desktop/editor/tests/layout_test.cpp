// The lazy layout: only what the viewport shows is shaped, estimated heights become
// measured ones, and a long line is shaped in pieces of which an edit reshapes one.
#include "desktop/editor/editor.h"

#include <gtest/gtest.h>

#include <QTextLayout>
#include <QTextLine>

#include <algorithm>
#include <numeric>
#include <random>

namespace elvarin::desktop::editor {
namespace {

std::string paragraphs(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += "Une ligne de texte qui ne se replie pas.\n";
  return text;
}

// Sentences of uneven lengths, so that the rows of a long paragraph end unevenly.
constexpr const char* kSentences[] = {
    "Merci à tous ceux qui sont venus samedi malgré la pluie. ",
    "On a fini vers minuit, fatigués mais contents. ",
    "La réunion de l’association aura lieu jeudi prochain à la salle des fêtes, juste après le marché. ",
    "Oui. ",
    "Les enfants ont préparé des affiches qu’ils colleront eux-mêmes dans les commerces du quartier. ",
    "Pensez à apporter vos gobelets ! ",
    "Pour les inscriptions, écrivez à l’adresse habituelle ou passez nous voir au local, le mercredi entre "
    "quatorze et dix-huit heures. ",
    "Anticonstitutionnellement, disait-il, en riant. ",
    "Le trésorier présentera les comptes de l’année, qui sont enfin à l’équilibre. ",
};

// A paragraph of at least `bytes` bytes, its sentences in a fixed pseudo-random order.
std::string paragraph(std::size_t bytes, unsigned seed) {
  std::mt19937 rng(seed);
  std::string text;
  while (text.size() < bytes) text += kSentences[rng() % std::size(kSentences)];
  return text;
}

// Where the rows of `line` start when the whole line is laid out at once, as the editor's
// layout would shape it.
std::vector<std::size_t> whole_line_rows(const Layout& layout, std::string_view line) {
  QString utf16;
  const Utf16Map map = Utf16Map::build(line, utf16);
  QTextLayout whole(utf16, layout.font());
  whole.setTextOption(layout.text_option());
  whole.beginLayout();
  for (QTextLine l = whole.createLine(); l.isValid(); l = whole.createLine())
    l.setLineWidth(layout.metrics().wrap_width());
  whole.endLayout();
  std::vector<std::size_t> rows;
  for (int k = 0; k < whole.lineCount(); ++k)
    rows.push_back(map.to_byte(static_cast<std::size_t>(whole.lineAt(k).textStart())));
  return rows;
}

std::vector<std::size_t> editor_rows(Editor& ed, std::size_t line) {
  std::vector<std::size_t> rows;
  for (std::size_t r = 0; r < ed.layout().row_count(line); ++r) rows.push_back(ed.layout().row_range(line, r).first);
  return rows;
}

TEST(HeightTree, SplicesAndSetsAgreeWithPlainSums) {
  std::mt19937 rng(7);
  HeightTree tree;
  std::vector<float> plain(37, 24.0f);
  tree.assign(plain);
  for (int step = 0; step < 400; ++step) {
    const std::size_t first = rng() % plain.size();
    const std::size_t old_count = 1 + rng() % std::min<std::size_t>(3, plain.size() - first);
    std::vector<float> fresh(1 + rng() % 3);
    for (float& h : fresh) h = 24.0f * static_cast<float>(1 + rng() % 4);
    if (rng() % 3 == 0) {
      tree.set(first, fresh[0]);
      plain[first] = fresh[0];
    } else {
      tree.splice(first, old_count, fresh);
      plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(first),
                  plain.begin() + static_cast<std::ptrdiff_t>(first + old_count));
      plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(first), fresh.begin(), fresh.end());
    }
    ASSERT_EQ(tree.size(), plain.size());
    double top = 0;
    for (std::size_t l = 0; l < plain.size(); ++l) {
      ASSERT_EQ(tree.top(l), top) << step << " " << l;
      ASSERT_EQ(tree.line_at(top), l);
      ASSERT_EQ(tree.line_at(top + plain[l] - 1), l);
      top += plain[l];
    }
    ASSERT_EQ(tree.total(), top);
  }
}

TEST(LazyLayout, OnlyTheViewportIsShaped) {
  Editor ed;
  ed.set_text(paragraphs(20000));
  ed.render();
  EXPECT_LT(ed.layout().shaped_count(), 40u);
  EXPECT_GE(ed.layout().shaped_count(), 20u);
  ed.move_cursor(Motion::DocEnd, false);
  ed.render();
  EXPECT_LT(ed.layout().shaped_count(), 80u);
  EXPECT_TRUE(ed.layout().is_shaped(ed.lines().count() - 1));
  EXPECT_FALSE(ed.layout().is_shaped(10000));
}

TEST(LazyLayout, FarShapesAreDroppedButHeightsKept) {
  Editor ed;
  ed.set_viewport(300, 600, 1);
  ed.set_text(paragraphs(12000));
  for (std::size_t l = 0; l < 12000; l += 1) ed.layout().shape(l);
  EXPECT_LE(ed.layout().shaped_count(), Layout::kMaxShaped);
  EXPECT_EQ(ed.layout().height(0), 2 * ed.metrics().line_height());  // wrapped once at 300 px
}

TEST(LazyLayout, LongLineIsShapedInPiecesAndEditsReshapeOne) {
  Editor ed;
  std::string line;
  while (line.size() < 64 * 1024) line += "mot ";
  ed.set_text(line);
  const Shape& before = ed.layout().shape(0);
  ASSERT_GT(before.pieces.size(), 20u);
  std::vector<const QTextLayout*> layouts;
  for (const Piece& p : before.pieces) layouts.push_back(p.layout.get());
  // Inside a word in the middle of a piece (a piece's first row may also end the one before).
  const std::size_t middle = (before.pieces[10].start + before.pieces[10].end) / 2 / 4 * 4 + 2;
  ed.set_selection(middle, middle);
  ed.insert_typed("x");
  const Shape& after = ed.layout().shape(0);
  ASSERT_EQ(after.pieces.size(), layouts.size());
  int reshaped = 0;
  for (std::size_t i = 0; i < layouts.size(); ++i) reshaped += after.pieces[i].layout.get() != layouts[i];
  EXPECT_EQ(reshaped, 1);
  // Offsets map through the pieces: the caret after the typed letter is right of it.
  EXPECT_GT(ed.caret_doc_pos(middle + 1, false).x, ed.caret_doc_pos(middle, false).x);
  EXPECT_EQ(after.length, line.size() + 1);
}

TEST(LazyLayout, UnwrappedLongLinePlacesPiecesSideBySide) {
  Editor ed;
  ed.set_wrap(false);
  std::string line;
  while (line.size() < 8 * 1024) line += "abc ";
  ed.set_text(line);
  ASSERT_GT(ed.layout().shape(0).pieces.size(), 2u);
  EXPECT_EQ(ed.layout().row_count(0), 1u);
  float last = -1;
  for (std::size_t pos = 0; pos <= line.size(); pos += 512) {
    const float x = ed.caret_doc_pos(pos, false).x;
    EXPECT_GT(x, last) << pos;
    last = x;
  }
}

// A wrapped line shaped in pieces has the rows of the whole line: a piece never starts a row
// that the wrap width does not start.
TEST(LazyLayout, WrappedLongLineBreaksOnlyWhereTheWholeLineWraps) {
  std::string token;  // no space in 3 KiB: broken anywhere
  while (token.size() < 3 * 1024) token += "abcdéfghij";
  const struct {
    std::string text;
    float width;
    float scale;
  } cases[] = {
      {paragraph(2300, 1), 839, 1},  // about 370 words
      {paragraph(2300, 1), 420, 2},
      {paragraph(40 * 1024, 2), 839, 1},
      {paragraph(40 * 1024, 3), 233, 1},
      {paragraph(1500, 4) + token + " " + paragraph(3000, 5), 600, 1},
      {paragraph(6000, 6) + "\tfin\t" + paragraph(3000, 7), 5000, 0.5f},  // about 1 KiB a row
  };
  for (const auto& c : cases) {
    Editor ed;
    ed.set_viewport(c.width, 600, c.scale);
    ed.set_text(c.text);
    ASSERT_GT(ed.layout().shape(0).pieces.size(), 1u) << c.text.size();
    EXPECT_EQ(editor_rows(ed, 0), whole_line_rows(ed.layout(), c.text)) << c.text.size() << " at " << c.width;
  }
}

// Edits anywhere in a long wrapped line, on the pieces' ends too, reflow the rows after them
// as the whole line would (once what an edit left open is settled, as drawing does).
TEST(LazyLayout, EditsInAWrappedLongLineKeepTheWholeLinesRows) {
  const char* const kInserted[] = {"x", " ", "é", "Une phrase de plus, tapée au milieu. ", "Anticonstitutionnellement"};
  for (unsigned seed = 1; seed <= 4; ++seed) {
    std::mt19937 rng(seed);
    Editor ed;
    ed.set_viewport(seed % 2 ? 839.0f : 377.0f, 600, 1);
    ed.set_text("Première ligne.\n" + paragraph(12 * 1024, seed) + "\nDernière ligne.");
    const std::size_t start = ed.lines().start(1);
    for (int step = 0; step < 60; ++step) {
      const Shape& shape = ed.layout().shape(1);
      ASSERT_GT(shape.pieces.size(), 2u);
      // Half the edits at a piece's end or just around it, where rows meet.
      std::size_t at = rng() % (shape.length + 1);
      if (rng() % 2 == 0) {
        const std::size_t end = shape.pieces[rng() % (shape.pieces.size() - 1)].end;
        at = std::min(shape.length, end + rng() % 5 - std::min<std::size_t>(end, 2));
      }
      at = text_util::floor_boundary(ed.text(), start + at);
      const std::size_t removed =
          rng() % 3 == 0 ? std::min<std::size_t>(rng() % 40, ed.lines().end(1, ed.text().size()) - at) : 0;
      ed.set_selection(at, text_util::floor_boundary(ed.text(), at + removed));
      ed.paste(removed > 0 && rng() % 2 == 0 ? "" : kInserted[rng() % std::size(kInserted)]);
      ed.layout().settle(1, static_cast<std::size_t>(-1));
      const std::string_view line =
          std::string_view(ed.text()).substr(start, ed.lines().end(1, ed.text().size()) - start);
      ASSERT_EQ(editor_rows(ed, 1), whole_line_rows(ed.layout(), line)) << "seed " << seed << " step " << step;
    }
  }
}

// A letter that pushes a word down every row to the line's end: the edit reflows a few
// pieces and leaves the rest open, and drawing settles the rows it shows.
TEST(LazyLayout, RowsLeftOpenByAnEditAreSettledWhenDrawn) {
  Editor ed;
  ed.set_viewport(400, 300, 1);
  std::string line;
  while (line.size() < 48 * 1024) line += "mot ";
  ed.set_text(line);
  ed.render();
  const std::size_t rows_before = ed.layout().row_count(0);
  // Rows of equal words are full: a longer first word pushes one word down every row.
  std::size_t grown = 0;
  for (; grown < 8 && ed.layout().row_count(0) == rows_before; ++grown) {
    ed.set_selection(1, 1);
    ed.insert_typed("x");
    ed.render();
  }
  auto open_pieces = [&] {
    const auto& pieces = ed.layout().shape(0).pieces;
    return std::count_if(pieces.begin(), pieces.end(), [](const Piece& p) { return p.open; });
  };
  ASSERT_GT(open_pieces(), 0) << grown;
  const std::vector<std::size_t> whole = whole_line_rows(ed.layout(), ed.text());
  const std::vector<std::size_t> top = editor_rows(ed, 0);
  for (std::size_t r = 0; r < 12; ++r) EXPECT_EQ(top[r], whole[r]) << r;
  // Down to the end: every row above the view's bottom is settled on the way.
  ed.move_cursor(Motion::DocEnd, false);
  const QImage partial = ed.render().copy();
  EXPECT_EQ(open_pieces(), 0);
  EXPECT_EQ(editor_rows(ed, 0), whole);
  ed.invalidate_image();
  EXPECT_EQ(ed.render(), partial);
}

// A long text pasted into a long wrapped line is laid out in pieces of the usual size, however
// far the reflow after it is left open.
TEST(LazyLayout, TextPastedIntoALongLineIsFlowedInPieces) {
  Editor ed;
  ed.set_viewport(500, 300, 1);
  ed.set_text(paragraph(40 * 1024, 8));
  ed.render();
  ed.set_selection(10, 10);
  ed.paste(paragraph(20 * 1024, 9));
  std::size_t longest = 0;
  for (const Piece& p : ed.layout().shape(0).pieces) longest = std::max(longest, p.end - p.start);
  EXPECT_LE(longest, 4 * Layout::kPieceBytes);
  ed.layout().settle(0, static_cast<std::size_t>(-1));
  EXPECT_EQ(editor_rows(ed, 0), whole_line_rows(ed.layout(), ed.text()));
}

TEST(LazyLayout, EmptyTextHasOneRow) {
  Editor ed;
  ed.set_text("");
  EXPECT_EQ(ed.layout().row_count(0), 1u);
  const CaretPos c = ed.caret_doc_pos(0, false);
  EXPECT_EQ(c.x, 0);
  EXPECT_EQ(c.y, 0);
  ed.render();
  EXPECT_EQ(ed.content_height(), ed.metrics().line_height());
}

TEST(LazyLayout, ResizeAndZoomKeepTheLineAtTheTopOfTheView) {
  Editor ed;
  ed.set_viewport(600, 400, 1);
  std::string text;
  for (int i = 0; i < 3000; ++i)
    text += "Une phrase de longueur moyenne, qui se replie parfois dans une vue étroite.\n";
  ed.set_text(text);
  ed.set_selection(ed.lines().start(2000), ed.lines().start(2000));
  ed.ensure_cursor_visible();
  ed.render();
  auto top_line = [&] {
    return ed.layout().line_at(std::max(0.0, static_cast<double>(ed.scroll_y()) - ed.metrics().pad()));
  };
  const std::size_t before = top_line();
  ASSERT_GT(before, 1900u);
  // The caret on that line: zooming keeps it in view without moving elsewhere.
  ed.set_selection(ed.lines().start(before), ed.lines().start(before));
  ed.set_viewport(300, 400, 1);  // every line now wraps: the estimates above change
  ed.render();
  EXPECT_EQ(top_line(), before);
  // Keeping the caret in view may show the end of the line above in the padding.
  ed.set_zoom(1.5f);
  ed.render();
  EXPECT_NEAR(static_cast<double>(top_line()), static_cast<double>(before), 1.0);
  ed.set_viewport(300, 400, 2);
  ed.render();
  EXPECT_NEAR(static_cast<double>(top_line()), static_cast<double>(before), 1.0);
}

}  // namespace
}  // namespace elvarin::desktop::editor
