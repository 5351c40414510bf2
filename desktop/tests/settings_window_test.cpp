// The Settings window headless: its tabs and pages, the preference controls' one
// changed_settings after the value is written, the rule and product rows, and the
// application's side with the real engine in a temporary home.
#include "desktop/app/app_state.h"
#include "desktop/tests/fake_analysis.h"
#include "desktop/app/settings_window.h"
#include "desktop/model/integration_file.h"
#include "desktop/model/office_plugin.h"
#include "desktop/model/tests/integration_fixture.h"
#include "desktop/model/tests/temp_folder.h"
#include "desktop/tests/event_loop.h"
#include "desktop/tests/harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <atomic>

namespace elvarin::desktop::app {
namespace {

using desktop::testing::file_text;
using desktop::testing::pixel_at;
using desktop::testing::Scene;
using desktop::testing::turn_until;
using desktop::testing::write_file;
using ::testing::HasSubstr;
using ::testing::Not;

// Depth first, parent before children, and the first match wins. It walks the visual tree, so it
// reaches the items that a page creates at run time. A null result is meaningful: the tests use it
// to show that a page does not exist.
QQuickItem* find_item(QQuickItem* root, const QString& name) {
  if (root->objectName() == name) return root;
  for (QQuickItem* child : root->childItems())
    if (QQuickItem* found = find_item(child, name)) return found;
  return nullptr;
}

// Every item of that name, in tree order.
void find_all(QQuickItem* root, const QString& name, QList<QQuickItem*>& out) {
  // Appends in the same order as find_item visits, so the tests can use a position in the list as
  // a row index.
  if (root->objectName() == name) out.append(root);
  for (QQuickItem* child : root->childItems()) find_all(child, name, out);
}

class Window {
 public:
  // value() throws if the window could not be created. Waiting for exposure comes before any click
  // or grab, as both need a window that is on screen.
  Window() : bridge_(SettingsWindow::create().value()) {
    bridge_->window().show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&bridge_->window()));
  }
  SettingsWindow& bridge() { return *bridge_; }
  QQuickWindow& window() { return bridge_->window(); }
  // Searches again on every call because pages come and go with the tabs; a pointer kept across a
  // tab change may be dangling.
  QQuickItem* item(const char* name) { return find_item(window().contentItem(), QString::fromLatin1(name)); }
  QList<QQuickItem*> items(const char* name) {
    QList<QQuickItem*> out;
    find_all(window().contentItem(), QString::fromLatin1(name), out);
    return out;
  }
  // The failed assertion leaves this helper only, and the calling test goes on. The click goes
  // through the window at the item's centre, so a disabled or covered item behaves as it would for
  // a user.
  void click(QQuickItem* target) {
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(&window(), Qt::LeftButton, {}, Scene::centre(target).toPoint());
  }
  void tab(int index) { click(item(("tab_" + std::to_string(index)).c_str())); }
  // Unlike click, this does not test for null: the target must be on the current page.
  void key(QQuickItem* target, Qt::Key k) {
    target->forceActiveFocus();
    QTest::keyClick(&window(), k);
  }
  // Samples a point 3 px in from the top left corner, which is taken to be bare background.
  QColor background() { return pixel_at(window().grabWindow(), QPointF(3, 3)); }

 private:
  std::unique_ptr<SettingsWindow> bridge_;
};

TEST(SettingsWindowShell, OnlyTheCurrentPageExists) {
  Window w;
  EXPECT_EQ(w.window().title(), "Paramètres — Elvarin");
  EXPECT_EQ(w.window().minimumSize(), QSize(700, 460));
  EXPECT_NE(w.item("set_scroll"), nullptr);
  EXPECT_TRUE(w.item("tab_0")->property("selected").toBool());
  // Page 0 comes last, so the test also shows that the first page is built again after it was
  // left.
  const struct {
    int tab;
    const char* present;
  } pages[] = {{1, "font_size"}, {2, "new_word"}, {3, "ignored"}, {4, "rule_list"}, {5, "products"}, {0, "profile"}};
  const char* every[] = {"profile", "font_size", "new_word", "ignored", "rule_list", "products"};
  for (const auto& page : pages) {
    w.tab(page.tab);
    EXPECT_EQ(w.bridge().current_tab(), page.tab);
    // For each tab, exactly one of the six marker items may exist. The string_view makes this a
    // comparison of text; two plain pointers would compare addresses.
    for (const char* name : every)
      EXPECT_EQ(w.item(name) != nullptr, std::string_view(name) == page.present) << page.tab << " " << name;
  }
}

