// The main window over its bridge: the layout at the preferred and the minimum size, the
// tool bar, the overlays, the dialog layer, the context menu, the status-bar texts and
// their plurals, the title and the caret's blinking.
#include "desktop/app/app_window.h"
#include "desktop/tests/harness.h"
#include "desktop/tests/window_fixture.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QKeyEvent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace elvarin::desktop::app {
namespace {

// The menu bar's height: the rectangles below are in the coordinates of the content area
// beneath it, and pointer positions in the window's add it.
constexpr double kMenuBar = 40;

class AppWindowTest : public WindowTest {
 protected:
  QRectF rect(const char* name) { return WindowTest::rect(name).translated(0, -kMenuBar); }
};

TEST_F(AppWindowTest, LayoutAtPreferredAndMinimumSizes) {
  struct Case {
    int width, height;
    bool panel, find, replace, wrap;
    QRectF surface;
    double status_y, separator_y;
  };
  const Case cases[] = {
      {1180, 760, true, false, false, true, {0, 47, 827, 644}, 692, 691},
      {1180, 760, false, false, false, true, {0, 47, 1168, 644}, 692, 691},
      {1180, 760, true, true, false, true, {0, 93, 827, 598}, 692, 691},
      {1180, 760, true, false, true, true, {0, 47, 827, 644}, 692, 691},  // replace alone shows nothing
      {1180, 760, true, false, false, false, {0, 47, 827, 632}, 692, 691},
      {640, 420, true, false, false, true, {0, 47, 287, 304}, 352, 351},
      {640, 420, true, true, true, true, {0, 131, 287, 220}, 352, 351},
      {640, 420, true, true, true, false, {0, 131, 287, 208}, 352, 351},
  };
  for (const Case& c : cases) {
    app_->set_panel_visible(c.panel);
    app_->set_find_visible(c.find);
    app_->set_replace_visible(c.replace);
    app_->set_wrap_enabled(c.wrap);
    lay_out(c.width, c.height);
    const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height) + " panel " +
                           std::to_string(c.panel) + " find " + std::to_string(c.find) + " replace " +
                           std::to_string(c.replace) + " wrap " + std::to_string(c.wrap);
    EXPECT_EQ(rect("editor_surface"), c.surface) << at;
    EXPECT_EQ(QRectF(app_->editor_origin_x(), app_->editor_origin_y(), app_->editor_width(), app_->editor_height()),
              c.surface.translated(0, kMenuBar))
        << at;
    EXPECT_EQ(rect("tool_bar"), QRectF(0, 0, c.width, 46)) << at;
    EXPECT_EQ(rect("status_bar"), QRectF(0, c.status_y, c.width, 28)) << at;
    EXPECT_EQ(rect("lower_separator").y(), c.separator_y) << at;
    // The panel, its separator and the horizontal bar exist only while shown.
    EXPECT_EQ(app_->item("panel") != nullptr, c.panel) << at;
    EXPECT_EQ(app_->item("panel_separator") != nullptr, c.panel) << at;
    if (c.panel) {
      EXPECT_EQ(rect("panel"), QRectF(c.width - 340, 47, 340, c.status_y - 48)) << at;
      EXPECT_EQ(rect("panel_separator"), QRectF(c.width - 341, 47, 1, c.status_y - 48)) << at;
    }
    EXPECT_EQ(app_->item("h_scroll_bar") != nullptr, !c.wrap) << at;
    if (!c.wrap) {
      EXPECT_EQ(rect("h_scroll_bar"), QRectF(0, c.surface.bottom(), c.surface.width(), 12)) << at;
    }
    EXPECT_EQ(rect("v_scroll_bar"),
              QRectF(c.surface.width(), c.surface.y(), 12, c.status_y - 48 - (c.surface.y() - 47)))
        << at;
    EXPECT_EQ(rect("dialog_keys").topLeft(), QPointF(c.width / 2.0, (c.height - kMenuBar) / 2.0)) << at;
    EXPECT_EQ(rect("menu_bar"), QRectF(0, -kMenuBar, c.width, kMenuBar)) << at;
  }
}

