/*
 * Turns lines of text into positioned rows and keeps their heights. Questions about a row go
 * through shape(), which cuts the line into pieces, has arrange() place them as segments and rows,
 * and lets adopt() store the result and replace the estimated height with a measured one.
 * replace() repairs the shape of a line edited in place, or puts unshaped lines with estimated
 * heights where lines came or went; settle() later finishes rows that such a repair left open.
 * paragraphs_ and heights_ are both indexed by line number, so they must change together, and
 * text_ and lines_ must already hold the new text when these methods run.
 */
#include "desktop/editor/layout.h"

#include <QFontMetricsF>
#include <QTextLine>

#include <algorithm>
#include <cmath>

namespace elvarin::desktop::editor {

namespace {

// The line width of an unwrapped line: wide enough for any piece.
constexpr float kNoWrapWidth = 1.0e6f;
// Average advance of one byte of French prose, in font sizes (only for estimates).
constexpr float kAverageAdvance = 0.47f;

// Leaving out the space puts a cut after a whole run of spaces: in "a  b" the first match is at b,
// not at the second space.
bool is_ascii_start(unsigned char c) { return c < 0x80 && c != ' ' && c != '\n'; }

// The first point of [from, limit) where a piece may end: after a space that an ASCII
// character follows (it starts a grapheme cluster, a word and a line-break opportunity),
// else before any ASCII character (it starts a cluster), else at a character start; npos
// when there is none.
std::size_t safe_cut(std::string_view line, std::size_t from, std::size_t limit) {
  // Each pass covers the whole range before a weaker rule is tried, so a good cut far along wins
  // over a poor one nearby. The look at line[c - 1] needs `from` to be at least 1; the callers
  // pass a position at least kPieceBytes into the line.
  for (std::size_t c = from; c < limit; ++c)
    if (line[c - 1] == ' ' && is_ascii_start(static_cast<unsigned char>(line[c]))) return c;
  for (std::size_t c = from; c < limit; ++c)
    if (is_ascii_start(static_cast<unsigned char>(line[c]))) return c;
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so skipping them keeps a code point
  // from being split between two pieces.
  for (std::size_t c = from; c < limit; ++c)
    if ((static_cast<unsigned char>(line[c]) & 0xC0) != 0x80) return c;
  return std::string_view::npos;
}

}  // namespace

// The constructor body already reads the line index, through apply_font() and reset(), so the
// index must be usable by then.
Layout::Layout(const std::string& text, const LineIndex& lines) : text_(text), lines_(lines) {
  font_.setFamily(QString::fromLatin1(kTextFamily));
  // AlignAbsolute keeps right-to-left text at the left edge too. Otherwise Qt would align it to
  // the right end of the line width, which is kNoWrapWidth when unwrapped, and the x positions of
  // segments would no longer fit.
  option_.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
  apply_font();
}

void Layout::set_font_family(const QString& family) {
  // removeDuplicates keeps the first occurrence, so the chosen family stays in front even when it
  // is also among the fallbacks.
  QStringList families{family};
  families += fallbacks_;
  families.removeDuplicates();
  font_.setFamilies(families);
  apply_font();
}

void Layout::set_fallback_families(const QStringList& families) {
  // Stored before the call below, which builds the new list from fallbacks_ behind the present
  // first family.
  fallbacks_ = families;
  set_font_family(font_.families().value(0, font_.family()));
}

void Layout::set_metrics(const Metrics& metrics) {
  // Compared before metrics_ is overwritten. When shaping is unaffected, the shapes and heights
  // stay as they are.
  const bool reshape = !metrics_.same_shaping(metrics);
  metrics_ = metrics;
  if (reshape) apply_font();
}

void Layout::apply_font() {
  // Qt needs a pixel size above zero, hence the floor of 1. The size is set before the tab stops,
  // which are four times the advance of a space in this font, and reset() comes last because
  // existing shapes were made with the old font and options.
  font_.setPixelSize(std::max(1, static_cast<int>(std::lround(metrics_.font_px()))));
  option_.setWrapMode(metrics_.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  option_.setTabStopDistance(4 * QFontMetricsF(font_).horizontalAdvance(QLatin1Char(' ')));
  reset();
}

// Uses the same line height as measured lines, so both kinds add up in heights_. For example, 1000
// bytes at a font size of 16 give 1000 × 0.47 × 16 = 7520; with a wrap width of 700 that is 10.7,
// rounded up to 11 rows. An empty or unwrapped line counts as one row.
float Layout::estimate(std::size_t bytes) const {
  const float lh = metrics_.line_height();
  if (!metrics_.wrap || bytes == 0) return lh;
  const float width = static_cast<float>(bytes) * kAverageAdvance * metrics_.font_px();
  return lh * std::max(1.0f, std::ceil(width / metrics_.wrap_width()));
}

std::vector<float> Layout::estimates(std::size_t first, std::size_t count) const {
  std::vector<float> out(count);
  for (std::size_t i = 0; i < count; ++i)
    out[i] = estimate(lines_.end(first + i, text_.size()) - lines_.start(first + i));
  return out;
}

void Layout::reset() {
  // Cleared first because resize alone would keep the shapes of the lines that remain. next_stamp_
  // is not restarted, so stamps from before a reset are not given out again.
  paragraphs_.clear();
  paragraphs_.resize(lines_.count());
  shaped_ = 0;
  widest_ = 0;
  heights_.assign(estimates(0, lines_.count()));
}

std::string_view Layout::line_text(std::size_t line) const {
  const std::size_t start = lines_.start(line);
  return std::string_view(text_).substr(start, lines_.end(line, text_.size()) - start);
}

std::vector<Piece> Layout::cut(std::string_view line, std::size_t from, std::size_t to) {
  std::vector<Piece> out;
  std::size_t pos = from;
  // A tail of up to 2 × kPieceBytes stays whole, which avoids tiny last pieces. A span of 3000
  // bytes cut at 1030 leaves 1970, which becomes the second and last piece. Without any cut point
  // the whole rest is one piece.
  while (to - pos > 2 * kPieceBytes) {
    const std::size_t at = safe_cut(line, pos + kPieceBytes, std::min(to - 1, pos + 4 * kPieceBytes));
    if (at == std::string_view::npos) break;
    out.push_back(shape_piece(line, pos, at));
    pos = at;
  }
  out.push_back(shape_piece(line, pos, to));
  return out;
}

Layout::Flowed Layout::flow(std::string_view line, std::size_t from, const std::vector<std::size_t>& meet,
                            std::size_t budget, std::size_t budget_from) {
  Flowed out;
  std::size_t next = 0;  // the first of `meet` not yet passed
  std::size_t pos = from;
  while (line.size() - pos > 2 * kPieceBytes) {
    // Pieces that start before budget_from are not charged, because the first test short-circuits
    // the decrement. With a budget of 8, eight charged pieces are made and the ninth stops the
    // flow. pieces_of() passes the largest size_t, in effect no limit.
    if (pos >= budget_from && budget-- == 0) {
      out.stopped = true;
      return out;
    }
    // The text given to the layout ends at a safe point; its last row, which that end may
    // shorten, is left to the next piece. A row longer than the text: take more.
    for (std::size_t span = kPieceBytes;; span *= 2) {
      std::size_t at = pos + span < line.size() ? safe_cut(line, pos + span, std::min(line.size(), pos + 4 * span))
                                                : std::string_view::npos;
      if (at == std::string_view::npos) at = line.size();
      Piece piece = shape_piece(line, pos, at);
      if (at == line.size()) {
        out.pieces.push_back(std::move(piece));
        return out;
      }
      const int lines = piece.layout->lineCount();
      // A single row gives no complete row to keep, since its end may come from the cut rather
      // than from wrapping. The doubled span ends this at the latest when it reaches the end of
      // the line.
      if (lines < 2) continue;
      auto row_start = [&](int k) {
        return pos + piece.map.to_byte(static_cast<std::size_t>(piece.layout->lineAt(k).textStart()));
      };
      // If the layout has rows starting at 0, 400 and 800, the piece shows two rows and ends at
      // 800, where the next piece starts. A row start found in `meet` ends it earlier: with 400 in
      // `meet` it shows one row and the old piece at 400 takes over.
      piece.rows = lines - 1;
      for (int k = 1; k < lines && out.met == std::string_view::npos; ++k) {
        const std::size_t start = row_start(k);
        while (next < meet.size() && meet[next] < start) ++next;
        if (next < meet.size() && meet[next] == start) {
          piece.rows = k;
          out.met = next;
        }
      }
      piece.end = row_start(piece.rows);
      pos = piece.end;
      out.pieces.push_back(std::move(piece));
      if (out.met != std::string_view::npos) return out;
      break;
    }
  }
  out.pieces.push_back(shape_piece(line, pos, line.size()));
  return out;
}

void Layout::reflow(Shape& shape, std::string_view line, std::size_t first, std::size_t next, std::size_t edited_end) {
  auto& pieces = shape.pieces;
  std::vector<std::size_t> meet;
  // These starts must already be in the coordinates of the new text; replace() shifts them before
  // it calls this.
  for (std::size_t i = next; i < pieces.size(); ++i) meet.push_back(pieces[i].start);
  Flowed flowed = flow(line, pieces[first].start, meet, kReflowPieces, edited_end);
  // Without a meeting the flow ran to the end of the line, so every old piece from `first` on is
  // replaced, unless it stopped early, which is handled next.
  std::size_t kept = flowed.met == std::string_view::npos ? pieces.size() : next + flowed.met;
  if (flowed.stopped) {
    // Stopped at a row start: the text up to the next piece kept is one piece, whose last
    // row ends there and may be short of where the line wraps (settled before it is shown).
    const std::size_t at = flowed.pieces.back().end;
    // Old pieces starting at or before the stop are covered by the new ones and go. Stopped at
    // 9000 with old starts at 8900 and 9950, the one at 8900 is dropped and [9000, 9950) becomes
    // the open piece. With nothing left to keep, the piece runs to the line's end and is not open.
    kept = next;
    while (kept < pieces.size() && pieces[kept].start <= at) ++kept;
    flowed.pieces.push_back(shape_piece(line, at, kept < pieces.size() ? pieces[kept].start : line.size()));
    flowed.pieces.back().open = kept < pieces.size();
  }
  pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(first), pieces.begin() + static_cast<std::ptrdiff_t>(kept));
  pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(first), std::make_move_iterator(flowed.pieces.begin()),
                std::make_move_iterator(flowed.pieces.end()));
}

