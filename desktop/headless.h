// The headless platform of the desktop tests and the self-test: Qt's offscreen platform and
// the software scene graph, so that windows render without a display and can be grabbed.
//
// There is no event loop: the caller advances the program by pumping, which delivers the
// queued invocations that other threads hand to the UI thread (the state's post) and fires
// the timers that are due. Thread safety: the UI thread only, except where said.
#ifndef ELVARIN_DESKTOP_HEADLESS_H
#define ELVARIN_DESKTOP_HEADLESS_H

#include <QSize>
#include <QWindow>

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace elvarin::desktop {

// One offscreen screen at scale 1. Call before the application object is built.
void use_headless_platform();

namespace headless {

// Before the application object is built: the offscreen platform with two screens side by
// side, "s1" at scale 1 and "s2" at scale 2 (described in `screens_file`, which must stay
// until the application exists), and the software scene graph. Scale settings inherited
// from the environment are dropped, so that sizes are the same everywhere. Error: French
// text (the file cannot be written).
std::expected<void, std::string> install_two_screens(const std::filesystem::path& screens_file);

// Runs everything that is pending now: the queued invocations (also those that they queue)
// and deferred deletions, then the timers that are due. Never waits.
void pump();

// An 8-bit RGB image: rows from the top, three bytes per pixel (red, green, blue).
struct Image {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> rgb;
};

// Pumps, then draws the whole window at its size in device pixels (also a hidden window).
// Nothing when the window is not a Qt Quick window of this application.
std::optional<Image> render(QWindow& window);

// Renders the window and writes it as a PNG file at `path` (created or truncated, written
// directly). Errors (French): "fenêtre inconnue", an image that cannot be encoded, the file
// system's error.
std::expected<void, std::string> screenshot(QWindow& window, const std::filesystem::path& path);

// Moves the window to the screen of scale `scale` (1 or 2) and gives it again its logical
// size, so that it is `scale` × `logical` device pixels; pumps. False without such a screen.
bool place_at_scale(QWindow& window, int scale, QSize logical);

}  // namespace headless
}  // namespace elvarin::desktop

#endif  // ELVARIN_DESKTOP_HEADLESS_H