TEST_F(AppWindowTest, StatusBarTextsAndPlurals) {
  const auto expect_texts = [&](const std::vector<std::pair<const char*, QString>>& expected) {
    app_->window().grabWindow();
    for (const auto& [name, value] : expected) EXPECT_EQ(text(name), value) << name;
  };
  expect_texts({{"status_document", "Sans titre"},
                {"status_encoding", "UTF-8"},
                {"status_line_ends", "LF"},
                {"status_words", "0 mot"},
                {"status_message", ""},
                {"status_errors", "● 0 erreur"},
                {"status_warnings", "▲ 0 avertissement"},
                {"status_suggestions", "○ 0 suggestion"},
                {"status_analysis", "Chargement des dictionnaires…"},
                {"status_cursor", "Ln 1, Col 1"},
                {"status_zoom", "100 %"}});
  EXPECT_EQ(app_->window().title(), "Sans titre — Elvarin");

  app_->set_word_count(1);
  app_->set_error_count(1);
  app_->set_warning_count(2);
  app_->set_suggestion_count(1234);
  app_->set_analysis_status("À jour");
  expect_texts({{"status_words", "1 mot"},
                {"status_errors", "● 1 erreur"},
                {"status_warnings", "▲ 2 avertissements"},
                {"status_suggestions", "○ 1234 suggestions"},
                {"status_analysis", "Chargement des dictionnaires…"}});  // engine not ready yet

  app_->set_word_count(2);
  app_->set_error_count(12);
  app_->set_engine_ready(true);
  app_->set_zoom_percent(150);
  app_->set_document_name("lettre.txt");
  app_->set_modified(true);
  expect_texts({{"status_words", "2 mots"},
                {"status_errors", "● 12 erreurs"},
                {"status_analysis", "À jour"},
                {"status_zoom", "150 %"},
                {"status_document", "lettre.txt (modifié)"}});
  EXPECT_EQ(app_->window().title(), "• lettre.txt — Elvarin");
  app_->set_document_name("");
  EXPECT_EQ(app_->window().title(), "•  — Elvarin");
}

TEST_F(AppWindowTest, CaretBlinksTwentyTicksWhileTheEditorHasTheFocus) {
  lay_out(1180, 760);
  app_->window().requestActivate();
  app_->focus_editor();
  ASSERT_TRUE(app_->editor_focused());
  EXPECT_TRUE(app_->caret_timer_running());
  EXPECT_TRUE(item("caret")->isVisible());
  app_->caret_tick();
  EXPECT_FALSE(app_->caret_on());
  EXPECT_FALSE(item("caret")->isVisible());
  app_->restart_caret();
  EXPECT_TRUE(app_->caret_on());
  for (int i = 0; i < AppWindow::kCaretTicks - 1; ++i) app_->caret_tick();
  EXPECT_TRUE(app_->caret_timer_running());
  app_->caret_tick();  // the twentieth: blinking ends with the caret shown
  EXPECT_TRUE(app_->caret_on());
  EXPECT_FALSE(app_->caret_timer_running());

  app_->restart_caret();
  app_->set_dialog_visible(true);
  EXPECT_FALSE(app_->caret_timer_running());
  EXPECT_FALSE(item("caret")->isVisible());
}

// The tool bar's cells: 40-wide icon buttons, separators, the labelled buttons, and the
// panel switch 8 from the right edge; the gap takes only what the others leave.
TEST_F(AppWindowTest, ToolBarGeometry) {
  const char* icon_only[] = {"tool_new", "tool_open", "tool_save", "tool_undo", "tool_redo"};
  const char* labelled[] = {"tool_analyse", "tool_find", "tool_dictionary", "tool_settings"};
  for (const int width : {1180, 640}) {
    lay_out(width, width == 1180 ? 760 : 420);
    const std::string at = std::to_string(width);
    const double xs[] = {8, 50, 92, 137, 179};
    for (std::size_t i = 0; i < std::size(icon_only); ++i)
      EXPECT_EQ(rect(icon_only[i]), QRectF(xs[i], 6, 40, 34)) << at << " " << icon_only[i];
    EXPECT_EQ(rect("tool_separator_1"), QRectF(134, 11, 1, 24)) << at;
    EXPECT_EQ(rect("tool_separator_2"), QRectF(221, 11, 1, 24)) << at;
    double x = 224;
    for (const char* name : labelled) {
      const QRectF r = rect(name);
      EXPECT_EQ(r.x(), x) << at << " " << name;
      EXPECT_EQ(r.y(), 6) << at << " " << name;
      EXPECT_EQ(r.height(), 34) << at << " " << name;
      EXPECT_GE(r.width(), 40) << at << " " << name;
      x = r.right() + 2;
    }
    const QRectF panel = rect("tool_panel");
    EXPECT_EQ(panel, QRectF(width - 48, 6, 40, 34)) << at;
    const double gap = rect("tool_gap").width();
    EXPECT_EQ(panel.x(), x + gap + 2) << at;
    if (width == 640) {
      EXPECT_EQ(gap, 0) << "the labelled buttons shrink before the gap takes anything";
    } else {
      // Wide enough: the labelled buttons keep their preferred widths, the gap takes the rest.
      for (const char* name : labelled)
        EXPECT_EQ(rect(name).width(), std::max(40.0, item(name)->implicitWidth())) << name;
      EXPECT_GT(gap, 0);
    }
  }
}

