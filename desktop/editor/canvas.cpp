/*
 * Shapes become pixels by coverage: fill_rect and wave work out what share of a pixel the shape
 * covers, multiply it by the colour's alpha and hand the result to blend, which writes the pixels
 * and checks the bounds. draw_underline sits above them and turns a stroke and its unit into
 * rectangles or a wave. The row band set by clip_rows holds for later drawing until it is set
 * again.
 */
#include "desktop/editor/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace elvarin::desktop::editor {

void Canvas::clip_rows(int top, int bottom) {
  clip_top_ = std::max(top, 0);
  clip_bottom_ = std::min(bottom, image_.height());
}

// `a` is the opacity from 0 to 1. Adding 0.5 before the cast rounds to nearest: black at 0.5 over
// 255 gives 127.5 + 0.5 = 128.
void Canvas::blend(int x, int y, Rgba colour, float a) {
  if (x < 0 || x >= image_.width() || y < clip_top_ || y >= clip_bottom_ || a <= 0) return;
  uchar* px = image_.scanLine(y) + 4 * x;
  auto mix = [a](uchar old, std::uint8_t fresh) {
    const float v = static_cast<float>(old) * (1 - a) + static_cast<float>(fresh) * a + 0.5f;
    return static_cast<uchar>(std::clamp(v, 0.0f, 255.0f));
  };
  px[0] = mix(px[0], colour.r);
  px[1] = mix(px[1], colour.g);
  px[2] = mix(px[2], colour.b);
  px[3] = 255;
}

// From x0 = 2.25 to x1 = 4.5, columns 2, 3 and 4 get covers of 0.75, 1 and 0.5. A rectangle whose
// two rows round to the same number draws nothing.
void Canvas::fill_rect(Rgba colour, float x0, float y0, float x1, float y1) {
  const float cx0 = std::max(x0, 0.0f);
  const float cx1 = std::min(x1, static_cast<float>(image_.width()));
  const int ry0 = static_cast<int>(std::round(std::max(y0, 0.0f)));
  const int ry1 = static_cast<int>(std::round(std::min(y1, static_cast<float>(image_.height()))));
  if (cx1 <= cx0 || ry1 <= ry0) return;
  const float alpha = static_cast<float>(colour.a) / 255.0f;
  const int c0 = static_cast<int>(std::floor(cx0));
  const int c1 = static_cast<int>(std::ceil(cx1));
  for (int c = c0; c < c1; ++c) {
    const float cover =
        std::clamp(std::min(cx1, static_cast<float>(c + 1)) - std::max(cx0, static_cast<float>(c)), 0.0f, 1.0f);
    const float a = cover * alpha;
    if (a <= 0) continue;
    for (int r = std::max(ry0, clip_top_); r < std::min(ry1, clip_bottom_); ++r) blend(c, r, colour, a);
  }
}

// The wave has a period of 5a and a thickness of 1.5a, its centre moving between y and y + 2.5a.
// The phase counts from x0, so a segment starts at mid-height wherever it lies.
void Canvas::wave(Rgba colour, float x0, float x1, float y, float a) {
  const float alpha = static_cast<float>(colour.a) / 255.0f;
  for (float x = std::floor(x0); x < x1; x += 1) {
    const float centre = y + 1.25f * a + 1.25f * a * std::sin(2 * std::numbers::pi_v<float> * (x - x0) / (5 * a));
    const float top = centre - 0.75f * a;
    const float bottom = centre + 0.75f * a;
    for (float yy = std::floor(top); yy < bottom; yy += 1) {
      const float cover = std::clamp(std::min(yy + 1, bottom) - std::max(yy, top), 0.0f, 1.0f);
      blend(static_cast<int>(x), static_cast<int>(yy), colour, cover * alpha);
    }
  }
}

// `unit` must be at least 1, as the dash loops advance by multiples of it. With unit 2, half is 1
// and the Typography bar is 3 rows thick.
void Canvas::draw_underline(Stroke stroke, Rgba colour, float x0, float x1, float y, int unit) {
  const auto a = static_cast<float>(unit);
  const float yr = std::round(y);
  const float half = std::floor(a / 2);
  switch (stroke) {
    case Stroke::Spelling: wave(colour, x0, x1, y, a); break;
    case Stroke::Grammar:
      fill_rect(colour, x0, yr, x1, yr + a);
      fill_rect(colour, x0, yr + 2 * a, x1, yr + 3 * a);
      break;
    case Stroke::Typography: fill_rect(colour, x0, yr + a, x1, yr + 2 * a + half); break;
    case Stroke::Style:
      for (float x = x0; x < x1; x += 4 * a) fill_rect(colour, x, yr + a, std::min(x + 2 * a, x1), yr + 3 * a);
      break;
    case Stroke::Regional:
      for (float x = x0; x < x1; x += 8 * a) fill_rect(colour, x, yr + a, std::min(x + 5 * a, x1), yr + 2 * a + half);
      break;
  }
}

}  // namespace elvarin::desktop::editor
