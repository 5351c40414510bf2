/*
 * Runs a QML root in a shown window so that tests can drive it and read back what it draws. The
 * constructor loads the root and keeps its window, which the later lookups, input calls and grabs
 * go through. A test usually finds an item by objectName, turns a point of it into window
 * coordinates, sends input there, then grabs the window and compares pixels. Lookup failures are
 * recorded as test failures here, so callers only have to cope with a null item.
 */
#include "desktop/tests/harness.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace elvarin::desktop::testing {

Scene::Scene(const QByteArray& root_qml) : globals_(root_qml) {
  globals_.init_globals();
  auto window = globals_.window_adapter_ref();
  // ADD_FAILURE only records and goes on, and a constructor cannot return an error, so the abort
  // ends the whole test run before the missing window is dereferenced.
  if (!window) {
    ADD_FAILURE() << window.error().toStdString();
    std::abort();
  }
  window_ = *window;
  window_->show();
  if (!QTest::qWaitForWindowExposed(window_)) ADD_FAILURE() << "fenêtre jamais exposée";
  // The pointer starts in the bottom-right corner (kept free by the tests), whatever an
  // earlier test left under it.
  QTest::mouseMove(window_, QPoint(window_->width() - 1, window_->height() - 1));
}

Scene Scene::of(const QByteArray& body, int width, int height) {
  // The line break before the closing brace keeps it out of a // comment that ends `body`.
  return Scene("import QtQuick\nimport QtQuick.Layouts\nimport Elvarin.Ui\nThemedWindow { width: " +
               QByteArray::number(width) + "; height: " + QByteArray::number(height) + "\n" + body + "\n}\n");
}

void Scene::set_theme(int theme, bool system_dark) {
  window_->setProperty("system_dark", system_dark);
  window_->setProperty("theme", theme);
}

namespace {

// First item of the visual tree under `root` (depth first) with this objectName.
QQuickItem* find_visual(QQuickItem* root, const QString& name) {
  // The parent is tested before its children, so among duplicate names an outer item wins over
  // those nested in it. Hidden items are found too.
  if (root->objectName() == name) return root;
  for (QQuickItem* child : root->childItems()) {
    if (QQuickItem* found = find_visual(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

QQuickItem* Scene::find(const char* object_name) const {
  auto* item = find_visual(window_->contentItem(), QString::fromLatin1(object_name));
  if (item == nullptr) ADD_FAILURE() << "aucun élément « " << object_name << " »";
  return item;
}

// An invalid QVariant means that the item or the property is missing; only a missing item is
// recorded as a failure.
QVariant Scene::get(const char* object_name, const char* property) const {
  QQuickItem* item = find(object_name);
  return item != nullptr ? item->property(property) : QVariant();
}

void Scene::set(const char* object_name, const char* property, const QVariant& value) {
  if (QQuickItem* item = find(object_name)) item->setProperty(property, value);
}

QPointF Scene::at(const QQuickItem* item, QPointF local) { return item->mapToScene(local); }

QPointF Scene::centre(const QQuickItem* item) { return at(item, QPointF(item->width() / 2, item->height() / 2)); }

QImage Scene::grab() { return window_->grabWindow(); }

// Each call grabs the whole window again; to compare several points of one frame, grab once and
// use pixel_at.
QColor Scene::pixel(QPointF window_point) { return pixel_at(grab(), window_point); }

// Input points are rounded to whole pixels: 12.5 becomes 13.
void Scene::move(QPointF to) { QTest::mouseMove(window_, to.toPoint()); }

// The button stays down until release(), so moves can come between them.
void Scene::press(QPointF at) { QTest::mousePress(window_, Qt::LeftButton, {}, at.toPoint()); }

void Scene::release(QPointF at) { QTest::mouseRelease(window_, Qt::LeftButton, {}, at.toPoint()); }

void Scene::click(QPointF at) { QTest::mouseClick(window_, Qt::LeftButton, {}, at.toPoint()); }

void Scene::double_click(QPointF at) { QTest::mouseDClick(window_, Qt::LeftButton, {}, at.toPoint()); }

void Scene::key(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(window_, key, modifiers); }

bool Scene::wheel(QPointF at, QPoint pixel_delta) {
  QWheelEvent event(at, window_->mapToGlobal(at), pixel_delta, pixel_delta * 2, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  // Qt builds events already accepted; clearing the flag first makes the result tell whether
  // something took the wheel.
  event.setAccepted(false);
  QCoreApplication::sendEvent(window_, &event);
  return event.isAccepted();
}

// Goes through accessibility, so the pointer's place does not matter. A failed ASSERT leaves only
// this function, and the calling test goes on.
void Scene::press_action(QQuickItem* item) {
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
  ASSERT_NE(node, nullptr);
  ASSERT_NE(node->actionInterface(), nullptr);
  node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

double contrast(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  // The lighter colour goes on top, so argument order is irrelevant: black and white give 1.05 /
  // 0.05 = 21, equal colours 1. Alpha is ignored.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString save_png(const QImage& image, const QString& name) {
  const QString path = QDir(QStringLiteral(ELVARIN_DESKTOP_TEST_OUTPUT)).filePath(name);
  // A failed write is recorded, and the path is still returned.
  EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
  return path;
}

}  // namespace elvarin::desktop::testing