// Each round reflows one open piece, and that may leave another open piece further down, so the
// search restarts until none ends at or above row `rows`.
void Layout::settle(std::size_t line, std::size_t rows) {
  Shape* shape = paragraphs_[line].shape.get();
  if (shape == nullptr || !metrics_.wrap) return;
  bool changed = false;
  for (;;) {
    // The first open piece whose last row, the only one that may end short of where the
    // line wraps, is drawn.
    std::size_t open = shape->pieces.size();
    std::size_t end_row = 0;  // rows down to the end of piece i
    for (std::size_t i = 0; i < shape->pieces.size(); ++i) {
      end_row += static_cast<std::size_t>(shape->pieces[i].rows);
      // end_row - 1 is the index of the piece's last row. With pieces of 30 and 20 rows and `rows`
      // at 40, the second ends at row 49, so it may stay open for now.
      if (end_row > 0 && end_row - 1 > rows) break;
      if (shape->pieces[i].open) {
        open = i;
        break;
      }
    }
    if (open == shape->pieces.size()) break;
    // A budget_from of 0 charges every piece, so one round makes at most kReflowPieces pieces
    // before it stops again.
    reflow(*shape, line_text(line), open, open + 1, 0);
    arrange(*shape);
    changed = true;
  }
  if (!changed) return;
  // widest_ only grows until reset() sets it back to zero.
  widest_ = std::max(widest_, shape->width);
  heights_.set(line, metrics_.line_height() * static_cast<float>(shape->rows.size()));
}

