// The main window over its bridge: the layout at the preferred and the minimum size, the
// status-bar texts and their plurals, the title and the caret's blinking.
#include "desktop/app/app_window.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QQuickItem>
#include <QTest>

namespace elvarin::desktop::app {
namespace {

class AppWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto created = AppWindow::create();
    ASSERT_TRUE(created.has_value()) << created.error().toStdString();
    app_ = std::move(*created);
    app_->window().show();
  }
  // Lays the window out at this size (a grab runs the layouts' polish).
  void lay_out(int width, int height) {
    app_->window().resize(width, height);
    QTRY_COMPARE_WITH_TIMEOUT(app_->window().contentItem()->size(), QSizeF(width, height), 10'000);
    app_->window().grabWindow();
  }
  QQuickItem* item(const char* name) {
    QQuickItem* found = app_->item(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QRectF rect(const char* name) {
    QQuickItem* it = item(name);
    if (it == nullptr) return {};
    return QRectF(it->mapToItem(nullptr, QPointF(0, 0)), QSizeF(it->width(), it->height()));
  }
  QString text(const char* name) { return item(name)->property("text").toString(); }

  std::unique_ptr<AppWindow> app_;
};

TEST_F(AppWindowTest, LayoutAtPreferredAndMinimumSizes) {
  struct Case {
    int width, height;
    bool panel, find, replace, wrap;
    QRectF surface;
    double status_y, separator_y;
  };
  const Case cases[] = {
      {1180, 760, true, false, false, true, {0, 47, 827, 684}, 732, 731},
      {1180, 760, false, false, false, true, {0, 47, 1168, 684}, 732, 731},
      {1180, 760, true, true, false, true, {0, 93, 827, 638}, 732, 731},
      {1180, 760, true, false, true, true, {0, 47, 827, 684}, 732, 731},  // replace alone shows nothing
      {1180, 760, true, false, false, false, {0, 47, 827, 672}, 732, 731},
      {640, 420, true, false, false, true, {0, 47, 287, 344}, 392, 391},
      {640, 420, true, true, true, true, {0, 131, 287, 260}, 392, 391},
      {640, 420, true, true, true, false, {0, 131, 287, 248}, 392, 391},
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
              c.surface)
        << at;
    EXPECT_EQ(rect("tool_bar"), QRectF(0, 0, c.width, 46)) << at;
    EXPECT_EQ(rect("status_bar"), QRectF(0, c.status_y, c.width, 28)) << at;
    EXPECT_EQ(rect("lower_separator").y(), c.separator_y) << at;
    EXPECT_EQ(item("panel")->isVisible(), c.panel) << at;
    EXPECT_EQ(item("panel_separator")->isVisible(), c.panel) << at;
    if (c.panel) {
      EXPECT_EQ(rect("panel"), QRectF(c.width - 340, 47, 340, c.status_y - 48)) << at;
    }
    EXPECT_EQ(item("h_scroll_bar")->isVisible(), !c.wrap) << at;
    EXPECT_EQ(rect("v_scroll_bar"), QRectF(c.surface.width(), c.surface.y(), 12, c.status_y - 48 - (c.surface.y() - 47)))
        << at;
    EXPECT_EQ(rect("dialog_keys").topLeft(), QPointF(c.width / 2.0, c.height / 2.0)) << at;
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
      {"Ctrl+S", false, false, {}, Qt::Key_S, Qt::ControlModifier, QString(QChar(0x13)), false, "s", 0, {}},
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
