// French for the texts that Qt itself shows: Qt's French catalogs (qtbase_fr.qm and
// qtdeclarative_fr.qm, Debian package qt6-translations-l10n, read from Qt's translations
// folder) and, for what they lack, the program's own translations of the texts of Qt
// Quick's file dialog (the one used without a desktop platform theme). Without French in
// the system's locale, the formats of dates and sizes are set to Québec's.
//
// Thread safety: UI thread, once, after the application object exists and before the first
// window. The translators belong to the application object.
#ifndef ELVARIN_DESKTOP_UI_FRENCH_TEXTS_H
#define ELVARIN_DESKTOP_UI_FRENCH_TEXTS_H

#include <QString>

namespace elvarin::desktop::ui {

// How many of Qt's two French catalogs were found and installed (0 to 2); the program's
// own translations are installed in every case.
int install_french_texts();

// The program's French for one text of Qt Quick's file dialog, or a null string when it has
// none (`context` is the dialog file's name, as Qt's translation contexts go).
QString dialog_french(const char* context, const char* source);

}  // namespace elvarin::desktop::ui

#endif  // ELVARIN_DESKTOP_UI_FRENCH_TEXTS_H