std::vector<Piece> Layout::pieces_of(std::string_view line) {
  return metrics_.wrap ? flow(line, 0, {}, static_cast<std::size_t>(-1), 0).pieces : cut(line, 0, line.size());
}

Piece Layout::shape_piece(std::string_view line, std::size_t start, std::size_t end) {
  Piece piece;
  piece.start = start;
  piece.end = end;
  piece.stamp = next_stamp_++;
  QString utf16;
  piece.map = Utf16Map::build(line.substr(start, end - start), utf16);
  piece.layout = std::make_unique<QTextLayout>(utf16, font_);
  piece.layout->setTextOption(option_);
  piece.layout->setCacheEnabled(true);
  piece.layout->beginLayout();
  for (;;) {
    QTextLine l = piece.layout->createLine();
    if (!l.isValid()) break;
    l.setLineWidth(metrics_.wrap ? metrics_.wrap_width() : kNoWrapWidth);
    // Every line sits at the origin of its layout; where it appears is decided by its segment's x
    // and its row.
    l.setPosition(QPointF(0, 0));
  }
  piece.layout->endLayout();
  piece.rows = piece.layout->lineCount();
  return piece;
}

void Layout::arrange(Shape& shape) const {
  shape.segments.clear();
  shape.rows.clear();
  shape.width = 0;
  float x = 0;
  for (std::uint32_t p = 0; p < shape.pieces.size(); ++p) {
    const Piece& piece = shape.pieces[p];
    // Only the first piece.rows lines are used. A wrapped layout may hold further lines, which the
    // next piece shows again.
    for (int k = 0; k < piece.rows; ++k) {
      const QTextLine l = piece.layout->lineAt(k);
      const auto index = static_cast<std::uint32_t>(shape.segments.size());
      // Wrapped, each layout line opens a row. Unwrapped, only the first does, and later pieces
      // join it at the running x.
      if (metrics_.wrap || shape.rows.empty()) {
        const std::size_t start =
            shape.rows.empty() ? 0 : piece.start + piece.map.to_byte(static_cast<std::size_t>(l.textStart()));
        shape.rows.push_back(Row{index, index, start});
        x = 0;
      }
      shape.segments.push_back(Segment{p, k, x});
      shape.rows.back().last = index + 1;
      shape.width = std::max(shape.width, x + static_cast<float>(l.naturalTextWidth()));
      // The advance includes the spaces at the end of a piece, so the next piece starts after
      // them; the width above leaves them out.
      x += static_cast<float>(l.horizontalAdvance());
    }
  }
  if (shape.rows.empty()) shape.rows.push_back(Row{});
}