// Clicking the tab that is already current counts as well, so the count goes 0, 2, then 3 with the
// button. Tab 1 emits nothing, which ties the signal to the integration page.
TEST(SettingsWindowShell, TheIntegrationTabRefreshesOnEveryClick) {
  Window w;
  QSignalSpy refresh(&w.bridge(), &SettingsWindow::integration_refresh);
  w.tab(1);
  w.tab(1);
  EXPECT_EQ(refresh.count(), 0);
  w.tab(5);
  w.tab(5);
  EXPECT_EQ(refresh.count(), 2);
  w.click(w.item("refresh"));
  EXPECT_EQ(refresh.count(), 3);
}

// Before any theme is set the window follows the system flag. Index 1 stays light on a dark system
// and index 2 stays dark on a light one.
TEST(SettingsWindowShell, ThemeFollowsTheWindowsSettings) {
  Window w;
  EXPECT_EQ(w.background().name(), "#f7f7f5");
  w.bridge().set_system_dark(true);
  EXPECT_EQ(w.background().name(), "#1e1f22");
  w.bridge().set_theme(1);
  EXPECT_EQ(w.background().name(), "#f7f7f5");
  w.bridge().set_theme(2);
  w.bridge().set_system_dark(false);
  EXPECT_EQ(w.background().name(), "#1e1f22");
  w.bridge().set_theme(3);
  // The system flag is off by now, and index 3 gives the light background.
  EXPECT_EQ(w.background().name(), "#f7f7f5");
}

// The standard controls take the window's palette: light text on the dark background.
TEST(SettingsWindowShell, StandardControlsFollowTheTheme) {
  Window w;
  w.bridge().set_rule_rows({{"", "Typographie", "", false, true},
                            {"nbsp", "Espaces insécables", "Avant : ; ! ?", false, false},
                            {"apos", "Apostrophe typographique", "", true, false}});
  w.bridge().set_integration_rows(
      {{"Ulmora", "Cocher pour que Ulmora utilise Elvarin.", "", "", "Installé : /usr/bin/ulmora", false, true, false,
        false},
       {"Ambrel", "Activée : Ambrel utilise Elvarin.", "Anti-oubli : vérifier le message avant l'envoi",
        "Avant chaque envoi, Ambrel signale un objet vide.", "Installé : /usr/bin/ambrel", true, true, true, true}},
      {"ulmora", "ambrel"});
  w.bridge().set_integration_message("Ambrel : activée.");
  // Saves a picture of every page with its rows filled in; nothing is compared here.
  for (int tab = 0; tab < 6; ++tab) {
    w.tab(tab);
    desktop::testing::save_png(w.window().grabWindow(), QStringLiteral("parametres-%1.png").arg(tab));
  }
  w.tab(0);
  for (const auto& [theme, text] : {std::pair{1, "#23252a"}, std::pair{2, "#e6e6e3"}}) {
    w.bridge().set_theme(theme);
    QQuickItem* box = w.item("check_grammar");
    const QImage image = w.window().grabWindow();
    // The sampled strip starts 40 px from the left edge, to take in the label and not the box, and
    // leaves out 4 px above and below.
    const QRectF label(Scene::at(box, QPointF(40, 4)), QSizeF(120, box->height() - 8));
    // Accepts a distance of up to 40, so the measured text colour need not match exactly.
    EXPECT_LE(desktop::testing::distance(desktop::testing::ink(image, label, w.background()), QColor(text)), 40)
        << theme;
  }
  desktop::testing::save_png(w.window().grabWindow(), QStringLiteral("parametres-sombre.png"));
}

