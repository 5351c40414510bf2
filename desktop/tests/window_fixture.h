// A main window over its bridge, without application state, shown on the offscreen
// platform: the base of the tests of the panel, the menus, the dialog and their callbacks.
#ifndef ELVARIN_DESKTOP_TESTS_WINDOW_FIXTURE_H_
#define ELVARIN_DESKTOP_TESTS_WINDOW_FIXTURE_H_

#include "desktop/app/app_window.h"
#include "desktop/tests/harness.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QTest>

#include <memory>

namespace elvarin::desktop::app {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto created = AppWindow::create();
    ASSERT_TRUE(created.has_value()) << created.error().toStdString();
    app_ = std::move(*created);
    app_->window().show();
    // The pointer rests in the status bar's corner, away from every tool button.
    QTest::mouseMove(&app_->window(), QPoint(app_->window().width() - 1, app_->window().height() - 1));
  }
  // Lays the window out at this size (a grab runs the layouts' polish).
  void lay_out(int width, int height) {
    app_->window().resize(width, height);
    QTRY_COMPARE_WITH_TIMEOUT(app_->window().contentItem()->size(), QSizeF(width, height), 10'000);
    settle();
  }
  // Removes the elements of conditions that went false and lays the window out again.
  void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app_->window().grabWindow();
  }
  QQuickItem* item(const char* name) {
    QQuickItem* found = app_->item(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // The item's rectangle in the coordinates of `in` (the window's when null).
  QRectF rect(const char* name, const char* in = nullptr) {
    QQuickItem* it = item(name);
    QQuickItem* base = in ? item(in) : nullptr;
    if (it == nullptr || (in && base == nullptr)) return {};
    return QRectF(it->mapToItem(base, QPointF(0, 0)), QSizeF(it->width(), it->height()));
  }
  QString text(const char* name) {
    QQuickItem* it = item(name);
    return it ? it->property("text").toString() : QString();
  }
  void click(const char* name) {
    QQuickItem* it = item(name);
    ASSERT_NE(it, nullptr);
    QTest::mouseClick(&app_->window(), Qt::LeftButton, {}, testing::Scene::centre(it).toPoint());
  }

  std::unique_ptr<AppWindow> app_;
};

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_TESTS_WINDOW_FIXTURE_H_
