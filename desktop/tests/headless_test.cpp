// The headless platform: pumping, timers, rendering, screenshots and the screen at scale 2.
#include "desktop/headless.h"
#include "desktop/model/tests/temp_folder.h"
#include "desktop/tests/harness.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QTimer>

#include <chrono>
#include <thread>
#include <vector>

namespace elvarin::desktop::headless {
namespace {

using Clock = std::chrono::steady_clock;
using testing::Scene;

// Tests run queued work, timers, rendering and PNG capture without a real display. Nothing queued
// or timed runs until a test calls pump(), so each one sets up its work, pumps, then looks at the
// effect. The drawing tests build a Scene from the same two-rectangle body, render its window to
// packed RGB bytes and compare chosen pixels with the known colours. Failures come back as empty
// results or error texts, which the last tests check.
void queue(std::function<void()> work) {
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

TEST(Headless, PumpRunsWhatIsQueuedBeforeAndDuringItOnly) {
  std::vector<int> ran;
  queue([&] {
    ran.push_back(1);
    queue([&] { ran.push_back(2); });  // queued by work the pump is running
  });
  // Joining before the pump fixes the order: 3 is already queued behind 1 when the pump starts,
  // and 2 is only queued while 1 runs, so the result is 1, 3, 2.
  std::thread([&] { queue([&] { ran.push_back(3); }); }).join();  // from another thread
  pump();
  EXPECT_EQ(ran, (std::vector{1, 3, 2}));
  queue([&] { ran.push_back(4); });
  EXPECT_EQ(ran.size(), 3u);  // after the pump: waits for the next one
  // The queued lambda holds a reference to the local vector, so it has to run before the test
  // returns.
  pump();
  EXPECT_EQ(ran.back(), 4);
}

TEST(Headless, TimerFiresAtTheFirstPumpAfterItsDelay) {
  bool fired = false;
  const Clock::time_point started = Clock::now();
  QTimer::singleShot(400, QCoreApplication::instance(), [&] { fired = true; });
  pump();
  // On a slow machine the first pump may end after the delay, when firing is legitimate, so the
  // check applies only if under 400 ms have passed.
  if (Clock::now() - started < std::chrono::milliseconds(400)) {
    EXPECT_FALSE(fired);
  }
  std::this_thread::sleep_until(started + std::chrono::milliseconds(420));
  pump();
  EXPECT_TRUE(fired);
}

// The inner rectangle covers x 10 to 39 and y 20 to 59; the pixel checks below rely on these
// edges.
const QByteArray kScene = R"(
    Rectangle { anchors.fill: parent; color: "#204060"
        Rectangle { x: 10; y: 20; width: 30; height: 40; color: "#ff8000" } })";

// The colour of a pixel of an image, as three bytes.
std::array<std::uint8_t, 3> at(const Image& image, std::uint32_t x, std::uint32_t y) {
  // Rows are packed without padding: in an image 120 wide, pixel (10, 20) starts at byte (20 * 120
  // + 10) * 3 = 7230.
  const std::size_t i = (std::size_t{y} * image.width + x) * 3;
  return {image.rgb[i], image.rgb[i + 1], image.rgb[i + 2]};
}

TEST(Headless, RenderIsRgbRowsFromTheTopAndTheSameTwice) {
  Scene scene = Scene::of(kScene, 120, 90);
  const auto first = render(scene.window());
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->width, 120u);
  EXPECT_EQ(first->height, 90u);
  ASSERT_EQ(first->rgb.size(), 120u * 90u * 3u);
  EXPECT_EQ(at(*first, 0, 0), (std::array<std::uint8_t, 3>{0x20, 0x40, 0x60}));
  EXPECT_EQ(at(*first, 10, 20), (std::array<std::uint8_t, 3>{0xff, 0x80, 0x00}));
  EXPECT_EQ(at(*first, 39, 59), (std::array<std::uint8_t, 3>{0xff, 0x80, 0x00}));
  // One pixel past the right edge, 10 + 30 = 40, already shows the background.
  EXPECT_EQ(at(*first, 40, 59), (std::array<std::uint8_t, 3>{0x20, 0x40, 0x60}));
  const auto second = render(scene.window());
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(first->rgb, second->rgb);
}

TEST(Headless, WindowOnTheSecondScreenRendersAtTwiceItsSize) {
  Scene scene = Scene::of(kScene, 1180, 760);
  ASSERT_TRUE(place_at_scale(scene.window(), 2, QSize(1180, 760)));
  const auto doubled = render(scene.window());
  ASSERT_TRUE(doubled.has_value());
  EXPECT_EQ(doubled->width, 2360u);
  EXPECT_EQ(doubled->height, 1520u);
  EXPECT_EQ(at(*doubled, 20, 40), (std::array<std::uint8_t, 3>{0xff, 0x80, 0x00}));  // (10, 20) at scale 2
  EXPECT_EQ(at(*doubled, 19, 40), (std::array<std::uint8_t, 3>{0x20, 0x40, 0x60}));
  ASSERT_TRUE(place_at_scale(scene.window(), 1, QSize(1180, 760)));
  EXPECT_EQ(render(scene.window())->width, 1180u);
  EXPECT_FALSE(place_at_scale(scene.window(), 3, QSize(1180, 760)));
}

TEST(Headless, ScreenshotIsThePngOfTheRender) {
  Scene scene = Scene::of(kScene, 64, 48);
  testing::TempFolder temp;
  const auto path = temp.path() / "capture.png";
  ASSERT_TRUE(screenshot(scene.window(), path).has_value());
  const auto rendered = render(scene.window());
  QImage read(QString::fromStdString(path.string()));
  ASSERT_FALSE(read.isNull());
  // The reader picks its own pixel format, so the image is brought to the byte order of the render
  // first.
  read = read.convertToFormat(QImage::Format_RGB888);
  ASSERT_EQ(read.width(), 64);
  ASSERT_EQ(read.height(), 48);
  // Compared row by row because QImage aligns each scan line to four bytes, while the render's
  // rows follow each other directly.
  for (int y = 0; y < 48; ++y)
    ASSERT_TRUE(std::equal(read.constScanLine(y), read.constScanLine(y) + 64 * 3, rendered->rgb.begin() + y * 64 * 3));
}

TEST(Headless, WindowsItCannotDrawAreUnknown) {
  QWindow plain;  // not a Qt Quick window
  EXPECT_FALSE(render(plain).has_value());
  testing::TempFolder temp;
  const auto written = screenshot(plain, temp.path() / "capture.png");
  ASSERT_FALSE(written.has_value());
  EXPECT_EQ(written.error(), "fenêtre inconnue");
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "capture.png"));
}

TEST(Headless, FailedWriteGivesTheSystemsError) {
  Scene scene = Scene::of(kScene, 32, 32);
  const auto written = screenshot(scene.window(), "/nonexistent-folder/capture.png");
  ASSERT_FALSE(written.has_value());
  EXPECT_NE(written.error().find("introuvable"), std::string::npos) << written.error();
}

}  // namespace
}  // namespace elvarin::desktop::headless