// Each user change fires changed_settings once, with the window property already written.
TEST(SettingsWindowPages, ChangedSettingsOnceAfterTheValueIsWritten) {
  Window w;
  std::vector<SettingsForm> seen;
  // The form is copied inside the handler, while the signal is being sent. A value written after
  // the signal would show up here as the old one.
  QObject::connect(&w.bridge(), &SettingsWindow::changed_settings, [&] { seen.push_back(w.bridge().form()); });

  w.click(w.item("check_grammar"));
  ASSERT_EQ(seen.size(), 1U);
  EXPECT_FALSE(seen[0].check_grammar);

  // One step up gives 41, so the control started at 40.
  w.key(w.item("long_sentence_words"), Qt::Key_Up);
  ASSERT_EQ(seen.size(), 2U);
  EXPECT_EQ(seen[1].long_sentence_words, 41);

  w.key(w.item("profile"), Qt::Key_Down);
  ASSERT_EQ(seen.size(), 3U);
  EXPECT_EQ(seen[2].profile_index, 1);

  // The theme control exists on page 1 only, hence the change of tab, which must not count as a
  // changed setting.
  w.tab(1);
  w.key(w.item("theme"), Qt::Key_Down);
  ASSERT_EQ(seen.size(), 4U);
  EXPECT_EQ(seen[3].theme, 1);
  w.click(w.item("wrap"));
  ASSERT_EQ(seen.size(), 5U);
  EXPECT_FALSE(seen[4].wrap);

  // The application's own writes fire nothing, and show at once.
  SettingsForm form;
  form.theme = 2;
  form.font_size = 30;
  form.wrap = true;
  form.check_style = false;
  // Page 1 is showing, so its controls have to update in place.
  w.bridge().set_form(form);
  EXPECT_EQ(w.item("font_size")->property("value").toInt(), 30);
  EXPECT_TRUE(w.item("wrap")->property("checked").toBool());
  // Page 0 is created after set_form, so this checks that a new page starts from the stored
  // values.
  w.tab(0);
  EXPECT_FALSE(w.item("check_style")->property("checked").toBool());
  EXPECT_EQ(seen.size(), 5U);
}

TEST(SettingsWindowPages, RuleRowsUnderHeadingsReportTheirIndex) {
  Window w;
  w.bridge().set_rule_rows({{"", "Typographie", "", false, true},
                            {"nbsp", "Espaces insécables", "Avant : ; ! ?", false, false},
                            {"apos", "Apostrophe typographique", "Apostrophe typographique", true, false}});
  w.tab(4);
  // The rows may not exist right after the click on the tab, so events are processed until all
  // three are there.
  ASSERT_TRUE(turn_until([&] { return w.items("option").size() == 3; }));
  // A heading row has an option item too, merely hidden, which keeps the list's positions equal to
  // the row indices.
  const auto boxes = w.items("option");
  EXPECT_FALSE(boxes[0]->isVisible());  // a heading has no check box
  EXPECT_TRUE(boxes[1]->isVisible());
  const auto headings = w.items("heading");
  // Every row may hold a heading item; what counts is that just one is visible.
  int shown_headings = 0;
  for (QQuickItem* h : headings) shown_headings += h->isVisible() ? 1 : 0;
  EXPECT_EQ(shown_headings, 1);
  const auto details = w.items("detail");
  ASSERT_EQ(details.size(), 3);
  EXPECT_FALSE(details[0]->isVisible());  // a heading has none
  EXPECT_TRUE(details[1]->isVisible());
  EXPECT_FALSE(details[2]->isVisible());  // the same text as the label
  QSignalSpy toggled(&w.bridge(), &SettingsWindow::rule_toggled);
  w.click(boxes[2]);
  ASSERT_EQ(toggled.count(), 1);
  // The index counts the heading row, so the third row reports 2. Its box was ticked, so the click
  // sends false.
  EXPECT_EQ(toggled[0][0].toInt(), 2);
  EXPECT_FALSE(toggled[0][1].toBool());
  EXPECT_EQ(w.bridge().rule_id_at(2), "apos");
  // A heading has no rule behind it, so its index gives no identifier.
  EXPECT_FALSE(w.bridge().rule_id_at(0));
  w.bridge().set_rules_message("Chargement du moteur…");
  EXPECT_TRUE(w.item("rules_message")->isVisible());
}