void Layout::adopt(std::size_t line, std::unique_ptr<Shape> shape) {
  Paragraph& p = paragraphs_[line];
  // Counts only a line that had no shape, so a caller that takes a shape out must lower shaped_
  // itself, as replace() does.
  if (!p.shape) ++shaped_;
  widest_ = std::max(widest_, shape->width);
  heights_.set(line, metrics_.line_height() * static_cast<float>(shape->rows.size()));
  p.shape = std::move(shape);
  if (shaped_ > kMaxShaped) evict_far_from(line);
}

void Layout::evict_far_from(std::size_t line) {
  // Keeping only a quarter on each side, at most 2 × 1024 + 1 lines, makes room for many more
  // shapes before the next sweep of all lines. `line` itself is at distance 0 and survives, which
  // shape() relies on when it returns a reference after adopt().
  const std::size_t keep = kMaxShaped / 4;
  shaped_ = 0;
  for (std::size_t i = 0; i < paragraphs_.size(); ++i) {
    if (!paragraphs_[i].shape) continue;
    if ((i > line ? i - line : line - i) > keep) {
      paragraphs_[i].shape.reset();  // its measured height stays
    } else {
      ++shaped_;
    }
  }
}

const Shape& Layout::shape(std::size_t line) {
  if (paragraphs_[line].shape) return *paragraphs_[line].shape;
  const std::string_view text = line_text(line);
  auto shape = std::make_unique<Shape>();
  shape->length = text.size();
  shape->pieces = pieces_of(text);
  arrange(*shape);
  adopt(line, std::move(shape));
  return *paragraphs_[line].shape;
}