// Each button fires its one callback; disabled buttons fire nothing; the checked looks
// follow the properties, not the clicks.
TEST_F(AppWindowTest, ToolBarButtonsFireTheirCallbacks) {
  lay_out(1180, 760);
  QSignalSpy show_find(app_.get(), &AppWindow::show_find);
  const struct {
    const char* button;
    QSignalSpy spy;
  } cases[] = {
      {"tool_new", QSignalSpy(app_.get(), &AppWindow::file_new)},
      {"tool_open", QSignalSpy(app_.get(), &AppWindow::file_open)},
      {"tool_save", QSignalSpy(app_.get(), &AppWindow::file_save)},
      {"tool_undo", QSignalSpy(app_.get(), &AppWindow::edit_undo)},
      {"tool_redo", QSignalSpy(app_.get(), &AppWindow::edit_redo)},
      {"tool_analyse", QSignalSpy(app_.get(), &AppWindow::analyze_now)},
      {"tool_dictionary", QSignalSpy(app_.get(), &AppWindow::open_dictionary)},
      {"tool_settings", QSignalSpy(app_.get(), &AppWindow::open_settings)},
      {"tool_panel", QSignalSpy(app_.get(), &AppWindow::toggle_panel)},
  };
  // At start nothing can be undone or redone and the engine is not ready.
  for (const auto& c : cases) testing::Scene::press_action(item(c.button));
  for (const auto& c : cases) {
    const bool disabled = std::string_view(c.button) == "tool_undo" || std::string_view(c.button) == "tool_redo" ||
                          std::string_view(c.button) == "tool_analyse";
    EXPECT_EQ(c.spy.count(), disabled ? 0 : 1) << c.button;
  }
  app_->set_can_undo(true);
  app_->set_can_redo(true);
  app_->set_engine_ready(true);
  for (const auto& c : cases) testing::Scene::press_action(item(c.button));
  for (const auto& c : cases) EXPECT_GE(c.spy.count(), 1) << c.button;

  testing::Scene::press_action(item("tool_find"));
  app_->set_find_visible(true);
  app_->set_replace_visible(true);
  testing::Scene::press_action(item("tool_find"));
  ASSERT_EQ(show_find.count(), 2);
  EXPECT_EQ(show_find.at(1).at(0).toBool(), false);  // the tool button never opens the replace row
  EXPECT_TRUE(item("tool_find")->property("active").toBool());
  EXPECT_TRUE(item("tool_panel")->property("active").toBool());
  app_->set_panel_visible(false);
  EXPECT_FALSE(item("tool_panel")->property("active").toBool());
}

// The placeholder of an empty text, and the finding tooltip's box: at most 380 wide, kept 4
// inside the right edge, above the pointer near the bottom.
TEST_F(AppWindowTest, PlaceholderAndTooltipPlacement) {
  lay_out(1180, 760);
  ASSERT_NE(app_->item("placeholder"), nullptr);
  EXPECT_EQ(rect("placeholder").topLeft(), QPointF(14, 47 + 14));
  EXPECT_TRUE(item("placeholder")->property("font").value<QFont>().italic());
  EXPECT_EQ(item("placeholder")->property("text").toString(),
            "Saisissez ou collez votre texte ici, ou ouvrez un fichier (Ctrl+O).");
  app_->set_text_empty(false);
  settle();
  EXPECT_EQ(app_->item("placeholder"), nullptr);

  EXPECT_EQ(app_->item("finding_tooltip"), nullptr);
  const double w = app_->editor_width(), h = app_->editor_height();
  const QString long_text = QString("accord du participe passé avec le complément placé avant ").repeated(3);
  const struct {
    const char* what;
    QString text;
    double x, y;  // tooltip_x, tooltip_y (the pointer's y plus 14)
    bool wide;    // the box reaches its 380 limit
    bool right;   // pushed left by the right edge
    bool above;   // drawn above the pointer
  } cases[] = {
      {"short", "Faute d'accord", 100, 114, false, false, false},
      {"long", long_text, 100, 114, true, false, false},
      {"right edge", "Faute d'accord", w - 10, 114, false, true, false},
      {"bottom", "Faute d'accord", 100, h - 5, false, false, true},
  };
  for (const auto& c : cases) {
    app_->set_tooltip_text(c.text);
    app_->set_tooltip_x(c.x);
    app_->set_tooltip_y(c.y);
    app_->set_tooltip_visible(true);
    settle();
    QQuickItem* box = item("finding_tooltip");
    if (box == nullptr) continue;
    QQuickItem* text = box->childItems().at(0);
    if (c.wide) {
      EXPECT_EQ(box->width(), 380) << c.what;
      EXPECT_GT(text->height(), 20) << c.what << ": the text wraps";
    } else {
      EXPECT_LT(box->width(), 380) << c.what;
    }
    EXPECT_EQ(text->width(), box->width() - 20) << c.what;
    EXPECT_EQ(box->height(), text->height() + 14) << c.what;
    EXPECT_EQ(box->x(), c.right ? w - box->width() - 4 : c.x) << c.what;
    EXPECT_EQ(box->y(), c.above ? c.y - box->height() - 26 : c.y + 6) << c.what;
    app_->set_tooltip_visible(false);
    settle();
    EXPECT_EQ(app_->item("finding_tooltip"), nullptr) << c.what;
  }
}