TEST(SettingsWindowPages, ProductRows) {
  Window w;
  w.bridge().set_integration_rows(
      {{"Ulmora", "", "", "", "Non installé sur cet ordinateur", false, false, false, false},
       {"Ambrel", "Une note.", "Anti-oubli", "Détail.", "Installé : /usr/bin/ambrel", false, true, true, false}},
      {"ulmora", "ambrel"});
  w.tab(5);
  QSignalSpy toggled(&w.bridge(), &SettingsWindow::integration_toggled);
  QSignalSpy option(&w.bridge(), &SettingsWindow::integration_option_toggled);
  QSignalSpy browse(&w.bridge(), &SettingsWindow::integration_browse);
  const auto enables = w.items("enable");
  ASSERT_EQ(enables.size(), 2);
  w.click(enables[0]);  // not found: nothing
  EXPECT_EQ(toggled.count(), 0);
  w.click(enables[1]);
  ASSERT_EQ(toggled.count(), 1);
  EXPECT_EQ(toggled[0][0].toInt(), 1);
  EXPECT_TRUE(toggled[0][1].toBool());
  w.click(w.items("option")[1]);  // disabled with the product off
  EXPECT_EQ(option.count(), 0);
  // Browsing works for a product that was not found, although its check box does not respond.
  w.click(w.items("browse")[0]);
  ASSERT_EQ(browse.count(), 1);
  EXPECT_EQ(browse[0][0].toInt(), 0);
  EXPECT_EQ(w.bridge().product_at(1), "ambrel");
  // With two rows, index 2 is past the end and gives an empty result instead of an error.
  EXPECT_FALSE(w.bridge().product_at(2));
  EXPECT_FALSE(w.items("note")[0]->isVisible());
  EXPECT_TRUE(w.items("option_detail")[1]->isVisible());
}

TEST(SettingsWindowPages, ClearingTheIgnoredFindingsAsksFirst) {
  Window w;
  // Two parallel lists: the items that identify a finding and the texts shown for them, matched by
  // position.
  w.bridge().set_ignored({{"spell", "Kebec"}, {"gn", "les chat"}},
                         {"« Kebec » — règle spell", "« les chat » — règle gn"});
  w.tab(3);
  QSignalSpy cleared(&w.bridge(), &SettingsWindow::clear_ignored);
  w.click(w.item("clear_ignored"));
  // The first click only opens the question; the signal waits for the confirming button.
  EXPECT_EQ(cleared.count(), 0);
  ASSERT_TRUE(w.item("confirm_clear")->isVisible());
  w.click(w.item("confirm_clear_no"));
  EXPECT_FALSE(w.item("confirm_clear")->isVisible());
  EXPECT_EQ(cleared.count(), 0);
  w.click(w.item("clear_ignored"));
  w.click(w.item("confirm_clear_yes"));
  EXPECT_EQ(cleared.count(), 1);
  // The item is still there after the signal: the window only asks, and whoever receives the
  // signal does the clearing.
  EXPECT_EQ(w.bridge().ignored_at(1), (IgnoredItem{"gn", "les chat"}));
}

// --- The application's side, with the real engine ---

class SettingsState : public desktop::testing::IntegrationTest {
 protected:
  // Builds the application state in the temporary home. Pass engine=false when the load is
  // expected to fail, and open=false to leave the Settings window uncreated. Files the state
  // should read at startup must be written before this call.
  void start(bool open = true, bool engine = true) {
    StartOptions options;
    options.config_dir = root() / "elvarin";
    cell_ = AppState::create(options, engine_loader(options.config_dir), [this](std::shared_ptr<const core::Engine>) {
      return desktop::testing::whole_text(
          [this](std::string_view, const core::AnalysisOptions&, const std::atomic<bool>&) {
            ++analyses_;
            return std::optional(std::vector<core::Diagnostic>{});
          });
    });
    // Waits for either outcome, so a failed load ends the wait too; the next line then compares it
    // with what the test expects.
    ASSERT_TRUE(turn_until([&] { return state().checking().engine_ready() || state().checking().engine_error(); }));
    ASSERT_EQ(state().checking().engine_ready(), engine);
    // Lets the analysis that may follow loading finish, so that it does not disturb counts taken
    // later.
    settle();
    if (!open) return;
    state().preferences().open_settings();
    ASSERT_NE(state().preferences().settings_window(), nullptr);
  }
  // Waits for the analysis in flight, if any.
  void settle() {
    turn_until([&] { return !state().checking().requested_generation(); });
  }
  AppState& state() { return cell_->state(); }
  // Dereferences the window pointer, so it needs a start that opened the window.
  SettingsWindow& bridge() { return *state().preferences().settings_window(); }
  std::string settings_file() { return file_text(root() / "elvarin" / "settings.json"); }