// `start` and `end` are offsets in the text before the edit, while line_text() already reads the
// new text. Piece offsets are relative to their line, so shapes of later lines stay valid when the
// text before them grows or shrinks.
void Layout::replace(const LineSpan& span, std::size_t start, std::size_t end, std::size_t inserted_size) {
  const bool inside_one = span.old_count == 1 && span.new_count == 1;
  if (inside_one && paragraphs_[span.first].shape) {
    // Reshape only the pieces the edit touches (with a neighbour when it sits on a cut) and,
    // wrapped, those its rows flow into.
    std::unique_ptr<Shape> shape = std::move(paragraphs_[span.first].shape);
    --shaped_;
    const std::size_t line_start = lines_.start(span.first);
    const std::size_t rs = start - line_start;
    const std::size_t re = end - line_start;
    // Signed, because a deletion moves the later pieces back.
    const std::ptrdiff_t delta = static_cast<std::ptrdiff_t>(inserted_size) - static_cast<std::ptrdiff_t>(re - rs);
    auto& pieces = shape->pieces;
    // The strict comparison makes an edit at a cut touch both neighbours: with pieces [0, 1030)
    // and [1030, 2100), an insertion at 1030 gives first 0 and last 1.
    std::size_t first = 0;
    while (first + 1 < pieces.size() && pieces[first].end < rs) ++first;
    // Wrapped, an edit in a piece's first row may change where the row before it ends.
    if (metrics_.wrap && first > 0 &&
        (pieces[first].rows < 2 || rs < pieces[first].start + pieces[first].map.to_byte(static_cast<std::size_t>(
                                                                  pieces[first].layout->lineAt(1).textStart()))))
      --first;
    std::size_t last = first;
    while (last + 1 < pieces.size() && pieces[last + 1].start <= re) ++last;
    const std::string_view text = line_text(span.first);
    // The pieces after the edit keep their layouts, at their new places; wrapped, a piece
    // that starts where the edit ends is one of them.
    const std::size_t next = metrics_.wrap && last > first && pieces[last].start >= re ? last : last + 1;
    for (std::size_t i = next; i < pieces.size(); ++i) {
      pieces[i].start = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(pieces[i].start) + delta);
      pieces[i].end = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(pieces[i].end) + delta);
    }
    if (metrics_.wrap) {
      // The end of the inserted text is passed in new coordinates, so a large paste is flowed in
      // full and only the pieces after it use up the budget.
      reflow(*shape, text, first, next, rs + inserted_size);
    } else {
      // pieces[last] was not shifted above, so its old end plus delta is where its text now ends.
      const auto to = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(pieces[last].end) + delta);
      std::vector<Piece> fresh = cut(text, pieces[first].start, to);
      pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(first),
                   pieces.begin() + static_cast<std::ptrdiff_t>(next));
      pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(first), std::make_move_iterator(fresh.begin()),
                    std::make_move_iterator(fresh.end()));
    }
    shape->length = text.size();
    arrange(*shape);
    adopt(span.first, std::move(shape));
    return;
  }
  // Counted before the erase, while the old shapes can still be seen. This path also serves a
  // single line that was never shaped, which just gets a new estimate.
  for (std::size_t i = 0; i < span.old_count; ++i)
    if (paragraphs_[span.first + i].shape) --shaped_;
  const auto at = paragraphs_.begin() + static_cast<std::ptrdiff_t>(span.first);
  paragraphs_.erase(at, at + static_cast<std::ptrdiff_t>(span.old_count));
  std::vector<Paragraph> fresh(span.new_count);
  paragraphs_.insert(paragraphs_.begin() + static_cast<std::ptrdiff_t>(span.first),
                     std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
  heights_.splice(span.first, span.old_count, estimates(span.first, span.new_count));
}

// Mixes the values in order, so swapped segments give another result. The row number is left out:
// a row that only moves up or down keeps its stamp unless it becomes, or stops being, the line's
// last. x counts in 64ths, so 10.5 enters as 672.
std::uint64_t Layout::row_stamp(std::size_t line, std::size_t row) {
  const Shape& s = shape(line);
  const Row& r = s.rows[row];
  std::uint64_t h = 0xcbf29ce484222325ULL;
  auto add = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001b3ULL; };
  for (std::uint32_t i = r.first; i < r.last; ++i) {
    const Segment& seg = s.segments[i];
    add(s.pieces[seg.piece].stamp);
    add(static_cast<std::uint64_t>(seg.line));
    add(static_cast<std::uint64_t>(std::lround(seg.x * 64)));
  }
  add(row + 1 == s.rows.size());
  return h;
}