// The scroll bars show the application's extents and report moves without scrolling
// themselves.
TEST_F(AppWindowTest, ScrollBarsReportMovesOnly) {
  app_->set_wrap_enabled(false);
  lay_out(1180, 760);
  app_->set_v_scroll_content(4000);
  app_->set_v_scroll_visible(644);
  app_->set_h_scroll_content(3000);
  app_->set_h_scroll_visible(827);
  app_->window().grabWindow();
  QSignalSpy v(app_.get(), &AppWindow::v_scrolled);
  QSignalSpy h(app_.get(), &AppWindow::h_scrolled);
  // A press on the track far from the thumb asks for that place.
  const QRectF vbar = rect("v_scroll_bar");
  const QRectF hbar = rect("h_scroll_bar");
  QTest::mouseClick(&app_->window(), Qt::LeftButton, {},
                    QPoint(int(vbar.center().x()), int(kMenuBar + vbar.bottom() - 3)));
  QTest::mouseClick(&app_->window(), Qt::LeftButton, {},
                    QPoint(int(hbar.right() - 3), int(kMenuBar + hbar.center().y())));
  ASSERT_EQ(v.count(), 1);
  ASSERT_EQ(h.count(), 1);
  EXPECT_DOUBLE_EQ(v.at(0).at(0).toDouble(), 4000 - 644);
  EXPECT_DOUBLE_EQ(h.at(0).at(0).toDouble(), 3000 - 827);
  EXPECT_EQ(app_->v_scroll_offset(), 0);
  EXPECT_EQ(app_->h_scroll_offset(), 0);
}

// The dialog layer covers the content area with its card centred, one button per entry in
// order, the first accented; a click answers with the button's index.
TEST_F(AppWindowTest, DialogLayerAndItsButtons) {
  QSignalSpy answers(app_.get(), &AppWindow::dialog_result);
  app_->set_dialog_title("Modifications non enregistrées");
  app_->set_dialog_message(
      "Le document « lettre.txt » contient des modifications non enregistrées. "
      "Voulez-vous les enregistrer ?");
  app_->set_dialog_buttons({"Enregistrer", "Ne pas enregistrer", "Annuler"});
  EXPECT_EQ(app_->item("dialog"), nullptr);
  app_->set_dialog_visible(true);
  settle();
  for (const int width : {1180, 640}) {
    const int height = width == 1180 ? 760 : 420;
    lay_out(width, height);
    EXPECT_EQ(rect("dialog"), QRectF(0, 0, width, height - kMenuBar)) << width;
    const QRectF card = rect("dialog_card");
    EXPECT_EQ(card.width(), std::min(width - 40, 460)) << width;
    EXPECT_EQ(card.x(), (width - card.width()) / 2) << width;
    EXPECT_NEAR(card.center().y(), (height - kMenuBar) / 2.0, 0.5) << width;
    double right = -1;
    for (int i = 0; i < 3; ++i) {
      const QRectF button = rect(("dialog_button_" + std::to_string(i)).c_str());
      EXPECT_GT(button.x(), right) << i;
      right = button.right();
      EXPECT_EQ(item(("dialog_button_" + std::to_string(i)).c_str())->property("primary").toBool(), i == 0);
    }
    EXPECT_EQ(right, card.right() - 20) << "the buttons end against the card's right padding";
  }
  // The scrim dims everything beneath it at 40 %: the white tool bar becomes #999999.
  EXPECT_EQ(testing::pixel_at(app_->window().grabWindow(), QPointF(300, kMenuBar + 44)).name(), "#999999");
  QTest::mouseClick(&app_->window(), Qt::LeftButton, {}, testing::Scene::centre(item("dialog_button_1")).toPoint());
  QTest::mouseClick(&app_->window(), Qt::LeftButton, {}, QPoint(5, 300));  // beside the card: nothing
  ASSERT_EQ(answers.count(), 1);
  EXPECT_EQ(answers.at(0).at(0).toInt(), 1);
  EXPECT_TRUE(app_->dialog_visible());  // only the application hides it
}

