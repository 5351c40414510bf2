// The corrections panel in the main window: the header, the filter, the empty states, the
// rows with their geometry and looks, the details of the selected finding with their
// conditional cells, a screenshot in both palettes, and ten thousand findings.
#include "desktop/tests/window_fixture.h"

#include <QSignalSpy>

#include <vector>

namespace elvarin::desktop::app {
namespace {

using testing::distance;
using testing::pixel_at;
using ui::DiagRow;

QList<DiagRow> rows(int count) {
  static const char* names[] = {"Orthographe", "Grammaire", "Typographie", "Style", "Particularités régionales"};
  static const char* badges[] = {"O", "G", "T", "S", "R"};
  QList<DiagRow> out;
  for (int i = 0; i < count; ++i) {
    const int category = i % 5;
    out.push_back({names[category], QStringLiteral("extrait %1").arg(i), badges[category],
                   QStringLiteral("Message %1").arg(i), category, 100 + i, i % 3});
  }
  return out;
}

class PanelTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    lay_out(1180, 760);
  }
  // A spelling finding selected, with an explanation and three suggestions.
  void select_spelling(const QList<DiagRow>& list, int key) {
    app_->diagnostics_model().replace(list);
    app_->set_engine_ready(true);
    app_->set_text_empty(false);
    app_->set_analysis_status("À jour");
    app_->set_selected_diag(key);
    app_->set_diag_category(0);
    app_->set_diag_badge("O");
    app_->set_diag_category_name("Orthographe");
    app_->set_diag_severity_name("Erreur");
    app_->set_diag_usage("");
    app_->set_diag_excerpt("dévelopement");
    app_->set_diag_message("Mot inconnu du dictionnaire.");
    app_->set_diag_explanation("Le mot s'écrit avec deux p : développement.");
    app_->set_diag_suggestions({"développement", "développements", "enveloppement"});
    app_->set_suggestion_index(0);
    app_->set_diag_is_spelling(true);
    app_->set_diag_position("1 / 3");
    app_->set_has_current_diag(true);
    settle();
  }
};

TEST_F(PanelTest, HeaderFilterAndEmptyStatesAtStartUp) {
  EXPECT_EQ(rect("panel"), QRectF(840, rect("panel").y(), 340, rect("panel").height()));
  EXPECT_EQ(text("panel_title"), "Corrections");
  EXPECT_NE(app_->item("busy_indicator"), nullptr);  // the engine is loading
  EXPECT_EQ(rect("busy_slot", "panel").size(), QSizeF(18, 18));
  EXPECT_EQ(rect("busy_slot", "panel").y(), 12);  // at the top of the header row
  // The spinner does not make the header taller than its texts.
  EXPECT_EQ(rect("panel_header").height(), std::max(18.0, item("panel_title")->implicitHeight()));
  EXPECT_EQ(rect("category_filter", "panel").x(), 12);
  EXPECT_EQ(rect("category_filter", "panel").width(), 316);
  EXPECT_GE(rect("category_filter", "panel").height(), 32);
  EXPECT_EQ(item("category_filter")->property("currentText").toString(), "Toutes les catégories");
  EXPECT_EQ(text("empty_message"), "Chargement des dictionnaires…");
  EXPECT_FALSE(item("findings_list")->isVisible());
  EXPECT_EQ(app_->item("finding_details"), nullptr);
  const QRectF list_area = rect("list_area", "panel");
  EXPECT_EQ(list_area.width(), 316);
  EXPECT_EQ(list_area.x(), 12);
  // The status text at the header's right end, the busy indicator just before it.
  app_->set_analysis_status("Chargement…");
  settle();
  EXPECT_EQ(rect("panel_status", "panel").right(), 328);
  EXPECT_EQ(rect("busy_slot", "panel").right() + 8, rect("panel_status", "panel").x());
}

// The header's status after a failed engine load holds the reason, longer than the header:
// it is cut with an ellipsis at the panel's padding instead of running past the window's
// edge; a short status keeps its whole text at the right end.
TEST_F(PanelTest, ALongStatusIsElidedInsideTheHeader) {
  app_->set_engine_ready(false);
  for (const auto& [status, cut] :
       {std::pair{QStringLiteral("Moteur indisponible : erreur d'entrée-sortie : /home/utilisateur/.config/elvarin/"
                                 "personal-dictionary.txt : permission refusée"),
                  true},
        std::pair{QStringLiteral("À jour"), false}}) {
    app_->set_analysis_status(status);
    settle();
    const QRectF shown = rect("panel_status", "panel");
    EXPECT_LE(shown.right(), 328) << status.toStdString();
    EXPECT_GE(shown.x(), rect("panel_title", "panel").right()) << status.toStdString();
    EXPECT_EQ(item("panel_status")->property("truncated").toBool(), cut) << status.toStdString();
    if (!cut) {
      EXPECT_EQ(shown.right(), 328);
    }
  }
}

