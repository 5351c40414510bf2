// The scroll bars: thumb geometry from the three lengths, jumps on the track, drags measured
// from the press point, the wheel, and the owner's answer.
#include "desktop/tests/harness.h"

#include <gtest/gtest.h>

namespace elvarin::desktop::testing {
namespace {

// A bar at the window's origin that counts its reports; with `answers` it sets its offset
// to each report, as an owner does.
Scene bars() {
  return Scene::of(R"qml(
    MouseArea { objectName: "beneath"; anchors.fill: parent; property int wheels: 0; onWheel: wheels++ }
    VScrollBar {
      objectName: "v"; height: 500
      property bool answers: false; property real last: -1; property int reports: 0
      onScrolled: (p) => { last = p; reports++; if (answers) offset = p }
    }
    HScrollBar {
      objectName: "h"; x: 20; y: 520; width: 500
      property real last: -1; property int reports: 0
      onScrolled: (p) => { last = p; reports++ }
    })qml",
                   540, 540);
}

void set_lengths(Scene& scene, const char* bar, double content, double visible, double offset) {
  scene.set(bar, "content_length", content);
  scene.set(bar, "visible_length", visible);
  scene.set(bar, "offset", offset);
}

TEST(ScrollBar, ThumbGeometry) {
  Scene scene = bars();
  struct Case {
    double track, content, visible, offset;
    bool needed;
    double max_offset, thumb_length, thumb_position;
  };
  const Case cases[] = {
      {500, 1000, 250, 375, true, 750, 125, 187.5},
      {500, 251, 250, 0, false, 1, 500, 0},           // 1 px longer than the view still fits
      {500, 1000, 998, 1, true, 2, 499, 0.5},         // 2 px longer does not
      {500, 100000, 100, 0, true, 99900, 28, 0},      // never shorter than 28 px
      {20, 100000, 100, 49950, true, 99900, 28, -4},  // short track: negative travel
      {500, 1000, 250, -50, true, 750, 125, 0},       // offsets outside the range stay at the ends
      {500, 1000, 250, 5000, true, 750, 125, 375},
      {500, 0, 0, 0, false, 1, 500, 0},
  };
  for (const char* bar : {"v", "h"}) {
    const bool vertical = bar[0] == 'v';
    for (const Case& c : cases) {
      scene.set(bar, vertical ? "height" : "width", c.track);
      set_lengths(scene, bar, c.content, c.visible, c.offset);
      const std::string label = std::string(bar) + " contenu " + std::to_string(c.content) + " piste " +
                                std::to_string(c.track) + " position " + std::to_string(c.offset);
      EXPECT_EQ(scene.get(bar, "needed").toBool(), c.needed) << label;
      EXPECT_DOUBLE_EQ(scene.get(bar, "max_offset").toDouble(), c.max_offset) << label;
      EXPECT_DOUBLE_EQ(scene.get(bar, "thumb_length").toDouble(), c.thumb_length) << label;
      EXPECT_DOUBLE_EQ(scene.get(bar, "thumb_position").toDouble(), c.thumb_position) << label;
      // The thumb element exists only while needed, inset 3 px and 6 px thick.
      QQuickItem* root = scene.find(bar);
      QQuickItem* thumb = nullptr;
      for (QQuickItem* loader : root->childItems()) {
        for (QQuickItem* child : loader->childItems()) {
          if (child->objectName() == "thumb") thumb = child;
        }
      }
      ASSERT_EQ(thumb != nullptr, c.needed) << label;
      if (thumb == nullptr) continue;
      const QRectF expected =
          vertical ? QRectF(3, c.thumb_position, 6, c.thumb_length) : QRectF(c.thumb_position, 3, c.thumb_length, 6);
      EXPECT_EQ(QRectF(thumb->x(), thumb->y(), thumb->width(), thumb->height()), expected) << label;
    }
  }
  scene.set("v", "height", 500);
}

TEST(ScrollBar, PressOnTheTrackCentresTheThumb) {
  Scene scene = bars();
  // A 100 px thumb from 200 to 300 on a 500 px track, max_offset 750.
  struct Case {
    double p;
    bool fires;
    double reported;
  };
  const Case cases[] = {
      {50, true, 0}, {480, true, 750}, {100, true, 93.75}, {200, false, 0}, {300, false, 0}, {250, false, 0},
  };
  for (const char* bar : {"v", "h"}) {
    const bool vertical = bar[0] == 'v';
    for (const Case& c : cases) {
      set_lengths(scene, bar, 937.5, 187.5, 375);
      ASSERT_DOUBLE_EQ(scene.get(bar, "thumb_position").toDouble(), 200);
      const int before = scene.get(bar, "reports").toInt();
      const QPointF at = Scene::at(scene.find(bar), vertical ? QPointF(6, c.p) : QPointF(c.p, 6));
      scene.press(at);
      scene.release(at);
      EXPECT_EQ(scene.get(bar, "reports").toInt() - before, c.fires ? 1 : 0) << bar << " p = " << c.p;
      if (c.fires) {
        EXPECT_DOUBLE_EQ(scene.get(bar, "last").toDouble(), c.reported) << bar << " p = " << c.p;
      }
    }
  }
}

// One pointer event on the vertical bar at y = p, then the last report it expects (-1: no check).
struct Step {
  enum class Kind { kPress, kMove, kRelease } kind;
  double p;
  double last;
};

void run(Scene& scene, std::initializer_list<Step> steps) {
  for (const Step& step : steps) {
    const QPointF at(6, step.p);
    switch (step.kind) {
      case Step::Kind::kPress: scene.press(at); break;
      case Step::Kind::kMove: scene.move(at); break;
      case Step::Kind::kRelease: scene.release(at); break;
    }
    if (step.last >= 0) {
      EXPECT_DOUBLE_EQ(scene.get("v", "last").toDouble(), step.last) << "p = " << step.p;
    }
  }
}

TEST(ScrollBar, DragFollowsThePointerFromThePressPoint) {
  using enum Step::Kind;
  Scene scene = bars();
  // 125 px thumb on a 500 px track, max_offset 750: 2 px of offset per pixel of drag.
  set_lengths(scene, "v", 1000, 250, 0);
  // Measured from the press point, clamped beyond either end.
  run(scene,
      {{kPress, 100, -1}, {kMove, 140, 80}, {kMove, 150, 100}, {kMove, 900, 750}, {kMove, 10, 0}, {kRelease, 10, -1}});
  // The owner never set the offset: the thumb has not moved.
  EXPECT_DOUBLE_EQ(scene.get("v", "thumb_position").toDouble(), 0);

  // With an owner that answers, a drag after a jump continues from the jumped-to offset,
  // and answering each report does not make the drag run away.
  scene.set("v", "answers", true);
  run(scene, {{kPress, 400, 675}, {kMove, 410, 695}, {kMove, 420, 715}, {kRelease, 420, -1}});
  EXPECT_DOUBLE_EQ(scene.get("v", "thumb_position").toDouble(), 715.0 / 750 * 375);
}

TEST(ScrollBar, WheelOnlyOnTheVerticalBar) {
  Scene scene = bars();
  struct Case {
    double content, visible, offset;
    int delta;
    double reported;
  };
  const Case cases[] = {
      {1000, 250, 0, 30, 0},     // already at the start: still reported
      {1000, 250, 100, 30, 70},  // a positive delta moves towards the start
      {1000, 250, 100, -30, 130}, {1000, 250, 740, -30, 750},
      {100, 100, 0, -30, 1},  // content that fits: within 0 … 1 px
  };
  for (const Case& c : cases) {
    set_lengths(scene, "v", c.content, c.visible, c.offset);
    const int before = scene.get("v", "reports").toInt();
    EXPECT_TRUE(scene.wheel(QPointF(6, 250), QPoint(0, c.delta)));
    EXPECT_EQ(scene.get("v", "reports").toInt(), before + 1);
    EXPECT_DOUBLE_EQ(scene.get("v", "last").toDouble(), c.reported) << c.offset << " " << c.delta;
  }
  // An owner that never answers gets the same report for every turn.
  set_lengths(scene, "v", 1000, 250, 100);
  scene.wheel(QPointF(6, 250), QPoint(0, 30));
  scene.wheel(QPointF(6, 250), QPoint(0, 30));
  EXPECT_DOUBLE_EQ(scene.get("v", "last").toDouble(), 70);

  // The horizontal bar lets the wheel through to what lies beneath.
  set_lengths(scene, "h", 1000, 250, 100);
  scene.wheel(Scene::at(scene.find("h"), QPointF(250, 6)), QPoint(0, 30));
  EXPECT_EQ(scene.get("h", "reports").toInt(), 0);
  EXPECT_EQ(scene.get("beneath", "wheels").toInt(), 1);
}

}  // namespace
}  // namespace elvarin::desktop::testing
