// Headless harness of the desktop tests: window trees loaded from QML on the offscreen
// platform with the software scene graph, grabbed to images, driven by synthetic pointer
// and key events. The test binary's main (harness_main.cpp) builds the application.
#ifndef ELVARIN_DESKTOP_TESTS_HARNESS_H
#define ELVARIN_DESKTOP_TESTS_HARNESS_H

#include "desktop/selftest/looks.h"
#include "desktop/ui/shared_globals.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QString>
#include <QVariant>

#include <ostream>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace elvarin::desktop::testing {

// One window tree with its own SharedGlobals, shown on the offscreen platform.
class Scene {
 public:
  // `root_qml` is the whole source of a ThemedWindow.
  explicit Scene(const QByteArray& root_qml);

  // A ThemedWindow of the given size holding `body` (QtQuick, QtQuick.Layouts and
  // Elvarin.Ui are imported).
  static Scene of(const QByteArray& body, int width = 400, int height = 300);

  QQuickWindow& window() { return *window_; }
  QObject& theme() { return *globals_.theme(); }
  // Light (1), dark (2) or automatic (0) with the given system preference.
  void set_theme(int theme, bool system_dark = false);

  // The item with this objectName; fails the test (and returns null) when there is none.
  QQuickItem* find(const char* object_name) const;
  QVariant get(const char* object_name, const char* property) const;
  void set(const char* object_name, const char* property, const QVariant& value);

  // Window coordinates of a point given in an item's own coordinates.
  static QPointF at(const QQuickItem* item, QPointF local);
  static QPointF centre(const QQuickItem* item);

  QImage grab();
  QColor pixel(QPointF window_point);

  void move(QPointF to);
  void press(QPointF at);
  void release(QPointF at);
  void click(QPointF at);
  void double_click(QPointF at);
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // A wheel event with a pixel delta; returns whether an item accepted it.
  bool wheel(QPointF at, QPoint pixel_delta);
  // Runs the accessibility default action of an item.
  static void press_action(QQuickItem* item);

 private:
  ui::SharedGlobals globals_;
  QQuickWindow* window_ = nullptr;
};

// Pixel reading, shared with the self-test (looks.h): the colour at a window point, the
// fullest ink of an area, the distance of two colours.
using selftest::distance;
using selftest::ink;
using selftest::kDimmedInk;
using selftest::pixel_at;
// The contrast ratio of two colours as WCAG 2 defines it, from 1 to 21.
double contrast(const QColor& a, const QColor& b);
// Writes the image as NAME into the test's build folder; returns the path.
QString save_png(const QImage& image, const QString& name);

}  // namespace elvarin::desktop::testing

#endif  // ELVARIN_DESKTOP_TESTS_HARNESS_H