// First match wins: loading, empty document, analysing (exactly "Analyse…"), nothing found.
TEST_F(PanelTest, EmptyStateMessageAndIconColour) {
  struct Case {
    bool ready, empty;
    const char* status;
    bool dark;
    const char* message;
    const char* icon;
  };
  const Case cases[] = {
      {false, true, "Chargement…", false, "Chargement des dictionnaires…", "#b7b9ba"},
      {false, false, "Analyse…", true, "Chargement des dictionnaires…", "#b7b9ba"},
      {true, true, "Analyse…", false, "Le document est vide.", "#2e7d4f"},
      {true, false, "Analyse…", false, "Analyse en cours…", "#2e7d4f"},
      {true, false, "Analyse...", false, "Aucune correction proposée.", "#2e7d4f"},
      {true, false, "Analyse", true, "Aucune correction proposée.", "#5bc48a"},
      {true, false, "À jour", false, "Aucune correction proposée.", "#2e7d4f"},
      {true, false, "Non analysé (F7)", true, "Aucune correction proposée.", "#5bc48a"},
  };
  for (const Case& c : cases) {
    app_->set_engine_ready(c.ready);
    app_->set_text_empty(c.empty);
    app_->set_analysis_status(QString::fromUtf8(c.status));
    app_->set_theme(c.dark ? 2 : 1);
    settle();
    const std::string at = std::string(c.status) + (c.ready ? " ready" : "") + (c.empty ? " empty" : "");
    EXPECT_EQ(text("empty_message"), QString::fromUtf8(c.message)) << at;
    EXPECT_EQ(app_->item("busy_indicator") != nullptr, !c.ready) << at;
    // The icon: 34 high, as wide as the list, the stroke in the state's colour.
    const QRectF icon = rect("empty_icon");
    EXPECT_EQ(icon.size(), QSizeF(316, 34)) << at;
    const QImage shot = app_->window().grabWindow();
    const QColor background(c.dark ? "#26272b" : "#ffffff");
    EXPECT_LE(distance(testing::ink(shot, icon, background), QColor(c.icon)), 24) << at;
  }
  // The message wraps inside the list's width.
  EXPECT_EQ(item("empty_message")->width(), 316);
}

// Rows: 52 high, stacked in model order; badge at (8, 8); excerpt above message; the glyph
// at the right padding; selected, hovered and plain looks.
TEST_F(PanelTest, RowGeometryLooksAndClicks) {
  app_->diagnostics_model().replace(rows(4));
  app_->set_engine_ready(true);
  app_->set_selected_diag(101);
  settle();
  EXPECT_EQ(app_->item("empty_state"), nullptr);
  ASSERT_TRUE(item("findings_list")->isVisible());
  for (int i = 0; i < 4; ++i) {
    const QByteArray name = "finding_row_" + QByteArray::number(i);
    const QRectF row = rect(name, "findings_list");
    EXPECT_EQ(row, QRectF(0, 52 * i, 316, 52)) << i;
  }
  QQuickItem* row1 = item("finding_row_1");
  struct Case {
    const char* child;
    double x, y, w, h;  // negative: not checked
  };
  auto child = [](QQuickItem* root, const char* name) -> QQuickItem* {
    for (QQuickItem* found : root->findChildren<QQuickItem*>())
      if (found->objectName() == name) return found;
    return nullptr;
  };
  QQuickItem* excerpt = child(row1, "excerpt");
  QQuickItem* message = child(row1, "message");
  QQuickItem* mark = child(row1, "mark");
  ASSERT_TRUE(excerpt && message && mark);
  const QPointF e = excerpt->mapToItem(row1, QPointF(0, 0));
  const QPointF m = message->mapToItem(row1, QPointF(0, 0));
  const QPointF g = mark->mapToItem(row1, QPointF(0, 0));
  EXPECT_EQ(e.x(), 40);  // 8 + 22 + 10
  EXPECT_EQ(excerpt->width(), 258 - mark->width());
  EXPECT_EQ(m.y(), e.y() + excerpt->height() + 2);
  // The pair is centred in the 36 between the paddings.
  EXPECT_NEAR((e.y() + m.y() + message->height()) / 2, 26, 0.5);
  EXPECT_EQ(g.x() + mark->width(), 308);
  EXPECT_EQ(excerpt->property("text").toString(), "extrait 1");
  EXPECT_EQ(excerpt->property("font").value<QFont>().pixelSize(), 13);
  EXPECT_EQ(message->property("font").value<QFont>().pixelSize(), 11);
  EXPECT_EQ(mark->property("text").toString(), "▲");  // severity 1

  // Looks: selected (row 1), hovered (row 2), plain (row 3), in the light palette.
  app_->set_theme(1);
  QTest::mouseMove(&app_->window(), testing::Scene::centre(item("finding_row_2")).toPoint());
  settle();
  const QImage shot = app_->window().grabWindow();
  const auto fill = [&](const char* name) { return pixel_at(shot, testing::Scene::at(item(name), {3, 45})); };
  EXPECT_EQ(fill("finding_row_1").name(), "#fff1e3");
  EXPECT_EQ(pixel_at(shot, testing::Scene::at(row1, {0, 26})).name(), "#f26f00");
  EXPECT_EQ(fill("finding_row_2").name(), "#ecece8");
  EXPECT_EQ(fill("finding_row_3").name(), "#ffffff");

  // A click names the finding by its key, also on the row already selected.
  QSignalSpy selected(app_.get(), &AppWindow::diag_selected);
  click("finding_row_3");
  click("finding_row_1");
  ASSERT_EQ(selected.count(), 2);
  EXPECT_EQ(selected.at(0).at(0).toInt(), 103);
  EXPECT_EQ(selected.at(1).at(0).toInt(), 101);
  // A key that no row carries selects none.
  app_->set_selected_diag(-1);
  EXPECT_FALSE(item("finding_row_1")->property("selected").toBool());
}

