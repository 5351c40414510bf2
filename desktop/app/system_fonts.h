// The system-fonts thread: a while after start (so start-up never waits for it), the detached
// thread "elvarin-polices" scans the fonts installed on the system and hands them to the
// state on the UI thread (EditorSurface::on_system_fonts). Not started under the self-test.
#ifndef ELVARIN_DESKTOP_APP_SYSTEM_FONTS_H_
#define ELVARIN_DESKTOP_APP_SYSTEM_FONTS_H_

#include <QStringList>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::desktop::app {

// The system's fonts as the system-fonts thread found them: the font files, and the families
// that fill in what the editor's own lacks, in the order they are tried.
struct SystemFonts {
  std::vector<std::filesystem::path> files;
  std::vector<std::string> families;
};
using FontsLoader = std::function<SystemFonts()>;

// How long after start the system's fonts are scanned.
inline constexpr std::chrono::milliseconds kSystemFontsDelay{1500};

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

// Starts the thread: it sleeps `delay` (all of it), runs `scan` and gives the result to
// `deliver`, on that thread (which posts it to the UI thread). Throws std::system_error when
// the thread cannot be started.
void start_system_fonts_loading(FontsLoader scan, std::chrono::milliseconds delay,
                                std::function<void(SystemFonts)> deliver);

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_SYSTEM_FONTS_H_
