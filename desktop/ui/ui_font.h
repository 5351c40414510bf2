// The program's text font: the Noto Sans faces embedded in the program (regular, italic,
// semi-bold), set as the application font at 13 px. Plain Text elements take their font
// from the application, not from the window, so this is done once per process, after the
// application object exists. Thread safety: UI thread, before the first window.
#ifndef ELVARIN_DESKTOP_UI_UI_FONT_H
#define ELVARIN_DESKTOP_UI_UI_FONT_H

namespace elvarin::desktop::ui {

// Returns false when an embedded face could not be loaded (the system's fonts then serve).
bool install_ui_font();

}  // namespace elvarin::desktop::ui

#endif  // ELVARIN_DESKTOP_UI_UI_FONT_H