TEST_F(PanelTest, FilterKeepsItsIndexAcrossNewEntriesAndHiding) {
  QSignalSpy changed(app_.get(), &AppWindow::filter_changed);
  const auto entries = [](int grammar) {
    return QStringList{"Toutes les catégories (9)", "Orthographe (2)", QStringLiteral("Grammaire (%1)").arg(grammar),
                       "Typographie (0)",           "Style (0)",       "Particularités régionales (1)"};
  };
  app_->set_filter_entries(entries(3));
  settle();
  // The user picks the grammar entry with the keyboard.
  QQuickItem* filter = item("category_filter");
  filter->forceActiveFocus();
  QTest::keyClick(&app_->window(), Qt::Key_Down);
  QTest::keyClick(&app_->window(), Qt::Key_Down);
  ASSERT_EQ(changed.count(), 2);
  EXPECT_EQ(changed.at(1).at(0).toInt(), 2);
  EXPECT_EQ(app_->filter_index(), 2);
  app_->set_filter_entries(entries(4));
  settle();
  EXPECT_EQ(filter->property("currentIndex").toInt(), 2);
  EXPECT_EQ(filter->property("currentText").toString(), "Grammaire (4)");
  EXPECT_EQ(changed.count(), 2);
  app_->set_panel_visible(false);
  settle();
  app_->set_panel_visible(true);
  settle();
  EXPECT_EQ(item("category_filter")->property("currentIndex").toInt(), 2);
  // Fewer entries clamp the shown index.
  app_->set_filter_entries({"Toutes les catégories"});
  settle();
  EXPECT_EQ(item("category_filter")->property("currentIndex").toInt(), 0);
  EXPECT_EQ(changed.count(), 2);
}

