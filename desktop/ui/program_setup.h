// What every process of the program sets on its application object before its first
// window, whichever way it runs (the normal run, the self-test, the self-test's child
// processes, the tests and benchmarks): the embedded text font (ui_font.h), French for the
// texts Qt itself shows (french_texts.h), and the program's icon as the application's, which
// the windows the program does not make itself (the system's file dialogs) show.
//
// Thread safety: UI thread, once, after the application object exists.
#ifndef ELVARIN_DESKTOP_UI_PROGRAM_SETUP_H
#define ELVARIN_DESKTOP_UI_PROGRAM_SETUP_H

namespace elvarin::desktop::ui {

// Nothing fails here: a face or catalog that cannot be loaded leaves Qt's own in its place.
void prepare_application();

}  // namespace elvarin::desktop::ui

#endif  // ELVARIN_DESKTOP_UI_PROGRAM_SETUP_H
