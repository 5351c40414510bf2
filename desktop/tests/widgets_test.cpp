// What the widgets do under the real pointer and the accessibility action: callbacks,
// looks driven by hover and press, sizes, tooltips, selection, labels.
#include "desktop/tests/harness.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QQmlProperty>

namespace elvarin::desktop::testing {
namespace {

// Drives the widgets with pointer moves, clicks, keys and accessibility actions, then checks what
// the user or a screen reader would get. Most click tests give the root window a string property
// "log", to which each QML handler appends a letter, so one comparison checks both the number and
// the order of the signals. Looks are checked through rendered pixels, geometry through item
// properties, and inner parts are reached with child() or the first child item. Steps within a
// test build on each other, as the log, the pointer position and the selection carry over.
QString log_of(Scene& scene) { return scene.window().property("log").toString(); }

// A child item found through its objectName under `parent`.
QQuickItem* child(QQuickItem* parent, const char* name) {
  for (QQuickItem* item : parent->childItems()) {
    // Depth first: an item is compared before its own children, and the first match in child order
    // wins. The walk follows visual children, and a null result is also how the tests below
    // establish that a part does not exist.
    if (item->objectName() == name) return item;
    if (QQuickItem* found = child(item, name)) return found;
  }
  return nullptr;
}

TEST(AppButton, ClicksDoubleClicksAndDisabled) {
  Scene scene = Scene::of(R"qml(
    property string log: ""
    AppButton { objectName: "b"; x: 10; y: 10; text: "Ajouter"
                onClicked: log += "c"; onDouble_clicked: log += "d" }
    AppButton { objectName: "off"; x: 10; y: 60; text: "Inactif"; enabled: false
                onClicked: log += "x"; onDouble_clicked: log += "x" })qml");
  QQuickItem* button = scene.find("b");
  scene.click(Scene::centre(button));
  EXPECT_EQ(log_of(scene), "c");
  // Emptied so that the next comparison shows the double click alone.
  scene.window().setProperty("log", "");
  scene.double_click(Scene::centre(button));
  // A double click reports both of its clicks and then itself: "c", "c", "d".
  EXPECT_EQ(log_of(scene), "ccd");
  Scene::press_action(button);
  // The accessibility action counts as one plain click, which adds a single "c" to "ccd".
  EXPECT_EQ(log_of(scene), "ccdc");

  QQuickItem* disabled = scene.find("off");
  scene.click(Scene::centre(disabled));
  scene.double_click(Scene::centre(disabled));
  Scene::press_action(disabled);
  // Both handlers of the disabled button would append "x", so an unchanged log proves that pointer
  // and action were all ignored.
  EXPECT_EQ(log_of(scene), "ccdc");
  EXPECT_FALSE(disabled->property("hovered").toBool());
}

TEST(AppButton, PointerDrivesTheLook) {
  Scene scene = Scene::of("AppButton { objectName: 'b'; x: 10; y: 10; text: 'Remplacer' }");
  QQuickItem* button = scene.find("b");
  // Near the left edge and at half the 30 px height, so the sampled pixel is background and not
  // text.
  const QPointF inside = Scene::at(button, QPointF(4, 15));
  EXPECT_EQ(scene.pixel(inside).name(), "#ffffff");
  scene.move(inside);
  EXPECT_EQ(scene.pixel(inside).name(), "#ecece8");
  scene.press(inside);
  // The pointer is still over the button, so the pressed colour has to win over the hover colour.
  EXPECT_EQ(scene.pixel(inside).name(), "#e0e0db");
  scene.release(inside);
  // Releasing leaves the pointer inside; it must move away before the resting colour can return.
  scene.move(QPointF(300, 250));
  EXPECT_EQ(scene.pixel(inside).name(), "#ffffff");
}

TEST(AppButton, WidthAndEliding) {
  Scene scene = Scene::of(R"qml(
    AppButton { objectName: "natural"; text: "Tout remplacer" }
    AppButton { objectName: "narrow"; y: 40; width: 60; text: "Tout remplacer" })qml");
  QQuickItem* natural = scene.find("natural");
  QQuickItem* label = natural->childItems().first();
  // The label width is rounded up before 24 px of padding is added, so a label of 90.3 gives 91 +
  // 24 = 115 and the text is not cut by a fraction of a pixel.
  EXPECT_EQ(natural->width(), std::ceil(label->implicitWidth()) + 24);
  EXPECT_EQ(natural->height(), 30);
  EXPECT_FALSE(label->property("truncated").toBool());
  QQuickItem* narrow_label = scene.find("narrow")->childItems().first();
  EXPECT_TRUE(narrow_label->property("truncated").toBool());
  EXPECT_EQ(narrow_label->x(), 8);
  // A button narrower than its text keeps 8 px on each side: 60 - 2 * 8 = 44, and the label is
  // elided within that.
  EXPECT_EQ(narrow_label->width(), 44);
}

TEST(ToolButton, WidthsTooltipAndDisabled) {
  Scene scene = Scene::of(R"qml(
    property string log: ""
    Row {
      ToolButton { objectName: "icon_only"; icon: "ouvrir"; tooltip: "Ouvrir (Ctrl+O)"; onClicked: log += "o" }
      ToolButton { objectName: "labelled"; icon: "rechercher"; text: "Rechercher" }
      ToolButton { objectName: "silent"; icon: "fermer" }
      ToolButton { objectName: "off"; icon: "fermer"; tooltip: "Fermer"; enabled: false; onClicked: log += "x" }
      ToolButton { objectName: "active"; icon: "panneau"; active: true }
    })qml",
                          500, 200);
  QQuickItem* icon_only = scene.find("icon_only");
  QQuickItem* labelled = scene.find("labelled");
  EXPECT_EQ(icon_only->width(), 35);
  EXPECT_EQ(icon_only->height(), 34);
  // An icon-only button is 35 wide; a text adds a 6 px gap and its rounded-up width, so a label of
  // 70.2 gives 35 + 6 + 71 = 112.
  EXPECT_EQ(labelled->width(), 35 + 6 + std::ceil(child(labelled, "label")->implicitWidth()));

