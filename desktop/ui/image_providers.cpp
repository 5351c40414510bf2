/*
 * Parses the id of an image request and refuses a malformed one before painting. An icon goes
 * through tinted_svg(), which draws the SVG and then recolours it in place. A shadow goes through
 * blurred_box(), which paints a box, copies its alpha into a float grid, blurs the grid in two
 * passes and writes it back as black with varying alpha. Each call works on local data, so
 * concurrent requests share nothing.
 */
#include "desktop/ui/image_providers.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace elvarin::desktop::ui {
namespace {

constexpr int kDefaultIconSize = 18;
constexpr int kMaxShadowParameter = 64;

// Gaussian weights of radius `blur` (sigma blur / 2), summing to 1.
std::vector<float> gaussian_kernel(int blur) {
  std::vector<float> weights(2 * static_cast<std::size_t>(blur) + 1);
  // From blur 1 up, the outermost weight is exp(-2), about 0.14 of the centre's. The floor matters
  // at blur 0, where sigma 0 would give 0 / 0.
  const float sigma = std::max(0.5F, static_cast<float>(blur) / 2.0F);
  float sum = 0;
  for (int i = -blur; i <= blur; ++i) {
    const float w = std::exp(-static_cast<float>(i * i) / (2 * sigma * sigma));
    weights[static_cast<std::size_t>(i + blur)] = w;
    sum += w;
  }
  for (float& w : weights) w /= sum;
  return weights;
}

// One pass of a separable blur over a square coverage grid, along rows or columns.
std::vector<float> blur_pass(const std::vector<float>& in, int side, const std::vector<float>& kernel,
                             bool along_rows) {
  const int radius = static_cast<int>(kernel.size() / 2);
  std::vector<float> out(in.size(), 0.0F);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      float sum = 0;
      for (int k = -radius; k <= radius; ++k) {
        const int sx = along_rows ? x + k : x;
        const int sy = along_rows ? y : y + k;
        // Cells outside the grid count as zero coverage; the remaining weights are not rescaled.
        if (sx < 0 || sy < 0 || sx >= side || sy >= side) continue;
        sum += kernel[static_cast<std::size_t>(k + radius)] * in[static_cast<std::size_t>(sy * side + sx)];
      }
      out[static_cast<std::size_t>(y * side + x)] = sum;
    }
  }
  return out;
}

}  // namespace

QImage tinted_svg(const QString& path, QSize size, QColor colour) {
  QSvgRenderer renderer(path);
  if (!renderer.isValid() || size.isEmpty()) return {};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  // Keep the drawing's coverage, replace its colour.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  // SourceIn multiplies the fill by the alpha already there: a pixel with alpha 128 gets an opaque
  // colour at alpha 128.
  painter.fillRect(image.rect(), colour);
  painter.end();
  return image;
}

QImage blurred_box(int corner_radius, int blur, int alpha) {
  // Each side needs 2 * blur + corner_radius pixels, plus one stretchable middle. With radius 6
  // and blur 4 the side is 29: the box covers 4 to 25, its corner ends at 10, and the blur carries
  // the corner's effect to 14, leaving pixel 14 untouched by either corner.
  const int side = 4 * blur + 2 * corner_radius + 1;
  // Coverage of the box, inset by `blur` so that the blur stays inside the image.
  QImage mask(side, side, QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  {
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(blur, blur, side - 2 * blur, side - 2 * blur), corner_radius, corner_radius);
    painter.fillPath(box, Qt::black);
  }
  std::vector<float> coverage(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) coverage[static_cast<std::size_t>(y * side + x)] = qAlpha(mask.pixel(x, y)) / 255.0F;
  }
  if (blur > 0) {
    const std::vector<float> kernel = gaussian_kernel(blur);
    // Rows then columns equal one square kernel at less cost: for blur 64, 2 * 129 products a
    // pixel instead of 129 * 129.
    coverage = blur_pass(blur_pass(coverage, side, kernel, true), side, kernel, false);
  }
  QImage shadow(side, side, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float c = std::clamp(coverage[static_cast<std::size_t>(y * side + x)], 0.0F, 1.0F);
      // Black needs no premultiplying, so the alpha alone is scaled: coverage 0.5 with alpha 80
      // gives 40.
      shadow.setPixel(x, y, qRgba(0, 0, 0, static_cast<int>(std::lround(c * static_cast<float>(alpha)))));
    }
  }
  return shadow;
}

QImage TintedIconProvider::requestImage(const QString& id, QSize* size, const QSize& requested_size) {
  const QStringList parts = id.split(u'/');
  const QColor colour = parts.size() == 2 ? QColor(u'#' + parts[1]) : QColor();
  // A valid colour implies two parts, so this order matters. The name comes without its extension,
  // which is appended below.
  if (!colour.isValid() || parts[0].isEmpty() || parts[0].contains(u'.')) return {};
  // A requested size with either side zero or negative falls back to 18 × 18.
  const QSize pixels = requested_size.isValid() && !requested_size.isEmpty()
                           ? requested_size
                           : QSize(kDefaultIconSize, kDefaultIconSize);
  QImage image = tinted_svg(QStringLiteral(":/Elvarin/Ui/icons/%1.svg").arg(parts[0]), pixels, colour);
  if (size != nullptr) *size = image.size();
  return image;
}

QImage ShadowProvider::requestImage(const QString& id, QSize* size, const QSize& /*requested_size*/) {
  const QStringList parts = id.split(u'/');
  if (parts.size() != 3) return {};
  bool ok_radius = false;
  bool ok_blur = false;
  bool ok_alpha = false;
  const int radius = parts[0].toInt(&ok_radius);
  const int blur = parts[1].toInt(&ok_blur);
  const int alpha = parts[2].toInt(&ok_alpha);
  // The upper bounds limit the image to 4 * 64 + 2 * 64 + 1 = 385 pixels a side.
  if (!ok_radius || !ok_blur || !ok_alpha || radius < 0 || blur < 0 || radius > kMaxShadowParameter ||
      blur > kMaxShadowParameter || alpha < 0 || alpha > 255) {
    return {};
  }
  QImage image = blurred_box(radius, blur, alpha);
  if (size != nullptr) *size = image.size();
  return image;
}

}  // namespace elvarin::desktop::ui
