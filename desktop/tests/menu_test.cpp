// The menu bar: the shortcut table, shortcut dispatch before the focused element (the
// editor surface, the find and replace fields, the dialog), the editing routine, the
// enabled states and check marks of the tree, the recent files, the editor context menu's
// separators, and the dialog's keys and scrolling card.
#include "desktop/app/main_menu.h"
#include "desktop/tests/window_fixture.h"

#include <QKeyEvent>
#include <QSignalSpy>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace elvarin::desktop::app {
namespace {

TEST(MenuShortcuts, MatchTable) {
  const auto ctrl = Qt::ControlModifier;
  const auto shift = Qt::ShiftModifier;
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* command;  // null: none
  };
  const Case cases[] = {
      {Qt::Key_S, ctrl, "file_save"},
      {Qt::Key_S, ctrl | shift, "file_save_as"},  // Shift alone tells them apart
      {Qt::Key_S, {}, nullptr},
      {Qt::Key_S, ctrl | Qt::AltModifier, nullptr},
      {Qt::Key_S, ctrl | Qt::MetaModifier, nullptr},
      {Qt::Key_N, ctrl | shift, nullptr},
      {Qt::Key_Plus, ctrl, "zoom_in"},
      {Qt::Key_Plus, ctrl | shift, "zoom_in"},  // Shift does not count for zoom in
      {Qt::Key_Plus, ctrl | Qt::KeypadModifier, "zoom_in"},
      {Qt::Key_Minus, ctrl, "zoom_out"},
      {Qt::Key_Minus, ctrl | shift, nullptr},
      {Qt::Key_0, ctrl, "zoom_reset"},
      {Qt::Key_0, ctrl | shift, nullptr},
      {Qt::Key_F3, {}, "find_next"},
      {Qt::Key_F3, shift, "find_previous"},
      {Qt::Key_F3, ctrl, nullptr},
      {Qt::Key_F7, {}, "analyze_now"},
      {Qt::Key_F8, {}, "open_dictionary"},
      {Qt::Key_H, ctrl, "replace"},
      {Qt::Key_Z, ctrl, "edit_undo"},
      {Qt::Key_Z, ctrl | shift, nullptr},
      {Qt::Key_Q, ctrl, "quit"},
  };
  for (const Case& c : cases) {
    const auto found = match_shortcut(c.key, c.modifiers);
    if (c.command == nullptr) {
      EXPECT_FALSE(found) << c.key << " " << int(c.modifiers);
    } else {
      EXPECT_EQ(found.value_or("none"), c.command) << c.key << " " << int(c.modifiers);
    }
  }
  std::set<std::pair<int, int>> keys;
  for (const MenuShortcut& s : menu_shortcuts())
    EXPECT_TRUE(keys.insert({s.key, int(s.modifiers)}).second) << s.command << " shares its key";
  EXPECT_EQ(shortcut_label("file_save_as"), "Ctrl+Maj+S");
  EXPECT_EQ(shortcut_label("toggle_wrap"), "");
}

class MenuTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    lay_out(1180, 760);
    app_->window().requestActivate();
    app_->on_editor_key([this](const EditorKey& key) {
      // The modifier keys' own presses (QTest sends them) are not what is looked at.
      if (key.key == Qt::Key_Control || key.key == Qt::Key_Shift) return false;
      editor_keys_.push_back(key.text);
      return true;
    });
    // Every callback a menu entry may fire, by name.
    const auto log = [this](const char* name) { return [this, name] { fired_.push_back(name); }; };
    QObject::connect(app_.get(), &AppWindow::file_save, log("file_save"));
    QObject::connect(app_.get(), &AppWindow::file_save_as, log("file_save_as"));
    QObject::connect(app_.get(), &AppWindow::edit_undo, log("edit_undo"));
    QObject::connect(app_.get(), &AppWindow::edit_redo, log("edit_redo"));
    QObject::connect(app_.get(), &AppWindow::edit_cut, log("edit_cut"));
    QObject::connect(app_.get(), &AppWindow::edit_copy, log("edit_copy"));
    QObject::connect(app_.get(), &AppWindow::edit_paste, log("edit_paste"));
    QObject::connect(app_.get(), &AppWindow::edit_select_all, log("edit_select_all"));
    QObject::connect(app_.get(), &AppWindow::zoom_in, log("zoom_in"));
    QObject::connect(app_.get(), &AppWindow::toggle_wrap, log("toggle_wrap"));
    QObject::connect(app_.get(), &AppWindow::analyze_now, log("analyze_now"));
    QObject::connect(app_.get(), &AppWindow::clear_recent, log("clear_recent"));
    QObject::connect(app_.get(), &AppWindow::show_find,
                     [this](bool replace) { fired_.push_back(replace ? "show_replace" : "show_find"); });
    QObject::connect(app_.get(), &AppWindow::find_next,
                     [this](bool back) { fired_.push_back(back ? "find_previous" : "find_next"); });
    QObject::connect(app_.get(), &AppWindow::choose_theme,
                     [this](int theme) { fired_.push_back("theme " + std::to_string(theme)); });
    QObject::connect(app_.get(), &AppWindow::open_recent,
                     [this](int index) { fired_.push_back("recent " + std::to_string(index)); });
  }
  // One key press and release to the window, as the platform delivers them.
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&app_->window(), key, modifiers); }
  void type(const char* ascii) {
    for (; *ascii != '\0'; ++ascii) QTest::keyClick(&app_->window(), *ascii);
  }
  // The menu bar's object of this name (menus and entries are not items of the content).
  template <class T = QObject>
  T* menu_object(const char* name) {
    T* found = app_->window().findChild<T*>(name, Qt::FindChildrenRecursively);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  std::vector<std::string> take() { return std::exchange(fired_, {}); }

  std::vector<std::string> fired_;
  std::vector<QString> editor_keys_;
};

