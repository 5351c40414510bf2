#include "desktop/ui/french_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace elvarin::desktop::ui {

namespace {

struct Text {
  const char* context;
  const char* source;
  const char* french;
};

// The texts of Qt 6.4's Quick file dialog that Qt's French catalogs do not hold (checked
// against qtbase_fr.qm and qtdeclarative_fr.qm 6.4.2: its buttons come translated from
// QPlatformTheme, these two labels not at all).
constexpr Text kDialogTexts[] = {
    {"FileDialog", "File name", "Nom du fichier"},
    {"FileDialog", "Filter", "Filtre"},
};

// The program's own translations, asked after Qt's catalogs.
class DialogTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    return dialog_french(context, source);
  }
};

}  // namespace

QString dialog_french(const char* context, const char* source) {
  if (context == nullptr || source == nullptr) return {};
  for (const Text& text : kDialogTexts)
    if (std::strcmp(text.context, context) == 0 && std::strcmp(text.source, source) == 0)
      return QString::fromUtf8(text.french);
  return {};
}

int install_french_texts() {
  QCoreApplication* app = QCoreApplication::instance();
  // The translator installed last is asked first: the program's own go in first.
  QCoreApplication::installTranslator(new DialogTranslator(app));
  int found = 0;
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const char* catalog : {"qtbase_fr", "qtdeclarative_fr"}) {
    auto* translator = new QTranslator(app);
    if (translator->load(QString::fromLatin1(catalog), folder) && QCoreApplication::installTranslator(translator)) {
      ++found;
    } else {
      delete translator;
    }
  }
  if (QLocale::system().language() != QLocale::French) QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
  return found;
}

}  // namespace elvarin::desktop::ui
