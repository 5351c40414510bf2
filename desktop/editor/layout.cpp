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

bool is_ascii_start(unsigned char c) { return c < 0x80 && c != ' ' && c != '\n'; }

}  // namespace

Layout::Layout(const std::string& text, const LineIndex& lines) : text_(text), lines_(lines) {
  font_.setFamily(QStringLiteral("Noto Sans"));
  option_.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
  apply_font();
}

void Layout::set_font_family(const QString& family) {
  QStringList families{family};
  families += fallbacks_;
  families.removeDuplicates();
  font_.setFamilies(families);
  apply_font();
}

void Layout::set_fallback_families(const QStringList& families) {
  fallbacks_ = families;
  set_font_family(font_.families().value(0, font_.family()));
}

void Layout::set_metrics(const Metrics& metrics) {
  const bool reshape = !metrics_.same_shaping(metrics);
  metrics_ = metrics;
  if (reshape) apply_font();
}

void Layout::apply_font() {
  font_.setPixelSize(std::max(1, static_cast<int>(std::lround(metrics_.font_px()))));
  option_.setWrapMode(metrics_.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  option_.setTabStopDistance(4 * QFontMetricsF(font_).horizontalAdvance(QLatin1Char(' ')));
  reset();
}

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

std::vector<std::pair<std::size_t, std::size_t>> Layout::cut(std::string_view line, std::size_t from,
                                                             std::size_t to) const {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  std::size_t pos = from;
  while (to - pos > 2 * kPieceBytes) {
    const std::size_t limit = std::min(to - 1, pos + 4 * kPieceBytes);
    std::size_t at = 0;
    for (std::size_t c = pos + kPieceBytes; c < limit && at == 0; ++c)
      if (line[c - 1] == ' ' && is_ascii_start(static_cast<unsigned char>(line[c]))) at = c;
    // No space: before any ASCII character (it starts a cluster), else at a character start.
    for (std::size_t c = pos + kPieceBytes; c < limit && at == 0; ++c)
      if (is_ascii_start(static_cast<unsigned char>(line[c]))) at = c;
    for (std::size_t c = pos + kPieceBytes; c < limit && at == 0; ++c)
      if ((static_cast<unsigned char>(line[c]) & 0xC0) != 0x80) at = c;
    if (at == 0) break;
    out.emplace_back(pos, at);
    pos = at;
  }
  out.emplace_back(pos, to);
  return out;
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
    l.setPosition(QPointF(0, 0));
  }
  piece.layout->endLayout();
  return piece;
}

void Layout::arrange(Shape& shape) const {
  shape.segments.clear();
  shape.rows.clear();
  shape.width = 0;
  float x = 0;
  for (std::uint32_t p = 0; p < shape.pieces.size(); ++p) {
    const Piece& piece = shape.pieces[p];
    for (int k = 0; k < piece.layout->lineCount(); ++k) {
      const QTextLine l = piece.layout->lineAt(k);
      const auto index = static_cast<std::uint32_t>(shape.segments.size());
      if (metrics_.wrap || shape.rows.empty()) {
        const std::size_t start =
            shape.rows.empty() ? 0 : piece.start + piece.map.to_byte(static_cast<std::size_t>(l.textStart()));
        shape.rows.push_back(Row{index, index, start});
        x = 0;
      }
      shape.segments.push_back(Segment{p, k, x});
      shape.rows.back().last = index + 1;
      shape.width = std::max(shape.width, x + static_cast<float>(l.naturalTextWidth()));
      x += static_cast<float>(l.horizontalAdvance());
    }
  }
  if (shape.rows.empty()) shape.rows.push_back(Row{});
}

void Layout::adopt(std::size_t line, std::unique_ptr<Shape> shape) {
  Paragraph& p = paragraphs_[line];
  if (!p.shape) ++shaped_;
  widest_ = std::max(widest_, shape->width);
  heights_.set(line, metrics_.line_height() * static_cast<float>(shape->rows.size()));
  p.shape = std::move(shape);
  if (shaped_ > kMaxShaped) evict_far_from(line);
}