// The context menu shows what the application's handler wrote just before it opened (the
// handler is called directly, never deferred), and a stale menu's activations fire nothing.
TEST_F(AppWindowTest, ContextMenuIsFilledBeforeItOpensAndAStaleOneIsIgnored) {
  lay_out(1180, 760);
  int calls = 0;
  app_->on_editor_context([&](double x, double) {
    ++calls;
    app_->set_ctx_suggestions(x < 400 ? QStringList{"chevaux", "cheveux", "chevau"} : QStringList{"été"});
    app_->set_ctx_synonyms(x < 400 ? QStringList{"destrier"} : QStringList{});
    app_->set_ctx_has_diag(true);
    app_->set_ctx_has_word(true);
    return true;
  });
  QSignalSpy suggestion(app_.get(), &AppWindow::ctx_apply_suggestion);
  QSignalSpy lookup(app_.get(), &AppWindow::ctx_lookup);
  QSignalSpy paste(app_.get(), &AppWindow::edit_paste);
  const auto open_at = [&](int x) {
    QTest::mousePress(&app_->window(), Qt::RightButton, {}, QPoint(x, 200));
    QTest::mouseRelease(&app_->window(), Qt::RightButton, {}, QPoint(x, 200));
    settle();  // the menu's entries are placed
    return app_->window().property("open_menu").value<QObject*>();
  };
  const auto entry = [](QObject* menu, int i) {
    QQuickItem* found = nullptr;
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, found), Q_ARG(int, i));
    return found;
  };
  const auto click = [&](QQuickItem* item) {
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(&app_->window(), Qt::LeftButton, {}, testing::Scene::centre(item).toPoint());
  };
  QObject* first = open_at(100);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(first->property("opened").toBool());
  // Three suggestions, separator, Ignorer, Ajouter, separator, four look-ups, synonyms,
  // separator, Couper, Copier, Coller.
  ASSERT_EQ(first->property("count").toInt(), 3 + 1 + 2 + 1 + 4 + 1 + 1 + 3);
  const QStringList titles{"chevaux", "cheveux", "chevau"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(entry(first, i)->property("text").toString(), titles[i]);
  EXPECT_TRUE(entry(first, 4)->isEnabled());    // Ignorer: on a finding
  EXPECT_FALSE(entry(first, 5)->isEnabled());   // Ajouter: ctx_can_add is false
  EXPECT_FALSE(entry(first, 13)->isEnabled());  // Couper: no selection
  EXPECT_TRUE(entry(first, 15)->isEnabled());   // Coller
  click(entry(first, 1));
  ASSERT_EQ(suggestion.count(), 1);
  EXPECT_EQ(suggestion.at(0).at(0).toInt(), 1);

  // A newer menu makes the older one stale; so does a change of the values it shows.
  QObject* second = open_at(100);
  const int second_number = second->property("number").toInt();
  QObject* third = open_at(600);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(third->property("count").toInt(), 1 + 1 + 2 + 1 + 4 + 1 + 1 + 3);
  EXPECT_FALSE(entry(third, 9)->isEnabled());  // no synonyms: the submenu entry is disabled
  app_->context_activated(second_number, static_cast<int>(AppWindow::ContextEntry::Suggestion), 2);
  EXPECT_EQ(suggestion.count(), 1);
  click(entry(third, 8));  // Conjugaison
  ASSERT_EQ(lookup.count(), 1);
  EXPECT_EQ(lookup.at(0).at(0).toInt(), 3);

  QObject* fourth = open_at(600);
  QSignalSpy ignore(app_.get(), &AppWindow::ctx_ignore);
  app_->set_ctx_has_diag(false);  // written after the menu was built
  click(entry(fourth, 2));        // Ignorer, as the menu still shows it
  QObject* fifth = open_at(600);
  app_->set_has_selection(true);
  click(entry(fifth, 13));  // Coller
  EXPECT_EQ(ignore.count(), 0);
  EXPECT_EQ(paste.count(), 0);

  // A handler that cannot look (the state is busy) keeps the menu closed.
  app_->on_editor_context([](double, double) { return false; });
  const int before = app_->current_context_menu();
  open_at(300);
  EXPECT_EQ(app_->current_context_menu(), before);
}

// A context menu with eight suggestions stays clear of the line it was opened on: below
// it when it fits there, above it otherwise, and, taller than both sides (a short window),
// on the larger one, scrolled; it never leaves the window. Rows are 26 high.
TEST_F(AppWindowTest, ContextMenuKeepsClearOfItsLine) {
  struct Case {
    int width, height;
    double line_top;  // on the surface; the line is 24 high
    bool above;
  };
  for (const Case& c : {Case{1180, 760, 10, false}, Case{1180, 760, 560, true}, Case{1180, 760, 260, false},
                        Case{640, 420, 150, true}, Case{640, 420, 40, false}}) {
    lay_out(c.width, c.height);
    app_->on_editor_context([&](double, double) {
      app_->set_ctx_suggestions({"un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit"});
      app_->set_ctx_has_diag(true);
      app_->set_ctx_has_word(true);
      app_->set_ctx_line_top(c.line_top);
      app_->set_ctx_line_bottom(c.line_top + 24);
      return true;
    });
    QQuickItem* surface = item("editor_surface");
    const QPoint at = testing::Scene::at(surface, QPointF(120, c.line_top + 12)).toPoint();
    QTest::mousePress(&app_->window(), Qt::RightButton, {}, at);
    QTest::mouseRelease(&app_->window(), Qt::RightButton, {}, at);
    settle();
    QObject* menu = app_->window().property("open_menu").value<QObject*>();
    ASSERT_NE(menu, nullptr);
    auto* box = menu->property("background").value<QQuickItem*>();
    ASSERT_NE(box, nullptr);
    const QRectF shown(box->mapToScene(QPointF(0, 0)), box->size());
    const QRectF line(testing::Scene::at(surface, QPointF(0, c.line_top)), QSizeF(surface->width(), 24));
    const std::string where = std::to_string(c.height) + " / " + std::to_string(c.line_top);
    EXPECT_FALSE(shown.intersects(line)) << where;
    EXPECT_TRUE(QRectF(0, 0, c.width, c.height).contains(shown)) << where;
    EXPECT_EQ(shown.bottom() <= line.top(), c.above) << where;
    QQuickItem* first = nullptr;
    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, first), Q_ARG(int, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->height(), 26);
    QMetaObject::invokeMethod(menu, "close");
    settle();
  }
}

