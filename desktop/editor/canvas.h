// Exact drawing on the editor image's RGBA pixels: rectangles with fractional coverage at
// their left and right edges, and the five underline strokes. Every pixel written becomes
// opaque. Writes are clipped to the image, optionally to a band of rows (the row being
// redrawn). Views a QImage of format RGBA8888 that must outlive it. UI thread only.
#ifndef ELVARIN_DESKTOP_EDITOR_CANVAS_H_
#define ELVARIN_DESKTOP_EDITOR_CANVAS_H_

#include "desktop/editor/colors.h"
#include "desktop/editor/underline.h"

#include <QImage>

namespace elvarin::desktop::editor {

class Canvas {
 public:
  explicit Canvas(QImage& image) : image_(image), clip_bottom_(image.height()) {}

  // Limits writes to rows [top, bottom).
  void clip_rows(int top, int bottom);
  // Blends [x0, x1) × [y0, y1): rows rounded, columns covered by their fraction.
  void fill_rect(Rgba colour, float x0, float y0, float x1, float y1);
  // One underline segment from x0 to x1 at y, in the stroke's geometry for unit `a`.
  void draw_underline(Stroke stroke, Rgba colour, float x0, float x1, float y, int a);

 private:
  void blend(int x, int y, Rgba colour, float opacity);
  void wave(Rgba colour, float x0, float x1, float y, float a);

  QImage& image_;
  int clip_top_ = 0;
  int clip_bottom_;
};

}  // namespace elvarin::desktop::editor

#endif  // ELVARIN_DESKTOP_EDITOR_CANVAS_H_