  // The tooltip exists only while the pointer is over the button: at (0, 38), text + 14 by text + 8.
  EXPECT_FALSE(icon_only->property("hovered").toBool());
  // Null means that the item is not in the tree at all, which is stricter than being hidden.
  EXPECT_EQ(child(icon_only, "tooltip"), nullptr);
  scene.move(Scene::centre(icon_only));
  QQuickItem* tip = child(icon_only, "tooltip");
  ASSERT_NE(tip, nullptr);
  // The button is 34 high, so a tooltip at 38 leaves a gap of 4 px below it.
  EXPECT_EQ(Scene::at(tip, QPointF(0, 0)), Scene::at(icon_only, QPointF(0, 38)));
  QQuickItem* tip_text = tip->childItems().first();
  EXPECT_EQ(tip->width(), tip_text->implicitWidth() + 14);
  EXPECT_EQ(tip->height(), tip_text->implicitHeight() + 8);
  EXPECT_EQ(pixel_at(scene.grab(), Scene::at(tip, QPointF(3, 5))).name(), "#23252a");
  scene.click(Scene::centre(icon_only));
  EXPECT_EQ(log_of(scene), "o");
  // Moving onto the tooltip leaves the button, which hides it.
  scene.move(Scene::at(icon_only, QPointF(5, 44)));
  // The point (5, 44) lies below the button and inside the tooltip, which starts at 38. The
  // tooltip must not keep itself open by being hovered.
  EXPECT_FALSE(icon_only->property("hovered").toBool());
  // Looked up again and not through tip, which must not be used once the tooltip is gone.
  EXPECT_EQ(child(icon_only, "tooltip"), nullptr);

  QQuickItem* silent = scene.find("silent");
  scene.move(Scene::centre(silent));
  EXPECT_TRUE(silent->property("hovered").toBool());
  // The button is hovered, but without a tooltip text nothing is created.
  EXPECT_EQ(child(silent, "tooltip"), nullptr);

  QQuickItem* disabled = scene.find("off");
  scene.move(Scene::centre(disabled));
  EXPECT_FALSE(disabled->property("hovered").toBool());
  EXPECT_EQ(child(disabled, "tooltip"), nullptr);
  scene.click(Scene::centre(disabled));
  Scene::press_action(disabled);
  // The log still holds the single "o" from the first button; the disabled one would have added
  // "x".
  EXPECT_EQ(log_of(scene), "o");

  // Active: the hover background without the pointer; pressing shows the pressed one.
  QQuickItem* active = scene.find("active");
  const QPointF corner = Scene::at(active, QPointF(3, 17));
  // An empty spot of the 500 x 200 scene, so the colour read next comes from the active state and
  // not from hovering.
  scene.move(QPointF(450, 150));
  EXPECT_EQ(scene.pixel(corner).name(), "#ecece8");
  scene.press(corner);
  EXPECT_EQ(scene.pixel(corner).name(), "#e0e0db");
  scene.release(corner);
}

TEST(ToolButton, AccessibleTexts) {
  Scene scene = Scene::of("ToolButton { objectName: 'b'; icon: 'ouvrir'; text: 'Vérifier'; tooltip: 'Vérifier (F7)' }");
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(scene.find("b"));
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->role(), QAccessible::Button);
  // The visible text is the accessible name; the tooltip, with its shortcut, goes to the
  // description.
  EXPECT_EQ(node->text(QAccessible::Name), "Vérifier");
  EXPECT_EQ(node->text(QAccessible::Description), "Vérifier (F7)");
}

