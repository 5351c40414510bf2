// The About window through the application state with the real engine: its texts before
// and after the engine has loaded, checked against the engine's own provenance records; the
// theme it follows; "Fermer" hiding it and a new opening recomputing its texts.
#include "desktop/app/app_state.h"
#include "desktop/model/tests/temp_folder.h"
#include "desktop/tests/event_loop.h"
#include "desktop/tests/harness.h"
#include "desktop/ui/app_icon.h"

#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <future>

namespace elvarin::desktop::app {
namespace {

using desktop::testing::TempFolder;
using desktop::testing::turn_until;

class AboutTest : public ::testing::Test {
 protected:
  // The state with the production engine, which loads only once `release` is called.
  void start() {
    StartOptions options;
    options.config_dir = tmp_.path();
    std::shared_future<void> gate = gate_.get_future().share();
    cell_ = AppState::create(options, [real = engine_loader(tmp_.path()), gate] {
      gate.wait();
      return real();
    });
  }
  void release() {
    gate_.set_value();
    ASSERT_TRUE(turn_until([&] { return state().checking().engine_ready() || state().checking().engine_error(); }));
    ASSERT_TRUE(state().checking().engine_ready()) << *state().checking().engine_error();
  }
  ~AboutTest() override {
    if (cell_ && !state().checking().engine_ready() && !state().checking().engine_error()) gate_.set_value();
  }
  AppState& state() { return cell_->state(); }
  QString shown(const char* name) {
    QQuickItem* item = state().lookups().about_window()->item(name);
    EXPECT_NE(item, nullptr) << name;
    return item ? item->property("text").toString() : QString();
  }

  TempFolder tmp_;
  std::promise<void> gate_;
  std::shared_ptr<AppCell> cell_;
};

TEST_F(AboutTest, TextsBeforeAndAfterTheEngineLoads) {
  start();
  state().lookups().open_about();
  AboutWindow* about = state().lookups().about_window();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->window().isVisible());
  EXPECT_EQ(about->window().title(), "À propos d'Elvarin");
  EXPECT_EQ(shown("about_version"), "Version 0.1.1 BETA");
  EXPECT_EQ(shown("about_provenance"), "Aucune base lexicale n'est chargée pour l'instant.");
  EXPECT_EQ(shown("about_lexicon"), "Base lexicale : chargement en cours…");

  release();
  // An open window keeps its texts until it is opened again.
  EXPECT_EQ(shown("about_lexicon"), "Base lexicale : chargement en cours…");
  state().lookups().open_about();
  EXPECT_EQ(state().lookups().about_window(), about);  // the same window

  // One entry per record of the engine, in its order, each with its own fields.
  const std::vector<dictionary::Provenance> records = state().checking().engine()->provenance();
  ASSERT_GE(records.size(), 3u);
  const QStringList lines = shown("about_provenance").split('\n');
  int line = 0;
  for (const dictionary::Provenance& r : records) {
    ASSERT_LT(line, lines.size());
    const QString first = lines[line++];
    EXPECT_TRUE(first.startsWith(QString::fromStdString("• " + r.component + " : " + r.source))) << first.toStdString();
    // Each field is there when set; the checksum never is.
    EXPECT_TRUE(r.version.empty() || first.contains(QString::fromStdString(" " + r.version))) << r.component;
    EXPECT_TRUE(r.date.empty() || first.contains(QString::fromStdString(" (" + r.date + ")"))) << r.component;
    EXPECT_TRUE(r.license.empty() || first.endsWith(QString::fromStdString(" — licence " + r.license))) << r.component;
    EXPECT_TRUE(r.sha256.empty() || !first.contains(QString::fromStdString(r.sha256))) << r.component;
    if (!r.url.empty()) {
      ASSERT_LT(line, lines.size());
      EXPECT_EQ(lines[line++], QString::fromStdString("   " + r.url));
    }
  }
  EXPECT_EQ(line, lines.size());  // nothing after the last record
  // The rule set's record is the engine's own, with the program's licence.
  EXPECT_TRUE(shown("about_provenance").contains("• Moteur grammatical et typographique : "));
  EXPECT_TRUE(shown("about_provenance").contains("— licence GPL-3.0-or-later"));

