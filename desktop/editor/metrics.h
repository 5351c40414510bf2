// The editor's sizes in device pixels, derived from the point size, the zoom and the
// window's scale factor. A value type.
#ifndef ELVARIN_DESKTOP_EDITOR_METRICS_H_
#define ELVARIN_DESKTOP_EDITOR_METRICS_H_

#include <algorithm>
#include <cmath>

namespace elvarin::desktop::editor {

struct Metrics {
  float scale = 1.0f;
  float font_size_pt = 12.0f;
  float zoom = 1.0f;
  float viewport_width = 800.0f;  // device pixels, whole, at least 1
  float viewport_height = 600.0f;
  bool wrap = true;

  // Raw font size: points × 4/3 × zoom × scale.
  float raw_font_size() const { return font_size_pt * 1.3333334f * zoom * scale; }
  float font_px() const { return std::max(raw_font_size(), 1.0f); }
  float line_height() const { return std::max(std::round(raw_font_size() * 1.5f), 1.0f); }
  float pad() const { return std::round(14.0f * scale); }
  float wrap_width() const { return std::max(viewport_width - 2.0f * pad(), 10.0f); }
  // The unit of the underline strokes.
  int unit() const { return std::max(static_cast<int>(std::round(scale)), 1); }

  // Whether the shaping (font and line breaking) of the two differs.
  bool same_shaping(const Metrics& o) const {
    return font_px() == o.font_px() && wrap == o.wrap && (!wrap || wrap_width() == o.wrap_width());
  }
};

}  // namespace elvarin::desktop::editor

#endif  // ELVARIN_DESKTOP_EDITOR_METRICS_H_