// At every width down to the minimum the cells right of the message show whole inside the
// window (« Ln 1, C » was cut at 640); while the dictionaries load, only the loading text
// may be cut.
TEST_F(AppWindowTest, StatusBarCellsAreNeverCut) {
  app_->set_analysis_status("Non analysé (F7)");
  app_->set_cursor_position("Ln 8888, Col 888");
  for (const bool ready : {true, false}) {
    app_->set_engine_ready(ready);
    for (const int width : {1180, 900, 760, 640}) {
      lay_out(width, width == 1180 ? 760 : 420);
      for (const char* name : {"status_errors", "status_warnings", "status_suggestions", "status_analysis",
                               "status_cursor", "status_zoom"}) {
        QQuickItem* cell = item(name);
        ASSERT_NE(cell, nullptr) << name;
        const QRectF r = rect(name);
        EXPECT_LE(r.right(), width - 10 + 0.5) << width << " " << name;
        if (!ready && std::string_view(name) == "status_analysis") continue;
        EXPECT_GE(r.width() + 0.5, cell->implicitWidth()) << width << " " << name;
      }
    }
  }
}

// The status bar's counts keep their place while the analysis state and the caret
// position change; a message cut at the cell's end shows whole in a tooltip on hover.
TEST_F(AppWindowTest, StatusCountsStayPutAndACutMessageHasATooltip) {
  lay_out(1180, 760);
  app_->set_engine_ready(true);
  const auto errors_x = [&] {
    settle();
    return rect("status_errors").x();
  };
  app_->set_analysis_status("En attente");
  app_->set_cursor_position("Ln 1, Col 9");
  const double x = errors_x();
  for (const char* state : {"À jour", "Analyse…", "Non analysé (F7)", "En attente"}) {
    app_->set_analysis_status(state);
    EXPECT_EQ(errors_x(), x) << state;
  }
  for (const char* position : {"Ln 1, Col 10", "Ln 12, Col 100", "Ln 999, Col 1"}) {
    app_->set_cursor_position(position);
    EXPECT_EQ(errors_x(), x) << position;
  }
  app_->set_zoom_percent(90);
  EXPECT_EQ(errors_x(), x);

  const auto tooltip_over_message = [&] {
    QQuickItem* message = item("status_message");
    QTest::mouseMove(&app_->window(), testing::Scene::at(message, QPointF(20, 14)).toPoint());
    settle();
    auto* tip = app_->window().findChild<QObject*>("status_message_tooltip", Qt::FindChildrenRecursively);
    return tip != nullptr && tip->property("visible").toBool() ? tip->property("text").toString() : QString();
  };
  app_->set_status_message("Enregistré");
  EXPECT_EQ(tooltip_over_message(), "");
  QTest::mouseMove(&app_->window(), QPoint(5, 5));
  const QString long_message =
      "Orthographe (erreur) : Mot inconnu : « magazin ». — Suggestion : magasin — et une "
      "suite assez longue pour dépasser la place du message dans la barre d'état";
  app_->set_status_message(long_message);
  EXPECT_EQ(tooltip_over_message(), long_message);
}