  const core::Engine& engine = *state().checking().engine();
  const bool open = engine.dictionary() && !engine.dictionary()->failure();
  EXPECT_EQ(shown("about_lexicon"),
            QString::fromStdString((open ? "Base lexicale : " : "Base lexicale introuvable : ") +
                                   engine.dictionary_status()));
}

// The icon of every window is the 64 × 64 rendering of the program's drawing; the logo is
// the 128 × 128 one, drawn at 72: the same picture, the orange tile with transparent corners.
TEST(AppIcon, WindowIconAndLogoAreOneArtworkAtTwoSizes) {
  const QImage icon(QString::fromLatin1(ui::kIconPath));
  const QImage logo(QString::fromLatin1(ui::kLogoPath));
  ASSERT_EQ(icon.size(), QSize(64, 64));
  ASSERT_EQ(logo.size(), QSize(128, 128));
  EXPECT_TRUE(icon.hasAlphaChannel());
  EXPECT_TRUE(logo.hasAlphaChannel());
  for (const QImage* image : {&icon, &logo}) {
    EXPECT_EQ(image->pixelColor(0, 0).alpha(), 0);                                     // rounded corner
    EXPECT_GT(image->pixelColor(image->width() / 8, image->height() / 2).red(), 200);  // the orange tile
  }
  // The logo scaled down is the icon, within what antialiasing changes.
  const QImage scaled = logo.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  int worst = 0;
  for (int y = 0; y < 64; y += 4)
    for (int x = 0; x < 64; x += 4)
      worst = std::max(worst, testing::distance(scaled.pixelColor(x, y), icon.pixelColor(x, y)));
  EXPECT_LE(worst, 60);
  EXPECT_FALSE(ui::app_icon().isNull());
  EXPECT_TRUE(ui::app_icon().availableSizes().contains(QSize(64, 64)));
}

TEST_F(AboutTest, FollowsTheThemeAndFermerHidesIt) {
  start();
  release();
  state().preferences().choose_theme(2);
  state().lookups().open_about();
  AboutWindow* about = state().lookups().about_window();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->theme(), 2);
  QQuickWindow& window = about->window();
  EXPECT_TRUE(window.icon().availableSizes().contains(QSize(64, 64)));
  QQuickItem* logo = about->item("about_logo");
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->implicitWidth(), 128);
  EXPECT_EQ(logo->width(), 72);
  const QImage dark = window.grabWindow();
  EXPECT_EQ(testing::pixel_at(dark, {4, 4}).name(), "#1e1f22");
  testing::save_png(dark, "apropos-sombre.png");
  state().preferences().choose_theme(1);
  EXPECT_EQ(about->theme(), 1);
  const QImage light = window.grabWindow();
  EXPECT_EQ(testing::pixel_at(light, {4, 4}).name(), "#f7f7f5");
  testing::save_png(light, "apropos-clair.png");
  // The version keeps its orange in both palettes.
  QQuickItem* version = about->item("about_version");
  const QRectF version_rect(version->mapToScene({0, 0}), version->size());
  EXPECT_LE(testing::distance(testing::ink(light, version_rect, QColor("#f7f7f5")), QColor("#c85a00")), 16);
  EXPECT_LE(testing::distance(testing::ink(dark, version_rect, QColor("#1e1f22")), QColor("#c85a00")), 16);

  // At the minimum size the scrolled column scrolls and "Fermer" stays in the window.
  window.resize(440, 400);
  QTRY_COMPARE_WITH_TIMEOUT(window.contentItem()->size(), QSizeF(440, 400), 10'000);
  window.grabWindow();
  QQuickItem* scroller = about->item("about_scroller");
  EXPECT_GT(scroller->property("contentHeight").toDouble(), scroller->height());
  QQuickItem* close = about->item("about_close");
  const QPointF centre = close->mapToScene({close->width() / 2, close->height() / 2});
  EXPECT_LT(centre.y(), 400);
  EXPECT_NEAR(close->mapToScene({close->width(), 0}).x(), 440 - 18, 0.5);

  // Return and Escape do nothing; "Fermer" hides it (deferred through the state cell).
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_TRUE(window.isVisible());
  QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
  ASSERT_TRUE(turn_until([&] { return !window.isVisible(); }));
  state().lookups().open_about();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(state().lookups().about_window(), about);
}

}  // namespace
}  // namespace elvarin::desktop::app
