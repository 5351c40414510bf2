// The editor's layout: each logical line shaped and broken into rows by Qt's text stack
// (QTextLayout: bidi, font fallback, ligatures, grapheme caret stops), in device pixels.
//
// Lazy and viewport-first: a line gets an estimated height until something needs its rows
// (drawing, the caret, a hit test); only those lines are shaped. Shaped lines far from the
// last one used are dropped again (their measured height is kept), so memory stays bounded
// however far the user scrolls. A line longer than 2 × kPieceBytes is shaped in pieces of
// about kPieceBytes, and an edit inside such a line shapes only the pieces it touches: a
// keystroke in a 64K-character line usually costs one piece. Unwrapped, the pieces are cut at
// safe points (after a space before an ASCII character) and stand side by side. Wrapped, a
// piece ends where one of its rows ends, so its rows are those of the whole line: the next
// piece starts that row again, and an edit reflows the pieces after it until a row starts
// where an old piece did, or for kReflowPieces pieces: the rest (a letter may push a word
// down every row to the paragraph's end) is reflowed when drawing reaches it (settle). Each
// piece keeps its byte ↔ UTF-16 map. The layout reads the text and the line index
// that the editor owns and passes at construction (they must outlive it). UI thread only.
#ifndef ELVARIN_DESKTOP_EDITOR_LAYOUT_H_
#define ELVARIN_DESKTOP_EDITOR_LAYOUT_H_

#include "desktop/editor/height_tree.h"
#include "desktop/editor/line_index.h"
#include "desktop/editor/metrics.h"
#include "desktop/editor/utf16_map.h"

#include <QFont>
#include <QStringList>
#include <QTextLayout>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace elvarin::desktop::editor {

// The family the editor draws its text with (embedded in the program); other families only
// fill in the characters it lacks.
inline constexpr char kTextFamily[] = "Noto Sans";

// A shaped piece of one logical line: bytes [start, end) relative to the line, shown by the
// first `rows` lines of its layout. A wrapped piece's layout holds a little more text (the
// start of the row the next piece begins with), so that its own rows end as the line's do.
struct Piece {
  std::size_t start = 0;
  std::size_t end = 0;
  int rows = 0;
  // Its last row ends where an edit's reflow stopped, maybe short of where the line wraps.
  bool open = false;
  std::unique_ptr<QTextLayout> layout;
  Utf16Map map;
  std::uint64_t stamp = 0;  // new for every shaping: what the piece draws changes with it
};

// A part of a row drawn by one QTextLine of one piece, at x in the row.
struct Segment {
  std::uint32_t piece = 0;
  int line = 0;
  float x = 0;
};

// One visual row: segments [first, last) and its first byte relative to the line.
struct Row {
  std::uint32_t first = 0;
  std::uint32_t last = 0;
  std::size_t start = 0;
};

// A shaped logical line.
struct Shape {
  std::vector<Piece> pieces;
  std::vector<Segment> segments;
  std::vector<Row> rows;
  std::size_t length = 0;  // bytes of the line's text
  float width = 0;         // widest row
};

class Layout {
 public:
  static constexpr std::size_t kPieceBytes = 1024;  // a piece is cut after about this many bytes
  static constexpr std::size_t kMaxShaped = 4096;   // shaped lines kept around the last used
  static constexpr std::size_t kReflowPieces = 8;   // pieces an edit reflows at once

  Layout(const std::string& text, const LineIndex& lines);

  // New metrics: a change of font or of wrap width drops every shape (heights estimated again).
  void set_metrics(const Metrics& metrics);
  const Metrics& metrics() const { return metrics_; }
  // What every piece is shaped with: the font and the wrap mode and tabs.
  const QFont& font() const { return font_; }
  const QTextOption& text_option() const { return option_; }
  void set_font_family(const QString& family);
  // The families tried, in order, for characters the family lacks (the system's fonts once
  // scanned); every line is shaped again.
  void set_fallback_families(const QStringList& families);
  QStringList font_families() const { return font_.families(); }
  // Forgets every shape and estimates every line (a new text).
  void reset();
  // Lines of `span` changed by the replacement of [start, end) (absolute offsets) with a
  // text of `inserted_size` bytes; the line index is already updated.
  void replace(const LineSpan& span, std::size_t start, std::size_t end, std::size_t inserted_size);

