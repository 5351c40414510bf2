// The system-fonts thread: a while after start (so start-up never waits for it), the detached
// thread "elvarin-polices" scans the fonts installed on the system and hands them to the
// state on the UI thread (AppState::on_system_fonts). Not started under the self-test.
#ifndef ELVARIN_DESKTOP_APP_SYSTEM_FONTS_H_
#define ELVARIN_DESKTOP_APP_SYSTEM_FONTS_H_

#include "desktop/app/app_state.h"

#include <QStringList>

#include <chrono>
#include <memory>
#include <string_view>

namespace elvarin::desktop::app {

// Every font file fontconfig knows (sorted, each once), and the families that fill in the
// characters `family` lacks, in fontconfig's order for it: the family fontconfig would draw
// a missing character with comes before every other that has the character, so the first
// family that has a character draws it as the system's own fallback does (an alphabetical
// order let the first name that claims a character win, with a box or another script). Each
// family once, and only those that add a character none before them has. Builds its own
// fontconfig configuration, so it may run on any thread. Slow (a disk scan).
SystemFonts scan_system_fonts(std::string_view family);
// The scan for the editor's family.
SystemFonts scan_system_fonts();

// The editor's fallback families from a scan: its order kept, each family once.
QStringList fallback_families(const SystemFonts& fonts);

// Starts the thread: it sleeps `delay` (all of it), runs `scan` and posts the result. Throws
// std::system_error when the thread cannot be started.
void start_system_fonts_loading(std::weak_ptr<AppCell> cell, FontsLoader scan, std::chrono::milliseconds delay);

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_SYSTEM_FONTS_H_