// The details card: the cells present under their conditions, 8 apart, 292 wide at 12.
TEST_F(PanelTest, DetailsCellsFollowTheirConditions) {
  select_spelling(rows(3), 100);
  ASSERT_NE(app_->item("finding_details"), nullptr);
  EXPECT_EQ(rect("finding_details", "panel").x(), 12);
  EXPECT_EQ(rect("details_card").width(), 316);
  EXPECT_EQ(text("details_excerpt"), "« dévelopement »");
  EXPECT_EQ(text("details_severity"), "Erreur");
  EXPECT_EQ(rect("excerpt_box").height(), item("details_excerpt")->height() + 12);
  EXPECT_EQ(text("details_position"), "1 / 3");
  EXPECT_TRUE(item("suggestion_0")->property("checked").toBool());
  // Chips as wide as their label plus 24, 26 high, after "Suggestions :" on the same line.
  EXPECT_EQ(rect("suggestion_0").height(), 26);
  EXPECT_EQ(rect("suggestion_0").width(), item("suggestion_0")->implicitWidth());
  EXPECT_EQ(rect("suggestion_0").y(), rect("suggestions_label").y());
  EXPECT_GT(rect("suggestion_0").x(), rect("suggestions_label").right());
  EXPECT_NE(app_->item("add_word_button"), nullptr);
  // The word button between the command row and the navigation row.
  EXPECT_EQ(rect("word_slot", "details_card").y(), rect("command_row", "details_card").bottom() + 8);
  EXPECT_EQ(rect("navigation_row", "details_card").y(), rect("word_slot", "details_card").bottom() + 8);
  // The command row fills the 292: natural widths plus an equal share of the rest.
  const QRectF apply = rect("apply_button", "details_card");
  const QRectF ignore_all = rect("ignore_all_button", "details_card");
  EXPECT_EQ(apply.x(), 12);
  EXPECT_NEAR(ignore_all.right(), 304, 1);
  // The card's height is its cells' and the gaps'; the area asks for it plus 2.
  EXPECT_EQ(rect("details_slot").height(), std::min(420.0, rect("details_card").height() + 2));

  // A grammar finding without suggestions, explanation or register, then with a register.
  app_->set_diag_is_spelling(false);
  app_->set_diag_suggestions({});
  app_->set_diag_explanation("");
  app_->set_diag_severity_name("Avertissement");
  app_->set_diag_usage("Anglicisme");
  settle();
  EXPECT_EQ(app_->item("add_word_button"), nullptr);
  EXPECT_FALSE(item("suggestion_flow")->isVisible());
  EXPECT_EQ(app_->item("details_explanation"), nullptr);
  EXPECT_FALSE(item("apply_button")->isEnabled());
  EXPECT_EQ(rect("command_row", "details_card").y(), rect("details_message", "details_card").bottom() + 8);
  EXPECT_EQ(rect("navigation_row", "details_card").y(), rect("command_row", "details_card").bottom() + 8);
  EXPECT_EQ(text("details_severity"), "Avertissement · Anglicisme");
  app_->set_diag_excerpt("");
  EXPECT_EQ(text("details_excerpt"), "«  »");

  // Five suggestions (the application gives five) wrap onto lines of the 292; a label
  // wider than the card takes a whole line, cut with an ellipsis, never past the card.
  const QString wide = "une suggestion beaucoup trop longue pour tenir dans la largeur";
  app_->set_diag_suggestions({"a", wide, "c", "d", "e"});
  settle();
  EXPECT_EQ(rect("suggestion_1").width(), 292);
  EXPECT_EQ(rect("suggestion_1", "details_card").x(), 12);
  EXPECT_GT(rect("suggestion_1").y(), rect("suggestion_0").y());
  EXPECT_EQ(rect("suggestion_2").width(), item("suggestion_2")->implicitWidth());
  for (const char* chip : {"suggestion_0", "suggestion_1", "suggestion_2", "suggestion_3", "suggestion_4"})
    EXPECT_LE(rect(chip, "details_card").right(), 304) << chip;
}

// At the default window size a spelling finding with an explanation and five suggestions
// shows every button and every suggestion without scrolling beside a list of three rows;
// only the explanation, last above the commands, may need the scroll bar. With a message
// too long for any card the commands still show.
TEST_F(PanelTest, EveryButtonOfTheCardShowsAtTheDefaultSize) {
  select_spelling(rows(6), 100);
  app_->set_diag_explanation(
      "« magazin » ne figure pas dans le dictionnaire orthographique (toutes variantes) ni dans votre "
      "dictionnaire personnel. S'il s'agit d'un nom propre ou d'un terme correct, ajoutez-le à votre "
      "dictionnaire personnel.");
  app_->set_diag_suggestions({"magasin", "magazine", "magasins", "magazines", "magasina"});
  settle();
  const auto in_view = [&](std::initializer_list<const char*> names, const char* within) {
    const QRectF area = rect(within);
    for (const char* name : names) EXPECT_TRUE(area.contains(rect(name))) << name << " hors de " << within;
  };
  const auto buttons = {"apply_button",    "ignore_button",   "ignore_all_button",
                        "add_word_button", "previous_button", "next_button"};
  in_view(buttons, "details_slot");
  in_view({"details_badge", "details_excerpt", "details_message", "suggestion_0", "suggestion_1", "suggestion_2",
           "suggestion_3", "suggestion_4"},
          "details_upper");
  EXPECT_GE(rect("list_area").height(), 3 * 52);

  QString long_message;
  for (int i = 0; i < 30; ++i) long_message += "Une phrase du message très long. ";
  app_->set_diag_message(long_message);
  settle();
  in_view(buttons, "details_slot");
  EXPECT_TRUE(item("details_scroll_bar")->isVisible());
  EXPECT_GE(rect("list_area").height(), 3 * 52);
}

