// The self-test's input: what reaches a window, in which order.
#include "desktop/selftest/input.h"
#include "desktop/headless.h"
#include "desktop/tests/harness.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>

#include <string>
#include <vector>

namespace elvarin::desktop::selftest {
namespace {

using testing::Scene;

// The key events a window receives, one text per event: "press|release key modifiers text".
class KeyRecorder : public QObject {
 public:
  // Entries are in delivery order, so an index fixes both the event and its place: character n of
  // a typed text has its press at 2n and its release at 2n + 1.
  std::vector<std::string> seen;

 protected:
  // Returns false for every event, so the recorder only watches and the window still handles the
  // key.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
      const auto* key = static_cast<QKeyEvent*>(event);
      std::string text;
      // Control characters become a caret and their decimal code: U+0003 is written "^3", U+000D
      // "^13". The loop walks UTF-16 units, so an emoji's pair is split; the tests count its
      // entries but do not compare their text.
      for (QChar c : key->text())
        text += c.unicode() < 0x20 ? "^" + std::to_string(c.unicode()) : QString(c).toStdString();
      seen.push_back(std::string(event->type() == QEvent::KeyPress ? "press " : "release ") +
                     std::to_string(key->key()) + " " + std::to_string(key->modifiers().toInt()) + " " + text);
    }
    return false;
  }
};

// The field covers y 0 to 30 and the area y 40 to 140, so a point belongs to one of them at most.
// The area logs a letter for the button and its own coordinates, then "u;" on release.
const QByteArray kField = R"(
    TextInput { objectName: "field"; width: 300; height: 30; focus: true }
    MouseArea { objectName: "area"; x: 0; y: 40; width: 200; height: 100
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        property string log: ""
        onPressed: (mouse) => log += (mouse.button === Qt.RightButton ? "R" : "L") + Math.round(mouse.x) + "," + Math.round(mouse.y) + ";"
        onReleased: log += "u;" })";

TEST(SelftestInput, TypedTextReachesTheFocusedFieldCharacterByCharacter) {
  Scene scene = Scene::of(kField, 320, 160);
  scene.find("field")->forceActiveFocus();
  KeyRecorder recorder;
  // Installed on the window, not the field, so events are seen before the focused item gets them.
  scene.window().installEventFilter(&recorder);
  const QString text = QStringLiteral("Ça été dur € 😀");
  type_text(scene.window(), text);
  EXPECT_EQ(scene.get("field", "text").toString(), text);
  ASSERT_EQ(recorder.seen.size(), 2u * 14u);  // the emoji is one character, two UTF-16 units
  EXPECT_EQ(recorder.seen[0], "press " + std::to_string(Qt::Key_Ccedilla) + " 0 Ç");
  EXPECT_EQ(recorder.seen[1], "release " + std::to_string(Qt::Key_Ccedilla) + " 0 Ç");
  EXPECT_EQ(recorder.seen[2], "press " + std::to_string(Qt::Key_A) + " 0 a");
  // The euro sign is character 11 counting from 0, hence index 22. It has no key code of its own
  // here, yet its text still arrives.
  EXPECT_EQ(recorder.seen[22], "press " + std::to_string(Qt::Key_unknown) + " 0 €");
  scene.window().removeEventFilter(&recorder);
}

// The modifier goes down first and comes up last. Its own press already carries its flag, while
// its release carries 0.
TEST(SelftestInput, ModifierIsHeldAroundTheKey) {
  Scene scene = Scene::of(kField, 320, 160);
  KeyRecorder recorder;
  scene.window().installEventFilter(&recorder);
  with_modifier(scene.window(), Qt::Key_Control, Qt::Key_C);
  with_modifier(scene.window(), Qt::Key_Shift, Qt::Key_End);
  key(scene.window(), Qt::Key_Return);
  const std::string ctrl = std::to_string(Qt::ControlModifier), shift = std::to_string(Qt::ShiftModifier);
  const std::vector<std::string> expected = {
      "press " + std::to_string(Qt::Key_Control) + " " + ctrl + " ",
      "press " + std::to_string(Qt::Key_C) + " " + ctrl + " ^3",  // the control character of C
      "release " + std::to_string(Qt::Key_C) + " " + ctrl + " ^3",
      "release " + std::to_string(Qt::Key_Control) + " 0 ",
      "press " + std::to_string(Qt::Key_Shift) + " " + shift + " ",
      "press " + std::to_string(Qt::Key_End) + " " + shift + " ",
      "release " + std::to_string(Qt::Key_End) + " " + shift + " ",
      "release " + std::to_string(Qt::Key_Shift) + " 0 ",
      "press " + std::to_string(Qt::Key_Return) + " 0 ^13",
      "release " + std::to_string(Qt::Key_Return) + " 0 ^13",
  };
  // Comparing the whole list makes an extra, missing or reordered event fail.
  EXPECT_EQ(recorder.seen, expected);
  scene.window().removeEventFilter(&recorder);
}

// The area starts at y 40, so window point (50, 70) is logged as 50,30 and (12, 45) as 12,5. The
// moves leave no trace in the log.
TEST(SelftestInput, PointerPressesAndReleasesWithEitherButton) {
  Scene scene = Scene::of(kField, 320, 160);
  pointer_move(scene.window(), {50, 70});
  pointer_press(scene.window(), {50, 70}, Qt::LeftButton);
  pointer_release(scene.window(), {50, 70}, Qt::LeftButton);
  pointer_move(scene.window(), {12, 45});
  pointer_press(scene.window(), {12, 45}, Qt::RightButton);
  pointer_release(scene.window(), {12, 45}, Qt::RightButton);
  EXPECT_EQ(scene.get("area", "log").toString(), QStringLiteral("L50,30;u;R12,5;u;"));
}

TEST(SelftestInput, DeactivatedWindowLosesItsFocusedElement) {
  Scene scene = Scene::of(kField, 320, 160);
  scene.find("field")->forceActiveFocus();
  headless::pump();
  // Shows that the field had the focus first; without this, the last check could pass on a field
  // that was never focused.
  ASSERT_TRUE(scene.get("field", "activeFocus").toBool());
  deactivate(scene.window());
  headless::pump();
  EXPECT_FALSE(scene.get("field", "activeFocus").toBool());
}

}  // namespace
}  // namespace elvarin::desktop::selftest