// Pointer events on the surface: what each button fires, drags against hovers, the wheel
// consumed, and every press focusing the editor.
TEST_F(AppWindowTest, PointerRouting) {
  lay_out(1180, 760);
  app_->window().requestActivate();
  std::vector<std::string> fired;
  QObject::connect(app_.get(), &AppWindow::editor_mouse_down, [&](double x, double y, bool shift) {
    fired.push_back("down " + std::to_string(int(x)) + "," + std::to_string(int(y)) + (shift ? " shift" : ""));
  });
  QObject::connect(app_.get(), &AppWindow::editor_mouse_drag,
                   [&](double x, double) { fired.push_back("drag " + std::to_string(int(x))); });
  QObject::connect(app_.get(), &AppWindow::editor_mouse_up, [&] { fired.push_back("up"); });
  QObject::connect(app_.get(), &AppWindow::editor_hover,
                   [&](double x, double) { fired.push_back("hover " + std::to_string(int(x))); });
  QObject::connect(app_.get(), &AppWindow::editor_wheel, [&](double, double dy, bool control) {
    fired.push_back("wheel " + std::to_string(int(dy)) + (control ? " control" : ""));
  });
  QObject::connect(app_.get(), &AppWindow::editor_focus_changed,
                   [&](bool focused) { fired.push_back(focused ? "focus" : "blur"); });
  QQuickWindow* w = &app_->window();
  const QPoint at(100, kMenuBar + 47 + 50);  // (100, 50) on the surface

  item("find_field")->forceActiveFocus();
  fired.clear();
  QTest::mousePress(w, Qt::MiddleButton, {}, at);
  QTest::mouseRelease(w, Qt::MiddleButton, {}, at);
  EXPECT_EQ(fired, std::vector<std::string>{"focus"}) << "a middle press only focuses";

  fired.clear();
  QTest::mousePress(w, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, at);
  QTest::mouseMove(w, at + QPoint(30, 0));
  QTest::mouseRelease(w, Qt::LeftButton, {}, at + QPoint(30, 0));
  QTest::mouseMove(w, at + QPoint(40, 0));
  EXPECT_EQ(fired, (std::vector<std::string>{"down 100,50 shift", "drag 130", "up", "hover 140"}));

  fired.clear();
  QWheelEvent wheel(QPointF(at), w->mapToGlobal(QPointF(at)), QPoint(0, 30), QPoint(0, 60), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
  wheel.setAccepted(false);
  QCoreApplication::sendEvent(w, &wheel);
  EXPECT_TRUE(wheel.isAccepted());
  EXPECT_EQ(fired, std::vector<std::string>{"wheel 30 control"});

  // Switching word wrap off adds the horizontal bar: the surface shrinks and says so.
  QSignalSpy resized(app_.get(), &AppWindow::editor_resized);
  app_->set_wrap_enabled(false);
  settle();
  EXPECT_GE(resized.count(), 1);
  EXPECT_EQ(app_->editor_height(), 644 - 12);
}

// What assistive technology reads: the editor as a text input described by the status
// message, each tool button by its label and tooltip.
TEST_F(AppWindowTest, AccessibleEditorAndToolButtons) {
  lay_out(1180, 760);
  app_->set_status_message("Dictionnaires chargés");
  QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(item("editor_keys"));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->role(), QAccessible::EditableText);
  EXPECT_EQ(editor->text(QAccessible::Name), "Texte à corriger");
  EXPECT_EQ(editor->text(QAccessible::Description), "Dictionnaires chargés");
  const struct {
    const char* button;
    const char* name;
    const char* description;
  } cases[] = {
      {"tool_new", "", "Nouveau document (Ctrl+N)"},
      {"tool_analyse", "Analyser le document", "Analyser tout le document (F7)"},
      {"tool_settings", "Paramètres", "Préférences de correction et d'affichage"},
      {"tool_panel", "", "Afficher ou masquer le panneau de corrections"},
  };
  for (const auto& c : cases) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item(c.button));
    ASSERT_NE(node, nullptr) << c.button;
    EXPECT_EQ(node->role(), QAccessible::Button) << c.button;
    EXPECT_EQ(node->text(QAccessible::Name), c.name) << c.button;
    EXPECT_EQ(node->text(QAccessible::Description), c.description) << c.button;
  }
}