TEST(WordList, SelectionIsTheOwnersIndex) {
  Scene scene = Scene::of(R"qml(
    WordList { objectName: "list"; width: 200; height: 100
               model: ["un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit"] })qml");
  QQuickItem* list = scene.find("list");
  // Rows are 28 px high and the point is the middle of one. Row 3 is at 28 * 3 + 14 = 98, just
  // inside the 100 px list; a later row would need scrolling first.
  auto row_point = [&](int row) { return Scene::at(list, QPointF(40, 28 * row + 14)); };
  // -1 stands for no selection.
  EXPECT_EQ(list->property("selected").toInt(), -1);
  scene.click(row_point(3));
  EXPECT_EQ(list->property("selected").toInt(), 3);
  scene.click(row_point(3));
  // A second click on the selected row does not clear the selection.
  EXPECT_EQ(list->property("selected").toInt(), 3);
  scene.click(row_point(0));
  EXPECT_EQ(list->property("selected").toInt(), 0);
  EXPECT_EQ(scene.pixel(row_point(0)).name(), "#fff1e3");
  // The selected row under the pointer keeps its selected look.
  scene.move(row_point(0));
  EXPECT_EQ(scene.pixel(row_point(0)).name(), "#fff1e3");
  scene.move(row_point(1));
  // Row 1 is hovered but not selected, so it takes the hover colour; on row 0 above, the selected
  // colour won over it.
  EXPECT_EQ(scene.pixel(row_point(1)).name(), "#ecece8");

  // Keys neither move the selection nor scroll the list.
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown}) scene.key(key);
  EXPECT_EQ(list->property("selected").toInt(), 0);
  // Eight rows need 8 * 28 = 224 px in a list of 100, so there is room to scroll and a position of
  // 0 means that the keys were really ignored.
  EXPECT_EQ(scene.find("view")->property("contentY").toDouble(), 0);

  // A new model keeps the index; an index past the end highlights nothing.
  list->setProperty("selected", 4);
  list->setProperty("model", QStringList{"a", "b"});
  // The list does not clamp the index: 4 is kept although the new model has only two rows.
  EXPECT_EQ(list->property("selected").toInt(), 4);
  EXPECT_FALSE(scene.find("empty")->isVisible());
  const QImage image = scene.grab();
  // The colour of a selected row must appear on neither of the two remaining rows.
  for (int row = 0; row < 2; ++row) EXPECT_NE(pixel_at(image, row_point(row)).name(), "#fff1e3");

  // An empty model shows the empty text at (10, 10).
  list->setProperty("model", QStringList{});
  QQuickItem* empty = scene.find("empty");
  EXPECT_TRUE(empty->isVisible());
  EXPECT_EQ(QPointF(empty->x(), empty->y()), QPointF(10, 10));
}

TEST(TabButton, ReportsClicksAndNeverSelectsItself) {
  Scene scene = Scene::of(R"qml(
    property string log: ""
    Row {
      TabButton { objectName: "tab"; text: "Synonymes"; onClicked: log += "t" }
      TabButton { objectName: "empty"; selected: true }
    })qml");
  QQuickItem* tab = scene.find("tab");
  scene.click(Scene::centre(tab));
  Scene::press_action(tab);
  EXPECT_EQ(log_of(scene), "tt");
  // The tab only reports clicks; two of them leave selected at false, so the owner has to set it.
  EXPECT_FALSE(tab->property("selected").toBool());
  // Without text only the horizontal padding is left, so 24 is the smallest width.
  EXPECT_EQ(scene.find("empty")->width(), 24);
  EXPECT_EQ(scene.find("empty")->height(), 34);
}

