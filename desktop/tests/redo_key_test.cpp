// Ctrl+Y in the text fields of the windows without the main menu: which keys count, and one
// redo per key (the watcher takes the key, so a platform that also redoes with Ctrl+Y does
// not redo twice).
#include "desktop/app/redo_key.h"
#include "desktop/tests/harness.h"

#include <gtest/gtest.h>

#include <QTest>

namespace elvarin::desktop::app {
namespace {

using testing::Scene;

TEST(RedoKey, OnlyCtrlYCounts) {
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    bool redo;
  } kCases[] = {
      {Qt::Key_Y, Qt::ControlModifier, true},
      {Qt::Key_Y, Qt::ControlModifier | Qt::KeypadModifier, true},
      {Qt::Key_Y, Qt::NoModifier, false},
      {Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier, false},
      {Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier, false},  // AltGr on some layouts
      {Qt::Key_Y, Qt::MetaModifier, false},
      {Qt::Key_Z, Qt::ControlModifier, false},
  };
  for (const auto& c : kCases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
    EXPECT_EQ(is_ctrl_y(event), c.redo) << QKeySequence(c.key | int(c.modifiers)).toString().toStdString();
  }
}

TEST(RedoKey, CtrlYRedoesOneStepInTheFocusedField) {
  Scene scene(R"(
      import QtQuick
      import QtQuick.Controls.Basic as Controls
      import Elvarin.Ui
      ThemedWindow {
          width: 300
          height: 100
          Column {
              Controls.TextField { objectName: "field" }
              Text { objectName: "label"; text: "pas un champ" }
          }
      }
  )");
  redo_with_ctrl_y(scene.window());
  QQuickItem* field = scene.find("field");
  ASSERT_NE(field, nullptr);
  field->forceActiveFocus();
  const auto text = [&] { return field->property("text").toString(); };
  // Three steps: « a », replaced by « b », replaced by « c ».
  for (const char c : std::string("abc")) {
    QTest::keyClick(&scene.window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&scene.window(), c);
  }
  ASSERT_EQ(text(), "c");
  QTest::keyClick(&scene.window(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(&scene.window(), Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(text(), "a");
  QTest::keyClick(&scene.window(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(text(), "b") << "one key, one step";
  QTest::keyClick(&scene.window(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(text(), "c");
  // Focus on something else than a text field: the key is left alone.
  EXPECT_FALSE(redo_in_text_field(scene.find("label")));
  EXPECT_FALSE(redo_in_text_field(nullptr));
}

}  // namespace
}  // namespace elvarin::desktop::app