// A long message asks for a card taller than 420: the area stays 420 and the part above
// the commands scrolls to its end; a short window gives it less, never under
// 140, and the list keeps 120; the commands stay at the card's foot all along.
TEST_F(PanelTest, LongDetailsScrollInsideTheirArea) {
  select_spelling(rows(3), 100);
  QString long_message;
  for (int i = 0; i < 60; ++i) long_message += "Une phrase du message très long. ";
  app_->set_diag_message(long_message);
  lay_out(1180, 900);  // room for 420 and the list's 120
  EXPECT_GT(item("finding_details")->property("content_height").toDouble(), 420);
  EXPECT_EQ(rect("details_slot").height(), 420);
  EXPECT_LE(rect("details_card").height(), 420);
  EXPECT_TRUE(item("details_scroll_bar")->isVisible());
  lay_out(1180, 420);
  const double details = rect("details_slot").height();
  EXPECT_GE(details, 140);
  EXPECT_LT(details, 420);
  EXPECT_GE(rect("list_area").height(), 120);
  const QRectF area = rect("details_slot");
  EXPECT_TRUE(area.contains(rect("navigation_row")));
  EXPECT_TRUE(area.contains(rect("command_row")));
  // Scrolling the upper part reaches its end, the explanation, just above the commands.
  QQuickItem* upper = item("details_upper");
  upper->setProperty("contentY", upper->property("contentHeight").toDouble() - upper->height());
  settle();
  EXPECT_NEAR(rect("details_explanation").bottom(), rect("details_upper").bottom(), 1);
}

// The panel with a selected spelling finding, light and dark: written as PNG images.
TEST_F(PanelTest, ScreenshotWithSelectedFindingInBothPalettes) {
  QList<DiagRow> list = rows(6);
  list[0].excerpt = "dévelopement";
  list[0].message = "Mot inconnu du dictionnaire.";
  select_spelling(list, 100);
  app_->set_filter_entries({"Toutes les catégories (6)", "Orthographe (2)", "Grammaire (1)", "Typographie (1)",
                            "Style (1)", "Particularités régionales (1)"});
  struct Palette {
    int theme;
    const char* file;
    const char* panel;
    const char* card;
    const char* selected;
    const char* title;
  };
  QQuickItem* details = item("finding_details");
  for (const Palette& p : {Palette{1, "panneau-clair.png", "#ffffff", "#efefec", "#fff1e3", "#23252a"},
                           Palette{2, "panneau-sombre.png", "#26272b", "#2d2e33", "#3b2b1c", "#e6e6e3"}}) {
    app_->set_theme(p.theme);
    settle();
    EXPECT_EQ(app_->item("finding_details"), details) << "recoloured, not made anew";
    const QImage shot = app_->window().grabWindow();
    const QRectF panel = rect("panel");
    testing::save_png(shot.copy(panel.toAlignedRect()), p.file);
    EXPECT_EQ(pixel_at(shot, panel.topLeft() + QPointF(4, 4)).name(), p.panel) << p.file;
    EXPECT_EQ(pixel_at(shot, testing::Scene::at(item("details_card"), {4, 60})).name(), p.card) << p.file;
    EXPECT_EQ(pixel_at(shot, testing::Scene::at(item("finding_row_0"), {3, 45})).name(), p.selected) << p.file;
    EXPECT_LE(distance(testing::ink(shot, rect("panel_title"), QColor(p.panel)), QColor(p.title)), 8) << p.file;
    EXPECT_LE(distance(testing::ink(shot, rect("details_category"), QColor(p.card)),
                       QColor(p.theme == 2 ? "#ff6b6b" : "#d32f2f")),
              16)
        << p.file;
  }
}

// Ten thousand findings: the list makes rows for what is in view only.
TEST_F(PanelTest, TenThousandFindingsKeepFewRows) {
  app_->set_engine_ready(true);
  app_->diagnostics_model().replace(rows(10000));
  settle();
  QQuickItem* list = item("findings_list");
  ASSERT_EQ(list->property("count").toInt(), 10000);
  const auto live = [&] {
    int count = 0;
    for (QQuickItem* child : list->property("contentItem").value<QQuickItem*>()->childItems())
      if (child->objectName().startsWith("finding_row_") && child->isVisible()) ++count;
    return count;
  };
  for (const int index : {0, 5000, 9999}) {
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0));
    settle();
    EXPECT_LE(live(), 30) << index;
    QQuickItem* shown = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, shown), Q_ARG(int, index));
    ASSERT_NE(shown, nullptr) << index;
    EXPECT_EQ(shown->property("row").value<QObject*>()->property("excerpt").toString(),
              QStringLiteral("extrait %1").arg(index));
  }
}

}  // namespace
}  // namespace elvarin::desktop::app
