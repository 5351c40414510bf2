// The editor's image: the viewport cut into bands, one per visual row (plus the margins
// above and below the text). A band is drawn again only when what it shows changed: its
// key covers the line's shape, the decorations on the line, the band's place and the look.
// Rectangles and strokes are drawn exactly by Canvas; glyphs by QPainter, clipped to the
// band, so a band drawn alone equals the same band of a full drawing.
#include "desktop/editor/canvas.h"
#include "desktop/editor/editor.h"

#include <QPainter>
#include <QTextLine>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace elvarin::desktop::editor {

class RowPainter {
 public:
  RowPainter(QImage& image) : canvas(image), painter(&image) {}
  Canvas canvas;
  QPainter painter;
};

namespace {

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h * 0xff51afd7ed558ccdULL;
}

std::uint64_t bits_of(float f) {
  std::uint32_t u = 0;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

void clear_rows(QImage& image, Rgba colour, int top, int bottom) {
  const std::uint8_t px[4] = {colour.r, colour.g, colour.b, 255};
  std::uint32_t word = 0;
  std::memcpy(&word, px, 4);
  for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
    std::fill(row, row + image.width(), word);
  }
}

// Entries of a list sorted by start that may touch [from, to]: from the first whose start is
// at least from − longest.
template <typename T>
auto first_near(const std::vector<T>& list, std::size_t from, std::size_t longest) {
  const std::size_t low = from > longest ? from - longest : 0;
  return std::lower_bound(list.begin(), list.end(), low, [](const T& r, std::size_t v) { return r.start < v; });
}

}  // namespace

std::uint64_t Editor::row_decor_key(std::size_t line, std::size_t a, std::size_t b) const {
  const std::size_t ls = lines_.start(line);
  const std::size_t le = lines_.end(line, text_.size());
  const std::size_t from = ls + a;
  const std::size_t to = ls + b;
  std::uint64_t h = 0;
  // A range draws on the row only when it reaches [from, to]; what it draws depends on its
  // ends clipped to [from, to + 1] (reaching past the row's end counts, not how far).
  auto add_range = [&](std::size_t s, std::size_t e, std::uint64_t tag) {
    if (e < from || s > to) return;
    h = mix(h, tag);
    h = mix(h, std::max(s, from) - from);
    h = mix(h, std::min(e, to + 1) - from);
  };
  const Range sel = selection_range();
  if (sel.start != sel.end) add_range(sel.start, sel.end, focused_ ? 1 : 5);
  if (highlight_) add_range(highlight_->start, highlight_->end, 2);
  const std::vector<Range>& matches = find_matches();
  for (auto it = first_near(matches, ls, longest_match_); it != matches.end() && it->start <= le + 1; ++it)
    add_range(it->start, it->end, current_match_ == *it ? 4 : 3);
  for (auto it = first_near(underlines_, ls, longest_underline_); it != underlines_.end() && it->start <= le; ++it)
    if (it->end > ls) add_range(it->start, it->end, 16 + static_cast<std::uint64_t>(it->stroke));
  return h;
}

const QImage& Editor::render() {
  ensure_layout();
  render_dirty_ = false;
  const Metrics& m = metrics();
  const int width = static_cast<int>(m.viewport_width);
  const int height = static_cast<int>(m.viewport_height);
  if (image_.width() != width || image_.height() != height) {
    image_ = QImage(width, height, QImage::Format_RGBA8888);
    bands_.clear();
  }
  image_.bits();  // detach from the copy the window holds before drawing in place
  scroll_image(static_cast<int>(scroll_y_ - image_scroll_y_));
  image_scroll_y_ = scroll_y_;
  const float pad = m.pad();
  const float lh = m.line_height();
  const float oy = pad - scroll_y_;
  const std::uint64_t look =
      mix(mix(look_, bits_of(scroll_x_)),
          std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(&colors_), sizeof colors_)));
  RowPainter rp(image_);
  std::unordered_map<int, Band> shown;
  rows_drawn_ = 0;
  // Draws [top, bottom) unless the image already shows it with the same key.
  auto band = [&](float y, float bottom_y, std::uint64_t key, auto&& draw) {
    const int top = std::max(static_cast<int>(y), 0);
    const int bottom = std::min(static_cast<int>(bottom_y), height);
    if (bottom <= top) return;
    key = mix(mix(key, bits_of(y - oy)), look);  // the place in the content, not on the image
    shown[top] = Band{bottom, key, y >= 0 && bottom_y <= static_cast<float>(height)};
    const auto it = bands_.find(top);
    if (it != bands_.end() && it->second.bottom == bottom && it->second.key == key && it->second.whole) return;
    rp.canvas.clip_rows(top, bottom);
    rp.painter.setClipRect(QRect(0, top, width, bottom - top));
    clear_rows(image_, colors_.background, top, bottom);
    draw();
    ++rows_drawn_;
  };
  auto nothing = [] {};
  band(0, oy, 0x70, nothing);  // the margin above the text
  float y_end = oy;
  std::size_t line = layout_.line_at(std::max(0.0, static_cast<double>(scroll_y_) - pad));
  for (; line < layout_.line_count(); ++line) {
    const float top = static_cast<float>(layout_.top(line)) + oy;
    if (top >= static_cast<float>(height)) break;
    const std::size_t rows = layout_.row_count(line);
    for (std::size_t row = 0; row < rows; ++row) {
      const float y = top + static_cast<float>(row) * lh;
      if (y + lh <= 0 || y >= static_cast<float>(height)) continue;
      const auto [a, b] = layout_.row_range(line, row);
      const std::uint64_t key = mix(layout_.row_stamp(line, row), row_decor_key(line, a, b));
      band(y, y + lh, key, [&] { draw_band(rp, line, row, static_cast<int>(y), static_cast<int>(y + lh)); });
    }
    y_end = static_cast<float>(layout_.top(line) + layout_.height(line)) + oy;
  }
  if (line == layout_.line_count()) band(y_end, static_cast<float>(height), 0x71, nothing);  // below the text
  bands_ = std::move(shown);
  return image_;
}

