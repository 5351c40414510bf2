// Images the widgets need that Qt Quick on the software renderer cannot make itself:
// icons tinted with one colour by state, and pre-blurred shadows for border images.
//
//   image://tinted/NAME/RRGGBB      icons/NAME.svg of this module, every pixel in colour RRGGBB,
//                                    keeping the drawing's coverage as alpha
//   image://shadow/RADIUS/BLUR/ALPHA a black rounded box (corner RADIUS) blurred by BLUR px
//                                    at opacity ALPHA/255, as a (4·BLUR + 2·RADIUS + 1)² image
//                                    whose middle row and column stretch
//
// A malformed id gives a null image. Thread safety: the providers keep no state; Qt may
// call them from its image loader threads.
#ifndef ELVARIN_DESKTOP_UI_IMAGE_PROVIDERS_H
#define ELVARIN_DESKTOP_UI_IMAGE_PROVIDERS_H

#include <QColor>
#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

namespace elvarin::desktop::ui {

// Renders an SVG file to `size` pixels and paints `colour` through its coverage.
// A file that cannot be read gives a null image.
QImage tinted_svg(const QString& path, QSize size, QColor colour);

// The shadow image described above.
QImage blurred_box(int corner_radius, int blur, int alpha);

class TintedIconProvider final : public QQuickImageProvider {
 public:
  TintedIconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
  QImage requestImage(const QString& id, QSize* size, const QSize& requested_size) override;
};

class ShadowProvider final : public QQuickImageProvider {
 public:
  ShadowProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
  QImage requestImage(const QString& id, QSize* size, const QSize& requested_size) override;
};

}  // namespace elvarin::desktop::ui

#endif  // ELVARIN_DESKTOP_UI_IMAGE_PROVIDERS_H
