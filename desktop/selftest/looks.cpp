/*
 * Reads what a window shows in two ways: by walking its item tree for texts and particular items,
 * and by measuring pixels of its picture. The pixel functions scale logical positions by the
 * image's device pixel ratio, so that ratio must be set on the image. ink_strength() joins them: a
 * corner gives the background, ink() finds the farthest colour and distance() measures the gap.
 */
#include "desktop/selftest/looks.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace elvarin::desktop::selftest {

namespace {

void collect_texts(QQuickItem* item, QStringList& texts) {
  // An invisible item ends the walk there, so its children are left out too.
  if (!item->isVisible()) return;
  // Text elements and controls both have a font; other items with a text property do not draw it.
  if (const QString text = item->property("text").toString(); !text.isEmpty() && item->property("font").isValid())
    texts << text;
  for (QQuickItem* child : item->childItems()) collect_texts(child, texts);
}

bool is_popup_layer(const QQuickItem* item) {
  return QString::fromLatin1(item->metaObject()->className()) == "QQuickOverlay";
}

}  // namespace

QRectF window_rect(const QQuickItem* item) {
  if (item == nullptr) return {};
  // Only the origin is mapped; the size is the item's own, without any scaling applied to it.
  return QRectF(item->mapToScene(QPointF(0, 0)), item->size());
}

QQuickItem* find_item_if(QQuickItem* root, const std::function<bool(QQuickItem*)>& match) {
  if (root == nullptr) return nullptr;
  // Depth first, parent before children: an enclosing item that matches hides matches inside it.
  if (match(root)) return root;
  for (QQuickItem* child : root->childItems())
    if (QQuickItem* found = find_item_if(child, match)) return found;
  return nullptr;
}

QStringList popup_texts(QQuickWindow& window) {
  QStringList texts;
  for (QQuickItem* top : window.contentItem()->childItems())
    if (is_popup_layer(top)) collect_texts(top, texts);
  return texts;
}

QQuickItem* file_dialog_path_bar(QQuickWindow& window) {
  return find_item_if(window.contentItem(), [](QQuickItem* item) {
    // The bar is recognised by having both properties; isValid() asks whether they exist, not
    // whether they are set.
    return item->property("upButton").isValid() && item->property("textField").isValid();
  });
}

QColor pixel_at(const QImage& image, QPointF window_point) {
  const QPointF device = window_point * image.devicePixelRatio();
  // At a ratio of 1.5 the point (3, 5) becomes (4.5, 7.5) and reads pixel (4, 7).
  return image.pixelColor(static_cast<int>(std::floor(device.x())), static_cast<int>(std::floor(device.y())));
}

QColor ink(const QImage& image, QRectF window_area, QColor background) {
  const qreal ratio = image.devicePixelRatio();
  // The area grows outward to whole pixels and is then clipped to the image. If nothing remains,
  // the loops do not run and the background is returned.
  const QRect area = QRectF(window_area.topLeft() * ratio, window_area.size() * ratio).toAlignedRect() & image.rect();
  QColor best = background;
  int best_distance = -1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (const int d = distance(c, background); d > best_distance) {
        best = c;
        best_distance = d;
      }
    }
  }
  return best;
}

int distance(QColor a, QColor b) {
  // For (10, 20, 30) and (15, 10, 30) the differences are 5, 10 and 0, so the distance is 10.
  // Alpha is not compared.
  return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

int ink_strength(const QImage& image, QRectF window_area) {
  // The top-left corner must be free of ink, since its colour is taken as the background.
  const QColor background = pixel_at(image, window_area.topLeft());
  return distance(ink(image, window_area, background), background);
}

}  // namespace elvarin::desktop::selftest