void Layout::evict_far_from(std::size_t line) {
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
  for (const auto& [s, e] : cut(text, 0, text.size())) shape->pieces.push_back(shape_piece(text, s, e));
  arrange(*shape);
  adopt(line, std::move(shape));
  return *paragraphs_[line].shape;
}

void Layout::replace(const LineSpan& span, std::size_t start, std::size_t end, std::size_t inserted_size) {
  const bool inside_one = span.old_count == 1 && span.new_count == 1;
  if (inside_one && paragraphs_[span.first].shape) {
    // Reshape only the pieces the edit touches (with a neighbour when it sits on a cut).
    std::unique_ptr<Shape> shape = std::move(paragraphs_[span.first].shape);
    --shaped_;
    const std::size_t line_start = lines_.start(span.first);
    const std::size_t rs = start - line_start;
    const std::size_t re = end - line_start;
    const std::ptrdiff_t delta = static_cast<std::ptrdiff_t>(inserted_size) - static_cast<std::ptrdiff_t>(re - rs);
    auto& pieces = shape->pieces;
    std::size_t first = 0;
    while (first + 1 < pieces.size() && pieces[first].end < rs) ++first;
    std::size_t last = first;
    while (last + 1 < pieces.size() && pieces[last + 1].start <= re) ++last;
    const std::size_t from = pieces[first].start;
    const auto to = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(pieces[last].end) + delta);
    const std::string_view text = line_text(span.first);
    std::vector<Piece> fresh;
    for (const auto& [s, e] : cut(text, from, to)) fresh.push_back(shape_piece(text, s, e));
    for (std::size_t i = last + 1; i < pieces.size(); ++i) {
      pieces[i].start = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(pieces[i].start) + delta);
      pieces[i].end = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(pieces[i].end) + delta);
    }
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(first),
                 pieces.begin() + static_cast<std::ptrdiff_t>(last + 1));
    pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(first), std::make_move_iterator(fresh.begin()),
                  std::make_move_iterator(fresh.end()));
    shape->length = text.size();
    arrange(*shape);
    adopt(span.first, std::move(shape));
    return;
  }
  for (std::size_t i = 0; i < span.old_count; ++i)
    if (paragraphs_[span.first + i].shape) --shaped_;
  const auto at = paragraphs_.begin() + static_cast<std::ptrdiff_t>(span.first);
  paragraphs_.erase(at, at + static_cast<std::ptrdiff_t>(span.old_count));
  std::vector<Paragraph> fresh(span.new_count);
  paragraphs_.insert(paragraphs_.begin() + static_cast<std::ptrdiff_t>(span.first),
                     std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
  heights_.splice(span.first, span.old_count, estimates(span.first, span.new_count));
}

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
  for (std::uint32_t i = r.first; i < r.last; ++i)
    if (s.segments[i].x <= x) chosen = i;
  const Segment& seg = s.segments[chosen];
  const Piece& piece = s.pieces[seg.piece];
  const QTextLine l = piece.layout->lineAt(seg.line);
  const int u16 = l.xToCursor(x - seg.x, QTextLine::CursorBetweenCharacters);
  const auto [a, b] = row_range(line, row);
  const std::size_t rel = std::clamp(piece.start + piece.map.to_byte(static_cast<std::size_t>(u16)), a, b);
  const bool last_row = row + 1 == s.rows.size();
  // Right of the row (its break spaces included): the row's end, kept on this row.
  const bool beyond = chosen + 1 == r.last && x >= seg.x + static_cast<float>(l.horizontalAdvance());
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
  if (r.first == r.last) {
    const QFontMetricsF fm(font_);
    return {static_cast<float>(fm.ascent()), static_cast<float>(fm.descent())};
  }
  return {ascent, descent};
}

}  // namespace elvarin::desktop::editor