  std::shared_ptr<AppCell> cell_;
  // Atomic because the analysis may run on another thread than the test that reads the count.
  std::atomic<int> analyses_ = 0;
};

TEST_F(SettingsState, TheMainWindowOpensOneSettingsWindow) {
  start(/*open=*/false);
  auto main = AppWindow::create();
  ASSERT_TRUE(main.has_value());
  connect_window(cell_, **main);
  EXPECT_EQ(state().preferences().settings_window(), nullptr);
  // Sent from the main window, so the connections made by connect_window are tested along with the
  // opening.
  emit(*main)->open_settings();
  ASSERT_NE(state().preferences().settings_window(), nullptr);
  SettingsWindow* first = state().preferences().settings_window();
  EXPECT_TRUE(first->window().isVisible());
  emit first->close_requested();
  // Closing hides the window and keeps the object; opening again must show the same one.
  EXPECT_FALSE(first->window().isVisible());
  emit(*main)->choose_theme(2);
  EXPECT_EQ(first->theme(), 2);  // filled and themed while hidden
  emit(*main)->open_settings();
  EXPECT_EQ(state().preferences().settings_window(), first);
  EXPECT_TRUE(first->window().isVisible());
  // The main window is local to this test while cell_ lives on in the fixture, so the state has to
  // let go of it first.
  state().attach_window(nullptr);
}

TEST_F(SettingsState, TheEditorFollowsTheDisplayPreferences) {
  std::filesystem::create_directories(root() / "elvarin");
  // Written before start, since the state reads its settings when it is created.
  write_file(root() / "elvarin" / "settings.json", R"({"font_size": 20.0, "wrap": false})");
  start();
  EXPECT_EQ(state().editor().metrics().font_size_pt, 20.0F);
  EXPECT_EQ(bridge().font_size(), 20);
  EXPECT_FALSE(bridge().wrap());
  SettingsForm form = bridge().form();
  form.font_size = 9;
  // set_form fires no signal, so the next line sends the one that a user's change would.
  bridge().set_form(form);
  emit bridge().changed_settings();
  EXPECT_EQ(state().editor().metrics().font_size_pt, 9.0F);
}

TEST_F(SettingsState, RuleRowsAndTheRuleOptionsDiff) {
  start();
  const auto& rows = bridge().rule_rows().rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_TRUE(rows[0].is_heading);
  EXPECT_EQ(bridge().rules_message(), "");
  // Steps over consecutive headings to the first real rule; the list must hold at least one.
  int index = 1;
  while (rows[index].is_heading) ++index;
  // Copied, like the state below, so the later checks do not depend on what a toggle does to the
  // rows.
  const std::string id = rows[index].id.toStdString();
  const bool was = rows[index].checked;
  state().edit("Un texte.");
  settle();
  const int before = analyses_;
  emit bridge().rule_toggled(index, !was);
  settle();
  // A rule moved away from its default is stored by name: one that was on is written as false.
  EXPECT_THAT(settings_file(), HasSubstr("\"" + id + "\": " + (was ? "false" : "true")));
  EXPECT_GT(analyses_, before);  // a new analysis, even of the same text
  emit bridge().rule_toggled(index, was);
  // Back at its default, the rule's entry disappears: the file holds differences only.
  EXPECT_THAT(settings_file(), HasSubstr("\"rule_options\": {}"));
  emit bridge().rule_toggled(0, true);  // a heading: nothing
  EXPECT_TRUE(state().preferences().settings().rule_options.empty());
}

// « Règles avancées » as the engine's rule base fills it: no label carries a marker (some
// ended in « [!] »), and no description sends the user to a menu the program has not
// (« Outils > Options d’autocorrection > … »): the only menu paths named are the program's.
TEST_F(SettingsState, TheAdvancedRulesSpeakOnlyOfWhatTheProgramHas) {
  start();
  const auto& rows = bridge().rule_rows().rows();
  // Guards the loop below, which would pass without checking anything on an empty list.
  ASSERT_GT(rows.size(), 10u);
  for (const ui::RuleRow& row : rows) {
    const std::string label = row.label.toStdString();
    const std::string detail = row.detail.toStdString();
    EXPECT_THAT(label, Not(HasSubstr("[!]"))) << label;
    // Catches a space left at the end of a label where a marker was cut off.
    EXPECT_EQ(row.label.trimmed(), row.label) << label;
    EXPECT_THAT(detail, Not(HasSubstr("[!]"))) << label;
    EXPECT_THAT(detail, Not(HasSubstr(" > "))) << label << " : " << detail;
    EXPECT_THAT(detail, Not(HasSubstr("autocorrection"))) << label << " : " << detail;
  }
}