// With the editor focused, the six editing shortcuts and the others fire their callbacks
// and never reach the editor; other keys do.
TEST_F(MenuTest, ShortcutsGoBeforeTheEditor) {
  app_->focus_editor();
  ASSERT_TRUE(app_->editor_focused());
  const std::pair<Qt::Key, const char*> editing[] = {{Qt::Key_Z, "edit_undo"},  {Qt::Key_Y, "edit_redo"},
                                                     {Qt::Key_X, "edit_cut"},   {Qt::Key_C, "edit_copy"},
                                                     {Qt::Key_V, "edit_paste"}, {Qt::Key_A, "edit_select_all"}};
  for (const auto& [k, name] : editing) {
    key(k, Qt::ControlModifier);
    EXPECT_EQ(take(), std::vector<std::string>{name});
  }
  key(Qt::Key_S, Qt::ControlModifier);
  key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  key(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
  key(Qt::Key_F3);
  key(Qt::Key_F3, Qt::ShiftModifier);
  key(Qt::Key_F7);  // runs although "Analyser le document" is dimmed
  key(Qt::Key_F, Qt::ControlModifier);
  key(Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(take(), (std::vector<std::string>{"file_save", "file_save_as", "zoom_in", "find_next", "find_previous",
                                              "analyze_now", "show_find", "show_replace"}));
  EXPECT_TRUE(editor_keys_.empty()) << editor_keys_.size() << " " << editor_keys_.front().toStdString();
  // Keys that match no shortcut reach the editor: a letter, Ctrl+Shift+0.
  key(Qt::Key_B);
  key(Qt::Key_0, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(editor_keys_.size(), 2u);
  EXPECT_TRUE(take().empty());
  // The shortcuts stay active while the dialog is shown and has the keys.
  app_->set_dialog_buttons({"OK"});
  app_->set_dialog_visible(true);
  app_->focus_dialog();
  key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(take(), std::vector<std::string>{"file_save"});
}

// With a find bar field focused, the editing shortcuts act on the field's own text, undo
// history and clipboard; the document's callbacks are not fired.
TEST_F(MenuTest, EditingShortcutsGoToTheFocusedFindField) {
  app_->set_find_visible(true);
  app_->set_replace_visible(true);
  settle();
  QSignalSpy edited(app_.get(), &AppWindow::find_edited);
  QQuickItem* find = item("find_field");
  find->forceActiveFocus();
  type("abc");
  ASSERT_EQ(find->property("text").toString(), "abc");
  key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(find->property("selectedText").toString(), "abc");
  key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(find->property("text").toString(), "");
  EXPECT_EQ(app_->find_text(), "");  // the field's edits are the find text
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(find->property("text").toString(), "abc");
  EXPECT_EQ(app_->find_text(), "abc");
  key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(find->property("text").toString(), "");
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(find->property("text").toString(), "abc");
  EXPECT_EQ(edited.last().at(0).toString(), "abc");

  QQuickItem* replace = item("replace_field");
  replace->forceActiveFocus();
  type("xy");
  key(Qt::Key_A, Qt::ControlModifier);
  key(Qt::Key_C, Qt::ControlModifier);
  key(Qt::Key_End);
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(replace->property("text").toString(), "xyxy");
  EXPECT_EQ(app_->replace_text(), "xyxy");
  EXPECT_EQ(find->property("text").toString(), "abc");
  // No editing callback fired; F3 and Ctrl+F still fire theirs from a field.
  EXPECT_TRUE(take().empty());
  key(Qt::Key_F3);
  key(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(take(), (std::vector<std::string>{"find_next", "show_find"}));
  EXPECT_TRUE(editor_keys_.empty());
  // Back in the editor, the same key fires the document's callback again.
  app_->focus_editor();
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(take(), std::vector<std::string>{"edit_undo"});
}

// An entry chosen from the open menu acts on the field that had the focus before the menu
// took it.
TEST_F(MenuTest, EntryChosenFromTheMenuActsOnTheFocusedField) {
  app_->set_find_visible(true);
  app_->set_can_undo(true);
  settle();
  QQuickItem* find = item("find_field");
  find->forceActiveFocus();
  type("mot");
  ASSERT_EQ(find->property("text").toString(), "mot");
  EXPECT_EQ(app_->main_menu().edit_field(), find);
  QObject* edit = menu_object("menu_edit");
  QMetaObject::invokeMethod(edit, "open");
  settle();
  EXPECT_EQ(app_->main_menu().edit_field(), find)
      << (app_->window().activeFocusItem() ? app_->window().activeFocusItem()->metaObject()->className() : "none");
  ASSERT_TRUE(edit->property("opened").toBool() || edit->property("visible").toBool());
  QQuickItem* select_all = nullptr;
  for (QQuickItem* entry : app_->window().findChildren<QQuickItem*>())
    if (entry->property("command").toString() == "edit_select_all") select_all = entry;
  ASSERT_NE(select_all, nullptr);
  // The open menu is as wide as its widest entry: no title is cut.
  for (QQuickItem* entry : app_->window().findChildren<QQuickItem*>()) {
    if (entry->property("command").toString() == "find_previous") {
      EXPECT_GE(entry->width(), entry->implicitWidth());
    }
  }
  QTest::mouseClick(&app_->window(), Qt::LeftButton, {}, testing::Scene::centre(select_all).toPoint());
  settle();
  EXPECT_EQ(find->property("selectedText").toString(), "mot");
  for (const std::string& name : take()) ADD_FAILURE() << "fired " << name;
}

// Enabled states and check marks follow the bridge; activating a checked entry fires its
// callback and leaves its mark to the property.
TEST_F(MenuTest, EnabledStatesAndCheckMarks) {
  QQuickItem* undo = menu_object<QQuickItem>("entry_undo");
  QQuickItem* redo = menu_object<QQuickItem>("entry_redo");
  QQuickItem* analyse = menu_object<QQuickItem>("entry_analyse");
  ASSERT_TRUE(undo && redo && analyse);
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());
  EXPECT_FALSE(analyse->isEnabled());
  app_->set_can_undo(true);
  app_->set_engine_ready(true);
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());
  EXPECT_TRUE(analyse->isEnabled());

  struct Theme {
    int theme;
    bool light, dark, automatic;
  };
  for (const Theme& t : {Theme{0, false, false, true}, Theme{1, true, false, false}, Theme{2, false, true, false},
                         Theme{7, false, false, false}}) {
    app_->set_theme(t.theme);
    EXPECT_EQ(menu_object("entry_light")->property("mark").toBool(), t.light) << t.theme;
    EXPECT_EQ(menu_object("entry_dark")->property("mark").toBool(), t.dark) << t.theme;
    EXPECT_EQ(menu_object("entry_auto")->property("mark").toBool(), t.automatic) << t.theme;
  }
  QObject* wrap = menu_object("entry_wrap");
  EXPECT_TRUE(wrap->property("mark").toBool());
  QMetaObject::invokeMethod(wrap, "triggered");
  EXPECT_EQ(take(), std::vector<std::string>{"toggle_wrap"});
  EXPECT_TRUE(wrap->property("mark").toBool());  // until the application changes the property
  app_->set_wrap_enabled(false);
  EXPECT_FALSE(wrap->property("mark").toBool());
  for (const char* name : {"entry_panel", "entry_realtime"}) EXPECT_TRUE(menu_object(name)->property("mark").toBool());
  QMetaObject::invokeMethod(menu_object("entry_dark"), "triggered");
  EXPECT_EQ(take(), std::vector<std::string>{"theme 2"});
}

// What cannot be used now still reads in the main window, in both palettes: the tool bar's
// « Analyser le document » while the engine is unavailable (icon and label), its undo icon,
// and the Édition menu's « Rétablir » with nothing to redo, each at least 4.5:1 against what
// is behind it, as drawn (2.3:1 before).
TEST_F(MenuTest, DisabledToolsAndEntriesStayReadable) {
  for (const int theme : {1, 2}) {
    app_->set_theme(theme);
    settle();
    const QImage tools = app_->window().grabWindow();
    const struct {
      const char* button;
      const char* part;
    } kTools[] = {{"tool_analyse", "icon"}, {"tool_analyse", "label"}, {"tool_undo", "icon"}};
    for (const auto& t : kTools) {
      QQuickItem* button = item(t.button);
      ASSERT_NE(button, nullptr);
      ASSERT_FALSE(button->isEnabled()) << t.button;
      QQuickItem* part = button->findChild<QQuickItem*>(t.part);
      ASSERT_NE(part, nullptr) << t.part;
      const QColor behind = testing::pixel_at(tools, button->mapToScene(QPointF(3, 17)));
      const QRectF drawn(part->mapToScene(QPointF(0, 0)), part->size());
      const double ratio = testing::contrast(testing::ink(tools, drawn, behind), behind);
      EXPECT_GE(ratio, 4.5) << t.button << " " << t.part << " " << theme;
      // Kept in the XML report (--gtest_output=xml:FILE) for docs/measures/desktop.md.
      RecordProperty(std::string(t.button) + "." + t.part + (theme == 2 ? ".sombre" : ".clair"),
                     QString::number(ratio, 'f', 2).toStdString());
    }
    auto* menu = menu_object<QObject>("menu_edit");
    QQuickItem* redo = menu_object<QQuickItem>("entry_redo");
    ASSERT_TRUE(menu && redo);
    ASSERT_FALSE(redo->isEnabled());
    QMetaObject::invokeMethod(menu, "open");
    ASSERT_TRUE(QTest::qWaitFor([&] { return redo->isVisible() && redo->width() > 0; }));
    settle();
    const QImage opened = app_->window().grabWindow();
    const QColor behind = testing::pixel_at(opened, redo->mapToScene(QPointF(redo->width() - 4, 4)));
    const QRectF drawn(redo->mapToScene(QPointF(0, 0)), redo->size());
    const double ratio = testing::contrast(testing::ink(opened, drawn, behind), behind);
    EXPECT_GE(ratio, 4.5) << "Rétablir " << theme;
    RecordProperty(std::string("entry_redo") + (theme == 2 ? ".sombre" : ".clair"),
                   QString::number(ratio, 'f', 2).toStdString());
    QMetaObject::invokeMethod(menu, "close");
    settle();
  }
}

// The recent files: one entry per row passing its index, a separator, "Effacer la liste";
// the submenu is dimmed while the list is empty.
TEST_F(MenuTest, RecentFilesFollowTheList) {
  QObject* recent = menu_object("menu_recent");
  // The entry that opens the submenu, third in "Fichier", is dimmed with it.
  QQuickItem* opener = nullptr;
  QMetaObject::invokeMethod(menu_object("menu_file"), "itemAt", Q_RETURN_ARG(QQuickItem*, opener), Q_ARG(int, 2));
  ASSERT_NE(opener, nullptr);
  EXPECT_EQ(opener->property("text").toString(), "Fichiers récents");
  EXPECT_FALSE(recent->property("enabled").toBool());
  EXPECT_FALSE(opener->isEnabled());
  app_->set_recent_files({"lettre.txt — ~/Documents", "notes.txt — ~", "rapport.txt — /tmp"});
  EXPECT_TRUE(recent->property("enabled").toBool());
  EXPECT_TRUE(opener->isEnabled());
  ASSERT_EQ(recent->property("count").toInt(), 5);
  const auto entry = [&](int i) {
    QQuickItem* found = nullptr;
    QMetaObject::invokeMethod(recent, "itemAt", Q_RETURN_ARG(QQuickItem*, found), Q_ARG(int, i));
    return found;
  };
  EXPECT_EQ(entry(0)->property("text").toString(), "lettre.txt — ~/Documents");
  QMetaObject::invokeMethod(entry(2), "triggered");
  QMetaObject::invokeMethod(entry(4), "triggered");
  EXPECT_EQ(take(), (std::vector<std::string>{"recent 2", "clear_recent"}));
  // A newly opened document goes first: every entry moves down with its index.
  app_->set_recent_files({"neuf.txt — ~", "lettre.txt — ~/Documents"});
  ASSERT_EQ(recent->property("count").toInt(), 4);
  EXPECT_EQ(entry(0)->property("text").toString(), "neuf.txt — ~");
  QMetaObject::invokeMethod(entry(1), "triggered");
  EXPECT_EQ(take(), std::vector<std::string>{"recent 1"});
  app_->set_recent_files({});
  EXPECT_FALSE(recent->property("enabled").toBool());
  EXPECT_EQ(recent->property("count").toInt(), 2);
}

// The context menu drops a separator that would open the menu: without suggestions it
// begins with "Ignorer".
TEST_F(MenuTest, ContextMenuWithoutSuggestionsStartsWithIgnore) {
  app_->on_editor_context([&](double, double) {
    app_->set_ctx_suggestions({});
    app_->set_ctx_synonyms({"voiture", "automobile"});
    app_->set_ctx_has_word(true);
    return true;
  });
  const QPoint at = testing::Scene::centre(item("editor_surface")).toPoint();
  QTest::mousePress(&app_->window(), Qt::RightButton, {}, at);
  QTest::mouseRelease(&app_->window(), Qt::RightButton, {}, at);
  settle();
  QObject* menu = app_->window().property("open_menu").value<QObject*>();
  ASSERT_NE(menu, nullptr);
  // Ignorer, Ajouter, separator, four look-ups, the synonyms submenu, separator, three.
  ASSERT_EQ(menu->property("count").toInt(), 2 + 1 + 4 + 1 + 1 + 3);
  QQuickItem* first = nullptr;
  QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, first), Q_ARG(int, 0));
  EXPECT_EQ(first->property("text").toString(), "Ignorer");
  QQuickItem* submenu_entry = nullptr;
  QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, submenu_entry), Q_ARG(int, 7));
  ASSERT_NE(submenu_entry, nullptr);
  EXPECT_EQ(submenu_entry->property("text").toString(), "Remplacer par un synonyme");
  QObject* synonyms = submenu_entry->property("subMenu").value<QObject*>();
  ASSERT_NE(synonyms, nullptr);
  EXPECT_EQ(synonyms->property("count").toInt(), 2);
}