  std::size_t line_count() const { return paragraphs_.size(); }
  // The shape of a line, shaped now when needed.
  const Shape& shape(std::size_t line);
  bool is_shaped(std::size_t line) const { return paragraphs_[line].shape != nullptr; }
  // Reflows a shaped line's rows that an edit left open, down to row `rows` at least (those
  // drawn); nothing unwrapped or unshaped.
  void settle(std::size_t line, std::size_t rows);
  // Identifies what a row of a shaped line draws: its pieces' stamps, lines and places.
  std::uint64_t row_stamp(std::size_t line, std::size_t row);
  std::size_t shaped_count() const { return shaped_; }

  double top(std::size_t line) const { return heights_.top(line); }
  float height(std::size_t line) const { return heights_.height(line); }
  double content_height() const { return heights_.total(); }
  float content_width() const { return widest_; }
  std::size_t line_at(double y) const { return heights_.line_at(y); }

  // Rows of a shaped line.
  std::size_t row_count(std::size_t line) { return shape(line).rows.size(); }
  // [start, end) of a row relative to its line: up to the next row's start.
  std::pair<std::size_t, std::size_t> row_range(std::size_t line, std::size_t row);
  // x of a relative offset on a row (the caret's x).
  float x_of(std::size_t line, std::size_t row, std::size_t rel);
  float row_width(std::size_t line, std::size_t row);
  // The offset nearest to x on the row, and whether it is the end of a row that is not the
  // line's last (the caret then stays on this row).
  std::pair<std::size_t, bool> hit(std::size_t line, std::size_t row, float x);
  // Ascent and descent of a row (the largest of its segments).
  std::pair<float, float> row_ascent_descent(std::size_t line, std::size_t row);

 private:
  struct Paragraph {
    std::unique_ptr<Shape> shape;
  };

  void apply_font();
  float estimate(std::size_t bytes) const;
  std::string_view line_text(std::size_t line) const;
  // A piece of [start, end) that shows all of it (its layout holds no more text).
  Piece shape_piece(std::string_view line, std::size_t start, std::size_t end);
  // The piece layouts of [from, to) of an unwrapped line.
  std::vector<Piece> cut(std::string_view line, std::size_t from, std::size_t to);
  // The wrapped pieces from `from` (a row start) on: to the line's end, up to the first row
  // start that is one of `meet` (sorted; `met` is its index), or, after `budget` pieces that
  // start at `budget_from` or later, up to a row start (`stopped`).
  struct Flowed {
    std::vector<Piece> pieces;
    std::size_t met = static_cast<std::size_t>(-1);
    bool stopped = false;
  };
  Flowed flow(std::string_view line, std::size_t from, const std::vector<std::size_t>& meet, std::size_t budget,
              std::size_t budget_from);
  // Pieces [first, next) of a wrapped line flowed again from the first one's start, until
  // they meet one of the pieces from `next` on, or for kReflowPieces pieces past
  // `edited_end` (then the text up to the next piece kept is one open piece).
  void reflow(Shape& shape, std::string_view line, std::size_t first, std::size_t next, std::size_t edited_end);
  // The pieces of a whole line.
  std::vector<Piece> pieces_of(std::string_view line);
  void arrange(Shape& shape) const;
  void adopt(std::size_t line, std::unique_ptr<Shape> shape);
  void evict_far_from(std::size_t line);
  // Lines [first, first + count) estimated anew.
  std::vector<float> estimates(std::size_t first, std::size_t count) const;
  const Segment& segment_for(const Shape& shape, const Row& row, std::size_t rel) const;

  const std::string& text_;
  const LineIndex& lines_;
  Metrics metrics_;
  QFont font_;
  QStringList fallbacks_;
  QTextOption option_;
  std::vector<Paragraph> paragraphs_;
  HeightTree heights_;
  std::size_t shaped_ = 0;
  std::uint64_t next_stamp_ = 1;
  float widest_ = 0;
};

}  // namespace elvarin::desktop::editor

#endif  // ELVARIN_DESKTOP_EDITOR_LAYOUT_H_