TEST(Chip, TextSizeAndAccessibleLabel) {
  Scene scene = Scene::of(R"qml(
    property string log: ""
    Column {
      Chip { objectName: "plain"; word: "content"; onClicked: log += "c" }
      Chip { objectName: "noted"; word: "ravi"; note: "familier" }
      Chip { objectName: "blank" }
    })qml");
  struct Case {
    const char* chip;
    const char* shown;
    const char* accessible;
  };
  // The note is shown after a middle dot but read out in parentheses. Without a note neither
  // separator appears, and a blank chip has an empty name.
  for (const Case& c : {Case{"plain", "content", "content"}, Case{"noted", "ravi  · familier", "ravi (familier)"},
                        Case{"blank", "", ""}}) {
    QQuickItem* chip = scene.find(c.chip);
    QQuickItem* label = chip->childItems().first();
    EXPECT_EQ(label->property("text").toString(), c.shown);
    EXPECT_EQ(chip->width(), std::ceil(label->implicitWidth()) + 18) << c.chip;
    EXPECT_EQ(chip->height(), 28);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(chip)->text(QAccessible::Name), c.accessible);
  }
  // No text, so the 18 px of padding alone make the width.
  EXPECT_EQ(scene.find("blank")->width(), 18);
  scene.click(Scene::centre(scene.find("plain")));
  EXPECT_EQ(log_of(scene), "c");
}

TEST(DiagItem, MarksLabelsAndClick) {
  Scene scene = Scene::of(R"qml(
    property string log: ""
    property int severity: 0
    property int category: 0
    property string excerpt: "dévelopement"
    DiagItem {
      objectName: "item"; width: 300
      row: ({ category_name: "Orthographe", excerpt: excerpt, badge: "O",
              message: "Mot inconnu : vérifiez l'orthographe de ce mot très long", category: category, key: 7,
              severity: severity })
      onClicked: log += "k"
    })qml");
  QQuickItem* item = scene.find("item");
  struct Case {
    int severity;
    const char* mark;
  };
  // Marks are defined for severities 0 and 1; 9 gets the same hollow circle as 2, so an unknown
  // severity still shows a mark.
  for (const Case& c : {Case{0, "●"}, Case{1, "▲"}, Case{2, "○"}, Case{9, "○"}}) {
    // The row object is a binding on the window's properties, so setting one of them rebuilds the
    // row and updates the item.
    scene.window().setProperty("severity", c.severity);
    EXPECT_EQ(child(item, "mark")->property("text").toString(), QString::fromUtf8(c.mark));
  }
  scene.window().setProperty("category", 4);
  // The mark's shape comes from the severity and its colour from the category: severity is still 9
  // here, and only the category has changed.
  EXPECT_EQ(child(item, "mark")->property("color").value<QColor>().name(), "#8e44ad");

  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
  EXPECT_EQ(node->role(), QAccessible::ListItem);
  EXPECT_EQ(node->text(QAccessible::Name),
            "Orthographe : Mot inconnu : vérifiez l'orthographe de ce mot très long — dévelopement");
  scene.window().setProperty("excerpt", "");
  // The same node is asked again, so the name follows the row. With an empty excerpt the dash
  // remains at the end.
  EXPECT_TRUE(node->text(QAccessible::Name).endsWith(" — "));

  EXPECT_EQ(item->height(), 52);
  // A long message is elided on its line, which lets the item keep its height of 52.
  EXPECT_TRUE(child(item, "message")->property("truncated").toBool());
  scene.click(Scene::centre(item));
  Scene::press_action(item);
  EXPECT_EQ(log_of(scene), "kk");
}

TEST(TenseBlock, OneLinePerFormTwoPixelsApart) {
  Scene scene = Scene::of(R"qml(
    Column {
      TenseBlock { objectName: "full"; width: 150
                   tense: ({ name: "Présent", forms: ["je chante", "tu chantes", "il chante", "nous chantons",
                                                       "vous chantez", "ils chantent"] }) }
      TenseBlock { objectName: "bare"; width: 150; tense: ({ name: "Futur", forms: [] }) }
    })qml");
  QQuickItem* full = scene.find("full");
  QList<QQuickItem*> lines;
  for (QQuickItem* item : full->childItems()) {
    // Only children with an objectName count as lines; the rest are left out of the sums below.
    if (!item->objectName().isEmpty()) lines.append(item);
  }
  // One title and six forms.
  ASSERT_EQ(lines.size(), 7);
  double heights = 0;
  for (int i = 0; i < lines.size(); ++i) {
    heights += lines[i]->height();
    if (i > 0) {
      EXPECT_EQ(lines[i]->y(), lines[i - 1]->y() + lines[i - 1]->height() + 2);
    }
  }
  // Seven lines have six gaps of 2 px, which makes the 12 added to the line heights.
  EXPECT_EQ(full->implicitHeight(), heights + 12);
  QQuickItem* bare = scene.find("bare");
  // With no forms the block is as high as its title, with no gap left over below it.
  EXPECT_EQ(bare->implicitHeight(), bare->childItems().first()->implicitHeight());
}