void Editor::scroll_image(int dy) {
  const int height = image_.height();
  if (dy == 0 || bands_.empty()) return;
  if (std::abs(dy) >= height) {
    bands_.clear();
    return;
  }
  // Move the pixels with the content, then the bands that stay whole on the image.
  const auto row_bytes = static_cast<std::size_t>(image_.bytesPerLine());
  uchar* bits = image_.bits();
  const auto kept = static_cast<std::size_t>(height - std::abs(dy)) * row_bytes;
  if (dy > 0) {
    std::memmove(bits, bits + static_cast<std::size_t>(dy) * row_bytes, kept);
  } else {
    std::memmove(bits + static_cast<std::size_t>(-dy) * row_bytes, bits, kept);
  }
  std::unordered_map<int, Band> moved;
  for (const auto& [top, band] : bands_) {
    if (band.whole && top - dy >= 0 && band.bottom - dy <= height)
      moved[top - dy] = Band{band.bottom - dy, band.key, true};
  }
  bands_ = std::move(moved);
}

void Editor::draw_band(RowPainter& rp, std::size_t line, std::size_t row, int y_top, int y_bottom) {
  const Metrics& m = metrics();
  const float ox = m.pad() - scroll_x_;
  const float lh = m.line_height();
  const float fs = m.raw_font_size();
  const int unit = m.unit();
  const auto y = static_cast<float>(y_top);
  const std::size_t ls = lines_.start(line);
  const std::size_t le = lines_.end(line, text_.size());
  const std::size_t len = le - ls;
  const auto [a, b] = layout_.row_range(line, row);
  const bool last = row + 1 == layout_.row_count(line);
  auto x_at = [&](std::size_t rel) { return layout_.x_of(line, row, rel); };
  // Whether an empty part [s, s] of a range reaching r1 is drawn.
  auto empty_part_shown = [&](std::size_t s, std::size_t r1) { return r1 > b && (s != b || last); };

  auto fill_range = [&](std::size_t rs, std::size_t re, Rgba colour) {
    if (re < ls || rs > le + 1) return;
    const std::size_t r1 = re > ls ? re - ls : 0;
    const std::size_t s = std::max(rs > ls ? rs - ls : 0, a);
    const std::size_t e = std::min(r1, b);
    if (s > e || (s == e && !empty_part_shown(s, r1))) return;
    const float x1 = x_at(s);
    float x2 = x_at(e);
    if (r1 >= b) {
      if (last && r1 > b) x2 += std::max(0.35f * fs, 2.0f);
      if (!last) x2 = std::max(x2, layout_.row_width(line, row));
    }
    rp.canvas.fill_rect(colour, std::min(x1, x2) + ox, y, std::max(x1, x2) + ox, y + lh);
  };
  if (highlight_) fill_range(highlight_->start, highlight_->end, colors_.finding_highlight);
  const std::vector<Range>& matches = find_matches();
  for (auto it = first_near(matches, ls, longest_match_); it != matches.end() && it->start <= le; ++it) {
    if (it->end < ls) continue;
    fill_range(it->start, it->end, current_match_ == *it ? colors_.find_current : colors_.find_match);
  }
  const Range sel = selection_range();
  if (sel.start != sel.end) fill_range(sel.start, sel.end, focused_ ? colors_.selection : colors_.selection_unfocused);

  // Glyphs, centred vertically in the row.
  const Shape& shape = layout_.shape(line);
  const auto [ascent, descent] = layout_.row_ascent_descent(line, row);
  const float baseline = y + (lh - (ascent + descent)) * 0.5f + ascent;
  rp.painter.setPen(QColor(colors_.text.r, colors_.text.g, colors_.text.b));
  const Row& r = shape.rows[row];
  for (std::uint32_t i = r.first; i < r.last; ++i) {
    const Segment& seg = shape.segments[i];
    const QTextLine l = shape.pieces[seg.piece].layout->lineAt(seg.line);
    l.draw(&rp.painter, QPointF(ox + seg.x, baseline - static_cast<float>(l.ascent())));
  }

  // Underlines.
  const float yu = baseline + std::max(0.45f * descent, 2.0f * static_cast<float>(unit));
  for (auto it = first_near(underlines_, ls, longest_underline_); it != underlines_.end() && it->start <= le; ++it) {
    if (it->end <= ls) continue;
    const std::size_t r1 = std::min(it->end - ls, len);
    const std::size_t s = std::max(it->start > ls ? it->start - ls : 0, a);
    const std::size_t e = std::min(r1, b);
    if (s > e || (s == e && !empty_part_shown(s, r1))) continue;
    const float x1 = x_at(s);
    float x2 = x_at(e);
    const bool continues = r1 >= b && !last;
    if (continues) x2 = std::max(x2, layout_.row_width(line, row));
    float right = std::max(x1, x2);
    if (continues) right = std::min(right, x_at(b));
    const float left = std::min(x1, x2);
    rp.canvas.draw_underline(it->stroke, colors_.stroke(it->stroke), left + ox,
                             std::max(right, left + 2.0f * static_cast<float>(unit)) + ox, yu, unit);
  }
  (void)y_bottom;
}

void Editor::set_theme(const EditorColors& colors) {
  if (colors == colors_) return;
  colors_ = colors;
  render_dirty_ = true;
}

}  // namespace elvarin::desktop::editor
