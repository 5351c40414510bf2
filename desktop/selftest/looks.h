// What the user sees, read from a window's items and from its picture: the self-test's
// checks of looks (and the desktop tests', which share them). Rectangles and points are in
// the window's logical pixels; images may be at any scale. UI thread only; nothing here
// keeps an item beyond the call.
#ifndef ELVARIN_DESKTOP_SELFTEST_LOOKS_H_
#define ELVARIN_DESKTOP_SELFTEST_LOOKS_H_

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QStringList>

#include <functional>

namespace elvarin::desktop::selftest {

// The item's rectangle in its window; empty for no item.
QRectF window_rect(const QQuickItem* item);

// The first item under `root` (itself included) for which `match` holds, or null.
QQuickItem* find_item_if(QQuickItem* root, const std::function<bool(QQuickItem*)>& match);

// The texts that the window's popups show (menus, dialogs drawn by Qt Quick), visible items
// only, in tree order.
QStringList popup_texts(QQuickWindow& window);

// The path bar of Qt Quick's file dialog shown in the window, or null.
QQuickItem* file_dialog_path_bar(QQuickWindow& window);

// Colour of the image at a window point.
QColor pixel_at(const QImage& image, QPointF window_point);
// The pixel of `window_area` farthest from `background`: where a text's ink is fullest.
QColor ink(const QImage& image, QRectF window_area, QColor background);
// Largest difference of the three channels.
int distance(QColor a, QColor b);
// How strongly what is drawn in `window_area` shows on the colour of its top-left corner:
// the distance of its fullest ink from that colour.
int ink_strength(const QImage& image, QRectF window_area);
// A disabled control's ink shows at most this share of an enabled one's: fainter at a glance,
// while still 4.5:1 on its ground (which a half could not be).
inline constexpr double kDimmedInk = 0.75;

}  // namespace elvarin::desktop::selftest

#endif  // ELVARIN_DESKTOP_SELFTEST_LOOKS_H_