std::pair<std::size_t, std::size_t> Layout::row_range(std::size_t line, std::size_t row) {
  const Shape& s = shape(line);
  const std::size_t start = s.rows[row].start;
  const std::size_t end = row + 1 < s.rows.size() ? s.rows[row + 1].start : s.length;
  return {start, std::max(start, end)};
}

const Segment& Layout::segment_for(const Shape& shape, const Row& row, std::size_t rel) const {
  // An offset on a cut belongs to the segment after it, and one past every piece to the last
  // segment. The row must have at least one segment, which x_of() checks first.
  for (std::uint32_t i = row.first; i + 1 < row.last; ++i)
    if (rel < shape.pieces[shape.segments[i].piece].end) return shape.segments[i];
  return shape.segments[row.last - 1];
}

float Layout::x_of(std::size_t line, std::size_t row, std::size_t rel) {
  const Shape& s = shape(line);
  const Row& r = s.rows[row];
  if (r.first == r.last) return 0;
  const Segment& seg = segment_for(s, r, rel);
  const Piece& piece = s.pieces[seg.piece];
  // Clamped to the piece, then made relative to it, because the map and the layout both count from
  // the piece's start.
  const std::size_t inside = std::clamp(rel, piece.start, piece.end) - piece.start;
  const QTextLine l = piece.layout->lineAt(seg.line);
  return seg.x + static_cast<float>(l.cursorToX(static_cast<int>(piece.map.to_utf16(inside))));
}

float Layout::row_width(std::size_t line, std::size_t row) {
  const Shape& s = shape(line);
  const Row& r = s.rows[row];
  if (r.first == r.last) return 0;
  const Segment& seg = s.segments[r.last - 1];
  return seg.x + static_cast<float>(s.pieces[seg.piece].layout->lineAt(seg.line).naturalTextWidth());
}

std::pair<std::size_t, bool> Layout::hit(std::size_t line, std::size_t row, float x) {
  const Shape& s = shape(line);
  row = std::min(row, s.rows.size() - 1);
  const Row& r = s.rows[row];
  if (r.first == r.last) return {0, false};
  std::uint32_t chosen = r.first;
  // An x left of the row keeps the first segment.
  for (std::uint32_t i = r.first; i < r.last; ++i)
    if (s.segments[i].x <= x) chosen = i;
  const Segment& seg = s.segments[chosen];
  const Piece& piece = s.pieces[seg.piece];
  const QTextLine l = piece.layout->lineAt(seg.line);
  const int u16 = l.xToCursor(x - seg.x, QTextLine::CursorBetweenCharacters);
  // This calls shape() again, but the line is shaped by now, so nothing is evicted and `s` stays
  // valid.
  const auto [a, b] = row_range(line, row);
  const std::size_t rel = std::clamp(piece.start + piece.map.to_byte(static_cast<std::size_t>(u16)), a, b);
  const bool last_row = row + 1 == s.rows.size();
  // Right of the row (its break spaces included): the row's end, kept on this row.
  const bool beyond = chosen + 1 == r.last && x >= seg.x + static_cast<float>(l.horizontalAdvance());
  // The end of one row is also the start of the next, so the offset alone is ambiguous. For a row
  // [0, 40) that is not the last, a click to its right returns 40 with true.
  if ((rel >= b || beyond) && !last_row) return {b, true};
  return {rel, false};
}

std::pair<float, float> Layout::row_ascent_descent(std::size_t line, std::size_t row) {
  const Shape& s = shape(line);
  const Row& r = s.rows[row];
  float ascent = 0;
  float descent = 0;
  for (std::uint32_t i = r.first; i < r.last; ++i) {
    const QTextLine l = s.pieces[s.segments[i].piece].layout->lineAt(s.segments[i].line);
    ascent = std::max(ascent, static_cast<float>(l.ascent()));
    descent = std::max(descent, static_cast<float>(l.descent()));
  }
  // A row without segments has nothing to measure, so the font's own metrics give it a height.
  if (r.first == r.last) {
    const QFontMetricsF fm(font_);
    return {static_cast<float>(fm.ascent()), static_cast<float>(fm.descent())};
  }
  return {ascent, descent};
}

}  // namespace elvarin::desktop::editor
