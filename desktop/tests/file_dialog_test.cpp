// The open and save-as dialogs as Qt Quick draws them without a desktop platform theme (the
// offscreen platform has none): French labels and buttons, the save dialog's "Enregistrer",
// and a path bar drawn in the window's theme; and the program's own French for the texts
// that Qt's catalogs lack.
#include "desktop/selftest/looks.h"
#include "desktop/tests/window_fixture.h"
#include "desktop/ui/french_texts.h"

#include <QCoreApplication>
#include <QDir>

namespace elvarin::desktop::app {
namespace {

class FileDialogTest : public WindowTest {
 protected:
  // Opens the dialog in `mode` (1 open, 2 save as) on the test's own folder.
  void open_dialog(int mode) {
    lay_out(1180, 760);
    app_->set_file_dialog_folder(QUrl::fromLocalFile(QDir::currentPath()).toString());
    app_->set_file_dialog_name("lettre.txt");
    app_->set_file_dialog_mode(mode);
    settle();
  }
  void close_dialog() {
    app_->set_file_dialog_mode(0);
    settle();
  }
};

TEST(FrenchTexts, TheProgramCoversWhatQtsCatalogsLack) {
  EXPECT_EQ(ui::dialog_french("FileDialog", "File name"), "Nom du fichier");
  EXPECT_EQ(ui::dialog_french("FileDialog", "Filter"), "Filtre");
  EXPECT_TRUE(ui::dialog_french("FileDialog", "Something else").isNull());
  EXPECT_TRUE(ui::dialog_french("Other", "Filter").isNull());
  EXPECT_TRUE(ui::dialog_french(nullptr, "Filter").isNull());
  // Installed by the test binary's main, as by the program's: Qt's catalog and ours.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuler");
  EXPECT_EQ(QCoreApplication::translate("FileDialog", "File name"), "Nom du fichier");
}

TEST_F(FileDialogTest, TheSaveDialogSpeaksFrench) {
  open_dialog(2);
  const QStringList texts = selftest::popup_texts(app_->window());
  for (const char* french : {"Enregistrer sous", "Nom du fichier", "Filtre", "Enregistrer", "Annuler"})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(french))) << french << " : " << texts.join(" | ").toStdString();
  for (const char* english : {"File name", "Filter", "Open", "Save", "Cancel"})
    EXPECT_FALSE(texts.contains(english)) << english;
  close_dialog();
  open_dialog(1);
  EXPECT_TRUE(selftest::popup_texts(app_->window()).contains("Ouvrir"));
  EXPECT_FALSE(selftest::popup_texts(app_->window()).contains("Enregistrer"));
}

// The filter box shows its whole entry: « Textes et Markdown (*.txt *.md *.markdown *.text) »
// was cut after « *.ma ».
TEST_F(FileDialogTest, TheFilterIsShownWhole) {
  for (const int mode : {1, 2}) {
    open_dialog(mode);
    app_->file_dialog_shown();
    settle();
    QQuickItem* popup = app_->item("fileNameTextField");
    while (popup != nullptr && !popup->inherits("QQuickPopupItem")) popup = popup->parentItem();
    ASSERT_NE(popup, nullptr);
    QQuickItem* combo = selftest::find_item_if(
        popup, [](QQuickItem* item) { return item->inherits("QQuickComboBox") && item->isVisible(); });
    ASSERT_NE(combo, nullptr) << mode;
    auto* text = combo->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(text, nullptr);
    const QString shown = combo->property("displayText").toString();
    EXPECT_TRUE(shown.startsWith(mode == 1 ? "Textes et Markdown (" : "Texte (")) << shown.toStdString();
    EXPECT_LE(text->implicitWidth(), text->width() + 0.5) << shown.toStdString();
    close_dialog();
  }
}

TEST_F(FileDialogTest, ThePathBarFollowsTheTheme) {
  for (const auto& [theme, surface] : {std::pair{2, "#26272b"}, std::pair{1, "#ffffff"}}) {
    app_->set_theme(theme);
    open_dialog(1);
    QQuickItem* bar = selftest::file_dialog_path_bar(app_->window());
    ASSERT_NE(bar, nullptr);
    auto* background = bar->property("background").value<QQuickItem*>();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->property("color").value<QColor>().name(), surface) << theme;
    // The chosen file's pale row keeps the theme's text colour, not white.
    QQuickItem* popup = bar;
    while (popup && QString(popup->metaObject()->className()) != "QQuickPopupItem") popup = popup->parentItem();
    ASSERT_NE(popup, nullptr);
    auto* palette = popup->property("palette").value<QObject*>();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->property("highlightedText").value<QColor>().name(), theme == 2 ? "#e6e6e3" : "#23252a");
    // Its folder buttons are readable on it.
    const QImage shot = app_->window().grabWindow();
    const QRectF area(bar->mapToScene(QPointF(0, 0)), bar->size());
    EXPECT_GE(testing::distance(testing::ink(shot, area.adjusted(40, 4, -4, -4), QColor(surface)), QColor(surface)),
              100)
        << theme;
    close_dialog();
  }
}

}  // namespace
}  // namespace elvarin::desktop::app