// Synthetic key events through the window: what reaches the application's key handler, what
// closes the find bar, what answers the dialog, and whether the window accepted the key.
TEST_F(AppWindowTest, KeyRouting) {
  lay_out(1180, 760);
  app_->window().requestActivate();
  std::vector<EditorKey> received;
  app_->on_editor_key([&](const EditorKey& key) {
    received.push_back(key);
    return !(key.modifiers & Qt::ControlModifier) || (key.modifiers & Qt::AltModifier);
  });
  int closes = 0;
  std::vector<int> answers;
  QObject::connect(app_.get(), &AppWindow::close_find, [&] { ++closes; });
  QObject::connect(app_.get(), &AppWindow::dialog_result, [&](int button) { answers.push_back(button); });

  struct Case {
    const char* what;
    bool find_open, dialog;
    QStringList buttons;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool accepted;
    std::optional<QString> handler_text;  // what the handler got; none: not called
    int closes;
    std::optional<int> answer;
  };
  const QStringList three{"Enregistrer", "Ne pas enregistrer", "Annuler"};
  const Case cases[] = {
      {"letter", false, false, {}, Qt::Key_E, {}, "é", true, "é", 0, {}},
      // Ctrl+S is the menu's (it never reaches the editor); Ctrl+K is no shortcut.
      {"Ctrl+K", false, false, {}, Qt::Key_K, Qt::ControlModifier, QString(QChar(0x0b)), false, "k", 0, {}},
      {"AltGr+E", false, false, {}, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, "€", true, "€", 0, {}},
      {"Escape, bar closed", false, false, {}, Qt::Key_Escape, {}, "\x1b", true, "\x1b", 0, {}},
      {"Escape, bar open", true, false, {}, Qt::Key_Escape, {}, "\x1b", true, {}, 1, {}},
      {"Ctrl+Escape, bar open", true, false, {}, Qt::Key_Escape, Qt::ControlModifier, "\x1b", true, {}, 1, {}},
      {"Return, dialog", false, true, three, Qt::Key_Return, {}, "\r", true, {}, 0, 0},
      {"Shift+Return, dialog", false, true, three, Qt::Key_Return, Qt::ShiftModifier, "\r", true, {}, 0, 0},
      {"Escape, dialog", false, true, three, Qt::Key_Escape, {}, "\x1b", true, {}, 0, 2},
      {"Escape, one button", false, true, {"OK"}, Qt::Key_Escape, {}, "\x1b", true, {}, 0, 0},
      {"Escape, no button", false, true, {}, Qt::Key_Escape, {}, "\x1b", true, {}, 0, -1},
      {"letter, dialog", false, true, three, Qt::Key_A, {}, "a", false, {}, 0, {}},
  };
  for (const Case& c : cases) {
    received.clear();
    answers.clear();
    closes = 0;
    app_->set_find_visible(c.find_open);
    app_->set_dialog_buttons(c.buttons);
    app_->set_dialog_visible(c.dialog);
    if (c.dialog) {
      app_->focus_dialog();
    } else {
      app_->focus_editor();
    }
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text);
    QCoreApplication::sendEvent(&app_->window(), &press);
    EXPECT_EQ(press.isAccepted(), c.accepted) << c.what;
    EXPECT_EQ(received.size(), c.handler_text ? 1u : 0u) << c.what;
    if (c.handler_text && received.size() == 1) {
      EXPECT_EQ(received[0].text, *c.handler_text) << c.what;
      EXPECT_EQ(received[0].modifiers, c.modifiers) << c.what;
    }
    EXPECT_EQ(closes, c.closes) << c.what;
    EXPECT_EQ(answers.size(), c.answer ? 1u : 0u) << c.what;
    if (c.answer && answers.size() == 1) {
      EXPECT_EQ(answers[0], *c.answer) << c.what;
    }
  }
}

// The find bar's rows inside the bar, and what its two fields do with Return and Escape.
TEST_F(AppWindowTest, FindBarRowsAndFieldKeys) {
  app_->set_find_visible(true);
  app_->set_replace_visible(true);
  lay_out(1180, 760);
  EXPECT_EQ(rect("find_row"), QRectF(12, 47 + 7, 839 - 19, 34));
  EXPECT_EQ(rect("replace_row"), QRectF(12, 47 + 47, 839 - 19, 30));
  app_->window().requestActivate();

  std::vector<std::string> fired;
  QObject::connect(app_.get(), &AppWindow::close_find, [&] { fired.push_back("close"); });
  QObject::connect(app_.get(), &AppWindow::find_next,
                   [&](bool backwards) { fired.push_back(backwards ? "previous" : "next"); });
  QObject::connect(app_.get(), &AppWindow::replace_one, [&] { fired.push_back("replace"); });
  QObject::connect(app_.get(), &AppWindow::find_edited,
                   [&](const QString& text) { fired.push_back("edited " + text.toStdString()); });
  const struct {
    const char* field;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    std::vector<std::string> fired;
  } cases[] = {
      {"find_field", Qt::Key_Return, {}, "\r", {"next"}},
      {"find_field", Qt::Key_Return, Qt::ShiftModifier, "\r", {"previous"}},
      {"find_field", Qt::Key_Escape, Qt::ControlModifier, "\x1b", {"close"}},
      {"find_field", Qt::Key_A, {}, "a", {"edited a"}},
      {"replace_field", Qt::Key_Return, {}, "\r", {"replace"}},
      {"replace_field", Qt::Key_Escape, Qt::ShiftModifier, "\x1b", {"close"}},
      {"replace_field", Qt::Key_B, {}, "b", {}},  // the application reads replace_text itself
  };
  for (const auto& c : cases) {
    fired.clear();
    item(c.field)->forceActiveFocus();
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text);
    QCoreApplication::sendEvent(&app_->window(), &press);
    EXPECT_EQ(fired, c.fired) << c.field << " " << c.text.toStdString();
  }
  EXPECT_EQ(app_->find_text(), "a");
  EXPECT_EQ(app_->replace_text(), "b");
  EXPECT_TRUE(app_->find_visible());  // only the application hides the bar
}

}  // namespace
}  // namespace elvarin::desktop::app