// Return answers the first button and Escape the last, through real key presses to the
// dialog's key receiver; while no dialog is shown neither is taken.
TEST_F(MenuTest, DialogAnswersReturnAndEscape) {
  std::vector<int> answers;
  QObject::connect(app_.get(), &AppWindow::dialog_result, [&](int button) { answers.push_back(button); });
  struct Case {
    QStringList buttons;
    Qt::Key key;
    int answer;
  };
  const QStringList three{"Enregistrer", "Ne pas enregistrer", "Annuler"};
  const Case cases[] = {{three, Qt::Key_Return, 0},  {three, Qt::Key_Enter, 0},   {three, Qt::Key_Escape, 2},
                        {{"OK"}, Qt::Key_Return, 0}, {{"OK"}, Qt::Key_Escape, 0}, {{}, Qt::Key_Return, 0},
                        {{}, Qt::Key_Escape, -1}};
  for (const Case& c : cases) {
    answers.clear();
    app_->set_dialog_buttons(c.buttons);
    app_->set_dialog_visible(true);
    settle();
    app_->focus_dialog();
    key(c.key);
    EXPECT_EQ(answers, std::vector<int>{c.answer}) << c.buttons.size() << " " << c.key;
  }
  app_->set_dialog_visible(false);
  EXPECT_FALSE(app_->dialog_key(Qt::Key_Return));
  EXPECT_FALSE(app_->dialog_key(Qt::Key_Escape));
  EXPECT_EQ(answers.size(), 1u);
}