TEST_F(SettingsState, OnlyAnalysisSettingsAnalyseAgain) {
  start();
  state().edit("Un texte.");
  // Runs the waiting analysis at once instead of letting the delay pass; the assertion also shows
  // that the edit had scheduled one.
  ASSERT_TRUE(state().checking().fire_debounce());
  settle();
  int before = analyses_;
  SettingsForm form = bridge().form();
  form.theme = 2;
  // Above the upper limit: 80 is stored as 72, as checked below.
  form.font_size = 80;
  bridge().set_form(form);
  emit bridge().changed_settings();
  settle();
  EXPECT_EQ(analyses_, before);
  EXPECT_EQ(state().preferences().settings().font_size, 72.0F);
  EXPECT_THAT(settings_file(), HasSubstr("\"theme\": \"Dark\""));
  // Below the lower limit: 3 is stored as 5. It still differs from the previous value, so it calls
  // for a new analysis.
  form.long_sentence_words = 3;
  form.realtime = false;
  bridge().set_form(form);
  emit bridge().changed_settings();
  settle();
  // Exactly one more, although two fields of the form changed.
  EXPECT_EQ(analyses_, before + 1);  // also with real-time checking off
  EXPECT_EQ(state().preferences().settings().long_sentence_words, 5U);
}

TEST_F(SettingsState, QueuedRemovalsNameTheirWord) {
  start();
  for (const char* word : {"alpha", "beta", "gamma"}) emit bridge().add_word(word);
  ASSERT_EQ(bridge().personal_words(), (QStringList{"alpha", "beta", "gamma"}));
  // Two clicks on « Retirer » for row 1 while the state is busy: both name "beta".
  cell_->run_with([&](AppState&) {
    // While run_with holds the state, the signals are queued. The index has to become a word at
    // the moment of the click: looked up later, the second 1 would mean "gamma" and remove it.
    emit bridge().remove_word(1);
    emit bridge().remove_word(1);
  });
  ASSERT_TRUE(turn_until([&] { return !state().preferences().personal_words().contains("beta"); }));
  // The wait above ends with the first removal, so this lets the second one run before the list is
  // checked.
  QCoreApplication::processEvents();
  EXPECT_EQ(state().preferences().personal_words().words(), (std::vector<std::string>{"alpha", "gamma"}));
  // A word with a space is refused with a message.
  emit bridge().add_word("deux mots");
  EXPECT_EQ(bridge().word_message(), "Un mot du dictionnaire personnel ne peut pas contenir d'espace.");
}

// A word list that cannot be read is not shown as an empty one, and stays as it was.
TEST_F(SettingsState, AnUnreadableWordListIsSaidSoAndKept) {
  // The byte 0xFF cannot occur in UTF-8, which makes the list unreadable as text.
  const std::string bytes = "Ormane\nmot\xFF\n";
  std::filesystem::create_directories(root() / "elvarin");
  write_file(root() / "elvarin" / "personal-dictionary.txt", bytes);
  start(true, false);  // the engine's load fails on it
  bridge().set_current_tab(2);
  QCoreApplication::processEvents();
  QQuickItem* words = find_item(bridge().window().contentItem(), "words");
  ASSERT_NE(words, nullptr);
  // Searched for inside the word list, because find_item on the whole window returns the first
  // item of that name wherever it is.
  QQuickItem* empty = find_item(words, "empty");
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->isVisible());
  EXPECT_THAT(empty->property("text").toString().toStdString(),
              HasSubstr("Le fichier du dictionnaire personnel ne peut pas être lu"));
  emit bridge().add_word("Kebec");
  EXPECT_NE(bridge().word_message(), "");
  // The refused addition must leave the file as it was, byte for byte; writing the list back would
  // lose the user's words.
  EXPECT_EQ(file_text(root() / "elvarin" / "personal-dictionary.txt"), bytes);
  // A readable list shows its own words, or says it is empty.
  write_file(root() / "elvarin" / "personal-dictionary.txt", "");
  // The file has become readable in the meantime, so this addition succeeds without a restart and
  // clears the notice.
  emit bridge().add_word("Kebec");
  EXPECT_EQ(bridge().personal_words(), QStringList{"Kebec"});
  EXPECT_EQ(bridge().personal_words_notice(), "");
}

