// The editor's viewport: metrics, scrolling, caret positions and hit testing over the lazy
// layout.
#include "desktop/editor/editor.h"

#include <algorithm>
#include <cmath>

namespace elvarin::desktop::editor {

// Callers pass a changed copy of the metrics, as the old ones are still needed here for comparison
// and for the top line. The restored scroll is neither rounded nor clamped: the callers finish
// with set_scroll or ensure_cursor_visible, which do both.
void Editor::metrics_changed(const Metrics& m) {
  const bool reshaped = !metrics().same_shaping(m);
  // The line at the top of the view stays there: heights of the lines above it change (they
  // are estimated again), so the offset is taken from that line, shaped at once.
  const double content_top = std::max(0.0, static_cast<double>(scroll_y_) - metrics().pad());
  const std::size_t anchor = layout_.line_at(content_top);
  // A fraction of the line's height, so it survives a change of that height: 20 pixels into a
  // 40-pixel line becomes 50 pixels into the same line at 100.
  const double within = (content_top - layout_.top(anchor)) / layout_.height(anchor);
  layout_.set_metrics(m);
  ++look_;
  render_dirty_ = true;
  if (reshaped && scroll_y_ > 0) {
    layout_.shape(anchor);
    scroll_y_ =
        static_cast<float>(layout_.top(anchor) + std::clamp(within, 0.0, 1.0) * layout_.height(anchor) + m.pad());
  }
}

void Editor::set_viewport(float width, float height, float scale) {
  const float s = std::isfinite(scale) && scale > 0 ? scale : 1.0f;
  Metrics m = metrics();
  const float w = std::max(std::round(width * s), 1.0f);
  const float h = std::max(std::round(height * s), 1.0f);
  if (w == m.viewport_width && h == m.viewport_height && s == m.scale) return;
  // Must be computed before the new scale is stored. It applies to the horizontal scroll;
  // metrics_changed has already found the vertical one again from the top line when the shaping
  // changed.
  const float ratio = s / m.scale;
  m.viewport_width = w;
  m.viewport_height = h;
  m.scale = s;
  metrics_changed(m);
  set_scroll(scroll_x_ * ratio, scroll_y_);
}

void Editor::set_zoom(float zoom) {
  Metrics m = metrics();
  m.zoom = zoom;
  metrics_changed(m);
  ensure_cursor_visible();
}

void Editor::set_font_size(float points) {
  Metrics m = metrics();
  m.font_size_pt = points;
  metrics_changed(m);
  ensure_cursor_visible();
}

void Editor::set_wrap(bool wrap) {
  Metrics m = metrics();
  m.wrap = wrap;
  if (wrap) scroll_x_ = 0;
  metrics_changed(m);
  ensure_cursor_visible();
}

void Editor::set_font_family(const QString& family) {
  layout_.set_font_family(family);
  ++look_;
  render_dirty_ = true;
}

void Editor::set_fallback_families(const QStringList& families) {
  layout_.set_fallback_families(families);
  ++look_;
  render_dirty_ = true;
}

void Editor::set_scroll(float x, float y) {
  // Whole device pixels: every row of the image then starts on a pixel row.
  x = std::round(x);
  y = std::round(y);
  if (x != scroll_x_ || y != scroll_y_) {
    scroll_x_ = x;
    scroll_y_ = y;
    render_dirty_ = true;
  }
  // Called even when the position is unchanged, since the content or the viewport may have changed
  // size since the last scroll.
  clamp_scroll();
}

void Editor::clamp_scroll() {
  const Metrics& m = metrics();
  const float pad = m.pad();
  // The padding counts above and below the text: 1000 pixels of content, a padding of 10 and a
  // viewport of 600 allow a scroll up to 420. Content shorter than the view gives 0.
  const float max_y = std::max(static_cast<float>(content_height()) + 2 * pad - m.viewport_height, 0.0f);
  const float max_x = m.wrap ? 0.0f : std::max(content_width() + 2 * pad + m.raw_font_size() - m.viewport_width, 0.0f);
  const float y = std::round(std::clamp(scroll_y_, 0.0f, max_y));
  const float x = std::round(std::clamp(scroll_x_, 0.0f, max_x));
  if (x != scroll_x_ || y != scroll_y_) {
    scroll_x_ = x;
    scroll_y_ = y;
    render_dirty_ = true;
  }
}

void Editor::scroll_to_logical(float x, float y) {
  ensure_layout();
  set_scroll(x * metrics().scale, y * metrics().scale);
}

void Editor::scroll_by(float dx, float dy) {
  ensure_layout();
  set_scroll(scroll_x_ + dx, scroll_y_ + dy);
}

// Shaping a line can replace its estimated height and so move the lines below it; the loop
// therefore reads each top afresh. The clamp comes last because the content height may have
// changed too.
void Editor::ensure_layout() {
  const Metrics& m = metrics();
  const double top = std::max(0.0, static_cast<double>(scroll_y_) - m.pad());
  const double bottom = top + m.viewport_height;
  for (std::size_t l = layout_.line_at(top); l < layout_.line_count() && layout_.top(l) < bottom; ++l) {
    layout_.shape(l);
    // The rows drawn of a line that an edit's reflow left open are reflowed first.
    layout_.settle(l, static_cast<std::size_t>(std::max(0.0, (bottom - layout_.top(l)) / m.line_height())));
  }
  clamp_scroll();
}

CaretPos Editor::caret_doc_pos(std::size_t pos, bool affinity) {
  pos = clamp_floor(pos);
  const std::size_t line = lines_.line_of(pos);
  const std::size_t rel = pos - lines_.start(line);
  const std::size_t rows = layout_.row_count(line);
  std::size_t row = 0;
  for (std::size_t i = 0; i < rows; ++i) {
    const auto [a, b] = layout_.row_range(line, i);
    // An offset where a line wraps belongs to two rows. With rows [0, 10) and [10, 18), offset 10
    // is on the second, or on the first when the affinity is true. The last row also takes its own
    // end.
    if (a <= rel && (rel < b || i + 1 == rows || (rel == b && affinity))) {
      row = i;
      break;
    }
  }
  const float lh = metrics().line_height();
  return {line, row, layout_.x_of(line, row, rel),
          static_cast<float>(layout_.top(line)) + static_cast<float>(row) * lh};
}

std::pair<std::size_t, bool> Editor::hit_in_line(std::size_t line, std::size_t row, float x) {
  const auto [rel, affinity] = layout_.hit(line, row, x);
  return {lines_.start(line) + rel, affinity};
}

// Turns the logical point into content pixels by applying the scale, adding the scroll and
// removing the padding. A point above the text uses the first row, and one below the last line
// gives the end of the text.
std::pair<std::size_t, bool> Editor::hit(float x, float y) {
  ensure_layout();
  const Metrics& m = metrics();
  const double dy = static_cast<double>(y) * m.scale + scroll_y_ - m.pad();
  const float dx = x * m.scale + scroll_x_ - m.pad();
  if (dy < 0) return hit_in_line(0, 0, dx);
  const std::size_t line = layout_.line_at(dy);
  // A dragged pointer can lie outside the view, on a line that ensure_layout did not shape.
  layout_.shape(line);
  if (line + 1 == layout_.line_count() && dy >= layout_.top(line) + layout_.height(line)) return {text_.size(), false};
  const double inside = (dy - layout_.top(line)) / m.line_height();
  const auto row = std::min(static_cast<std::size_t>(std::max(0.0, std::floor(inside))), layout_.row_count(line) - 1);
  return hit_in_line(line, row, dx);
}

// Scrolls by the least that shows the whole caret row with its padding. With 20-pixel rows, a
// padding of 10, a viewport of 600 and the caret at y = 700, a scroll of 0 becomes 140.
void Editor::ensure_cursor_visible() {
  const CaretPos c = caret_doc_pos(caret_, caret_affinity_);
  const Metrics& m = metrics();
  const float pad = m.pad();
  const float lh = m.line_height();
  float y = scroll_y_;
  float x = scroll_x_;
  if (y > c.y) {
    y = c.y;
  } else if (c.y + lh + 2 * pad > y + m.viewport_height) {
    y = c.y + lh + 2 * pad - m.viewport_height;
  }
  if (!m.wrap) {
    // Sideways, a margin of two font sizes is left, so that some text beyond the caret shows as
    // well.
    const float fs = m.raw_font_size();
    if (x > c.x) {
      x = std::max(c.x - 2 * fs, 0.0f);
    } else if (c.x + 2 * pad + 2 * fs > x + m.viewport_width) {
      x = c.x + 2 * pad + 2 * fs - m.viewport_width;
    }
  }
  // Called even when the caret was already in view, which also brings the scroll back within its
  // limits after the text or metrics change.
  set_scroll(x, y);
}

}  // namespace elvarin::desktop::editor