// A card taller than the content area stands 20 below its top and scrolls, so its buttons
// can be reached; a card that fits stays centred and nothing scrolls.
TEST_F(MenuTest, TallDialogCardScrollsToItsButtons) {
  lay_out(640, 420);
  QString message;
  for (int i = 0; i < 40; ++i) message += "Une ligne d'explication qui revient encore et encore. ";
  app_->set_dialog_title("Enregistrement impossible");
  app_->set_dialog_message(message);
  app_->set_dialog_buttons({"OK", "Annuler"});
  app_->set_dialog_visible(true);
  settle();
  const QRectF content = rect("dialog");
  QRectF card = rect("dialog_card");
  ASSERT_GT(card.height(), content.height());
  EXPECT_EQ(card.y(), content.y() + 20);
  EXPECT_TRUE(item("dialog_scroll_bar")->isVisible());
  // Stepping the scroll bar (as a press on its track does) reaches the end; the last
  // button is then in view and answers.
  QObject* bar = item("dialog_scroll_bar");
  for (int i = 0; i < 20; ++i) QMetaObject::invokeMethod(bar, "increase");
  settle();
  EXPECT_LE(rect("dialog_button_1").bottom(), content.bottom());
  EXPECT_GE(rect("dialog_button_1").y(), content.y());
  QSignalSpy answers(app_.get(), &AppWindow::dialog_result);
  click("dialog_button_1");
  ASSERT_EQ(answers.count(), 1);
  EXPECT_EQ(answers.at(0).at(0).toInt(), 1);

  app_->set_dialog_message("Court.");
  settle();
  card = rect("dialog_card");
  EXPECT_NEAR(card.center().y(), content.center().y(), 0.5);
  EXPECT_FALSE(item("dialog_scroller")->property("interactive").toBool());
}

}  // namespace
}  // namespace elvarin::desktop::app
