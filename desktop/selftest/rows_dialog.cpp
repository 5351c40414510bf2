// Rows 54 and 55: the save dialog as Qt Quick draws it without a desktop platform theme
// (the headless platform has none), opened through the window's file dialog properties as
// the application opens it: French texts, and a path bar readable in the dark theme.
#include "desktop/selftest/looks.h"
#include "desktop/selftest/script.h"

#include <QUrl>

#include <algorithm>
#include <initializer_list>

namespace elvarin::desktop::selftest {

namespace {

constexpr int kSaveAs = 2;
constexpr std::initializer_list<const char*> kFrench = {"Enregistrer sous", "Nom du fichier", "Filtre", "Enregistrer",
                                                        "Annuler"};
constexpr std::initializer_list<const char*> kEnglish = {"File name", "Filter", "Open", "Save", "Cancel"};
// The folder buttons stand out this much from the path bar's background.
constexpr int kReadable = 100;

}  // namespace

RowResult row_dialog_french(Script& s) {
  s.window.set_file_dialog_folder(QUrl::fromLocalFile(QString::fromStdString(s.folder.string())).toString());
  s.window.set_file_dialog_name(QStringLiteral("essai.txt"));
  s.window.set_file_dialog_mode(kSaveAs);
  // The dialog's popup and its items come with the next frames.
  QStringList texts;
  const bool french = s.eventually([&] {
    texts = popup_texts(s.window.window());
    return std::ranges::all_of(kFrench, [&](const char* t) { return texts.contains(QString::fromUtf8(t)); });
  });
  const bool english =
      std::ranges::any_of(kEnglish, [&](const char* t) { return texts.contains(QString::fromUtf8(t)); });
  s.report.check("boîte « Enregistrer sous » de secours en français", french && !english);
  return {};
}

// The dialog of row 54, still open, in the dark theme; closed afterwards, the theme light.
RowResult row_dialog_dark(Script& s) {
  emit s.window.choose_theme(2);
  const bool readable = s.eventually([&s] {
    const QImage shot = s.picture(s.main());
    QQuickItem* bar = file_dialog_path_bar(s.window.window());
    // A folder's button: its name against the bar's background.
    QQuickItem* folder = find_item_if(bar, [](QQuickItem* item) {
      return item->property("folderName").isValid() && !item->property("text").toString().isEmpty();
    });
    return folder != nullptr && ink_strength(shot, window_rect(folder)) >= kReadable;
  });
  s.report.check("barre de chemin lisible en thème sombre", readable);
  s.window.set_file_dialog_mode(0);
  emit s.window.choose_theme(1);
  s.pump();
  return {};
}

}  // namespace elvarin::desktop::selftest