TEST_F(SettingsState, IgnoredFindingsNamedByTheirItemAndResetKeepsRecentFiles) {
  start();
  // With real-time checking off, the analysis expected further down can only come from the removal
  // itself.
  state().preferences().settings().realtime = false;
  state().preferences().settings().recent_files = {"/tmp/a.txt"};
  state().preferences().settings().ignored = {{"spell", "Kebec"}, {"gn", "les chat"}, {"typo", "!!"}};
  // The settings were changed directly, so the window has to be filled again before its rows can
  // be used.
  state().preferences().refresh_settings_window();
  state().edit("Un texte.");
  settle();
  const int before = analyses_;
  cell_->run_with([&](AppState&) {
    // Both signals refer to the item that was first when they were sent. Resolved by position
    // after the first removal, the second would delete "les chat" as well.
    emit bridge().remove_ignored(0);
    emit bridge().remove_ignored(0);
  });
  ASSERT_TRUE(turn_until([&] { return state().preferences().settings().ignored.size() == 2; }));
  // Gives the second queued removal its turn, so a wrong deletion would show in the comparison
  // below.
  QCoreApplication::processEvents();
  EXPECT_EQ(state().preferences().settings().ignored, (std::vector<IgnoredItem>{{"gn", "les chat"}, {"typo", "!!"}}));
  settle();
  EXPECT_GT(analyses_, before);  // with real-time checking off
  emit bridge().clear_ignored();
  EXPECT_TRUE(bridge().ignored_items().isEmpty());
  EXPECT_THAT(settings_file(), HasSubstr("\"ignored\": []"));

  state().preferences().settings().rule_options["nbsp"] = true;
  state().preferences().settings().theme = Theme::Dark;
  // Two settings are moved off their defaults just before, to show that the reset undoes them
  // while the recent files stay.
  emit bridge().reset_settings();
  EXPECT_EQ(state().preferences().settings().recent_files, (std::vector<std::string>{"/tmp/a.txt"}));
  EXPECT_TRUE(state().preferences().settings().rule_options.empty());
  EXPECT_EQ(state().status_message(), "Préférences réinitialisées");
  EXPECT_EQ(bridge().theme(), 0);
}

TEST_F(SettingsState, AToggleStaysOnItsProductWhenTheRowsMove) {
  give_cli();
  give_program("ambrel", true);
  start();
  state().preferences().refresh_integration();
  // The starting position matters: the row inserted later moves this product away from index 1.
  ASSERT_EQ(bridge().product_at(1), "ambrel");
  // The plug-in becomes installed: the refresh before the queued toggle inserts a row.
  const auto shipped = root() / "livré";
  std::filesystem::create_directories(shipped);
  write_file(shipped / "config.json", "{}");
  ::setenv("ELVARIN_PLUGIN_DIR", shipped.c_str(), 1);
  // A config.json in the user's plug-in folder is what makes the plug-in count as installed here.
  const auto user = integration::user_plugin_dir(places()).value();
  std::filesystem::create_directories(user);
  write_file(user / "config.json", "{}");
  cell_->run_with([&](AppState& s) {
    // Sent while the state is busy, so it is handled after the refresh on the next line. The
    // toggle has to keep the product it had at index 1 when sent, not the one found there
    // afterwards.
    emit bridge().integration_toggled(1, true);
    s.preferences().refresh_integration();
  });
  // The shared file does not exist until the toggle has been carried out, so its appearance marks
  // the end of the wait.
  ASSERT_TRUE(turn_until([&] { return std::filesystem::exists(shared()); }));
  EXPECT_THAT(file_text(shared()), HasSubstr("\"ambrel\": {\n      \"anti_oubli\": true,\n      \"enabled\": true"));
  EXPECT_TRUE(integration::holds_plugin(user));  // the office row was not switched off
  EXPECT_EQ(bridge().integration_message().toStdString(),
            "Ambrel : activée. Redémarrer Ambrel pour qu'il en tienne compte.");
}