TEST(CategoryBadge, LetterCentredWhateverItsWidth) {
  Scene scene = Scene::of(R"qml(
    Row {
      CategoryBadge { objectName: "big"; size: 26; category: 1; text: "G" }
      CategoryBadge { objectName: "wide"; category: 2; text: "ABCDE" }
    })qml");
  for (const char* name : {"big", "wide"}) {
    QQuickItem* badge = scene.find(name);
    QQuickItem* letter = badge->childItems().first();
    // Compares centres, not positions, so the check also holds when the text is wider than the
    // badge.
    EXPECT_DOUBLE_EQ(letter->x() + letter->width() / 2, badge->width() / 2) << name;
    EXPECT_DOUBLE_EQ(letter->y() + letter->height() / 2, badge->height() / 2) << name;
    // A radius of half the width makes the badge round.
    EXPECT_EQ(badge->property("radius").toDouble(), badge->width() / 2);
  }
  EXPECT_EQ(scene.find("big")->width(), 26);
  // The five letters are wider than the badge and stick out on both sides, so x is negative: a
  // text of 40 in a badge of 20 would start at (20 - 40) / 2 = -10.
  EXPECT_LT(scene.find("wide")->childItems().first()->x(), 0);
}

}  // namespace
}  // namespace elvarin::desktop::testing

namespace elvarin::desktop::testing {
namespace {

TEST(Accessibility, RolesLabelsAndStates) {
  Scene scene = Scene::of(R"qml(
    Column {
      AppButton { objectName: "button"; text: "Remplacer"; checked: true }
      AppButton { objectName: "off"; text: "Inactif"; enabled: false }
      TabButton { objectName: "tab"; text: "Conjugaison"; selected: true }
      TabButton { objectName: "other_tab"; text: "Synonymes" }
      Chip { objectName: "chip"; word: "ravi"; note: "familier" }
      DiagItem { objectName: "diag"; width: 200; selected: true
                 row: ({ category_name: "Style", excerpt: "très très", badge: "S", message: "Répétition",
                         category: 3, key: 1, severity: 2 }) }
      SectionTitle { objectName: "title"; text: "Vérifications" }
    })qml");
  struct Case {
    const char* item;
    QAccessible::Role role;
    const char* name;
    bool checked;
    bool selected;
  };
  // (Qt 6.4 reports no disabled state for Qt Quick items of its own.)
  const Case cases[] = {
      {"button", QAccessible::Button, "Remplacer", true, false},
      {"off", QAccessible::Button, "Inactif", false, false},
      {"tab", QAccessible::PageTab, "Conjugaison", true, false},
      {"other_tab", QAccessible::PageTab, "Synonymes", false, false},
      {"chip", QAccessible::Button, "ravi (familier)", false, false},
      {"diag", QAccessible::ListItem, "Style : Répétition — très très", false, true},
      {"title", QAccessible::StaticText, "Vérifications", false, false},
  };
  for (const Case& c : cases) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(scene.find(c.item));
    ASSERT_NE(node, nullptr) << c.item;
    EXPECT_EQ(node->role(), c.role) << c.item;
    EXPECT_EQ(node->text(QAccessible::Name), QString::fromUtf8(c.name)) << c.item;
    // The state members are one-bit integer fields, so the cast turns them into a bool that
    // compares with the table. A selected tab reports checked, whereas a selected DiagItem reports
    // selected.
    EXPECT_EQ(static_cast<bool>(node->state().checked), c.checked) << c.item;
    EXPECT_EQ(static_cast<bool>(node->state().selected), c.selected) << c.item;
  }
}

TEST(Accessibility, WordListRowActionSelects) {
  Scene scene = Scene::of("WordList { objectName: 'list'; width: 200; height: 200; model: ['un', 'deux', 'trois'] }");
  // A ListView places its rows under contentItem, not directly under itself.
  QQuickItem* content = scene.find("view")->property("contentItem").value<QQuickItem*>();
  QQuickItem* third = nullptr;
  for (QQuickItem* row : content->childItems()) {
    // contentItem can hold other items than rows. One without these properties reads as 0 and "",
    // which cannot match index 2 and "trois".
    if (row->property("index").toInt() == 2 && row->property("modelData").toString() == "trois") third = row;
  }
  ASSERT_NE(third, nullptr);
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(third);
  EXPECT_EQ(node->role(), QAccessible::ListItem);
  EXPECT_EQ(node->text(QAccessible::Name), "trois");
  Scene::press_action(third);
  // The action goes through the list's own selection, as a click does, and the row's accessible
  // state then follows the index.
  EXPECT_EQ(scene.get("list", "selected").toInt(), 2);
  EXPECT_TRUE(node->state().selected);
}

}  // namespace
}  // namespace elvarin::desktop::testing