TEST_F(SettingsState, AnInvalidSharedFileIsShownAndKept) {
  give_cli();
  // Valid JSON, but a list where an object is needed.
  write_shared("[]");
  start();
  state().preferences().refresh_integration();
  EXPECT_THAT(bridge().integration_message().toStdString(), HasSubstr("Réglage commun invalide."));
  state().preferences().integration_toggled("ulmora", true);
  EXPECT_THAT(bridge().integration_message().toStdString(), HasSubstr("Ulmora : échec — Réglage commun invalide."));
  // A failed toggle must not replace the contents with a fresh file, even though they cannot be
  // used.
  EXPECT_EQ(file_text(shared()), "[]");
}

TEST_F(SettingsState, ADroppedBrowseAnswerLeavesNoDialogOpen) {
  give_cli();
  start();
  state().preferences().refresh_integration();
  std::vector<std::string> asked;
  std::function<void(std::optional<std::filesystem::path>)> kept;
  // Stands in for the file dialog. On the first call the answer function is destroyed unused when
  // the chooser returns, and that has to count as a cancelled dialog.
  state().preferences().set_file_chooser([&](BrowseQuestion q, auto answer) {
    asked.push_back(q.title);
    // The title was added just above, so a size of 2 means the second request.
    if (asked.size() == 2) kept = std::move(answer);  // the second one answers later
  });
  state().preferences().browse_integration("odrisk");
  EXPECT_FALSE(state().preferences().browse_open());  // the first answer was dropped
  state().preferences().browse_integration("odrisk");
  EXPECT_TRUE(state().preferences().browse_open());
  state().preferences().browse_integration("odrisk");  // one dialog at a time
  // Two titles for three requests: the third was turned away while the second dialog was open.
  EXPECT_EQ(asked, (std::vector<std::string>{"Où est installé Odrisk ?", "Où est installé Odrisk ?"}));
  kept(std::filesystem::path("/opt/Odrisk/odrisk"));
  kept = nullptr;
  // The answer is handled through the event loop, so the dialog may still count as open right
  // after the call.
  ASSERT_TRUE(turn_until([&] { return !state().preferences().browse_open(); }));
  EXPECT_EQ(bridge().integration_message().toStdString(), "Odrisk : emplacement enregistré : /opt/Odrisk/odrisk");
}

TEST_F(SettingsState, TheWindowsOwnDialogAnswersOnceAndClosingDropsIt) {
  give_cli();
  start();
  state().preferences().refresh_integration();
  // No file chooser was set in this test, so the window shows its own dialog.
  state().preferences().browse_integration("ulmora");
  ASSERT_TRUE(state().preferences().browse_open());
  EXPECT_TRUE(bridge().browse_open());
  EXPECT_EQ(bridge().browse_title(), "Où est installé Ulmora ?");
  // The dialog answers with a file URL, which is stored as a plain path: /opt/ulmora-2/ulmora.
  bridge().finish_browse("file:///opt/ulmora-2/ulmora");
  bridge().finish_browse("file:///opt/autre/ulmora");  // a second answer is ignored
  ASSERT_TRUE(turn_until([&] { return !state().preferences().browse_open(); }));
  EXPECT_EQ(bridge().integration_message().toStdString(), "Ulmora : emplacement enregistré : /opt/ulmora-2/ulmora");

  // Closing the window while the dialog is open: its answer goes nowhere, nothing stays open.
  state().preferences().browse_integration("ulmora");
  ASSERT_TRUE(state().preferences().browse_open());
  state().preferences().close_settings();
  EXPECT_FALSE(state().preferences().browse_open());
  // An answer that arrives after closing. Events are processed next so that any late effect would
  // show, and the message must still be the one from the first dialog.
  bridge().finish_browse("");
  QCoreApplication::processEvents();
  EXPECT_EQ(bridge().integration_message().toStdString(), "Ulmora : emplacement enregistré : /opt/ulmora-2/ulmora");
}

}  // namespace
}  // namespace elvarin::desktop::app
