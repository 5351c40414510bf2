// Rows 26 and 33: the Dictionary and About windows, opened as their commands open them and
// sized for their screenshots. Row 66: every window shows the program's icon, and the
// About window its logo.
#include "desktop/headless.h"
#include "desktop/selftest/script.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QVariant>

#include <vector>

namespace elvarin::desktop::selftest {

namespace {

constexpr QSize kDictionarySize{860, 640};
constexpr QSize kAboutSize{560, 560};

// The check that the window exists; only then is it sized at scale 1 and captured.
void check_window(Script& s, std::string_view label, QQuickWindow* window, QSize size, std::string_view capture) {
  s.report.check(label, window != nullptr);
  if (window == nullptr) return;
  headless::place_at_scale(*window, 1, size);
  s.screenshot(capture, *window);
}

// A 64 × 64 icon with an alpha channel, its corner transparent (the tile is rounded).
bool is_app_icon(const QIcon& icon) {
  if (icon.isNull() || !icon.availableSizes().contains(QSize(64, 64))) return false;
  const QImage image = icon.pixmap(QSize(64, 64)).toImage();
  return image.size() == QSize(64, 64) && image.hasAlphaChannel() && image.pixelColor(0, 0).alpha() == 0;
}

}  // namespace

RowResult row_dictionary(Script& s) {
  s.state().lookups().open_dictionary("maison", 0);
  s.pump();
  app::DictionaryWindow* dictionary = s.state().lookups().dictionary_window();
  check_window(s, "fenêtre Dictionnaire", dictionary ? &dictionary->window() : nullptr, kDictionarySize,
               "06-dictionnaire.png");
  return {};
}

RowResult row_about(Script& s) {
  emit s.window.open_about();
  s.pump();
  app::AboutWindow* about = s.state().lookups().about_window();
  check_window(s, "fenêtre À propos", about ? &about->window() : nullptr, kAboutSize, "09-a-propos.png");
  return {};
}

// The four windows exist by now (rows 26, 27 and 33); a missing one fails the check.
RowResult row_window_icons(Script& s) {
  app::AppState& state = s.state();
  std::vector<QWindow*> windows = {&s.main()};
  if (state.lookups().dictionary_window()) windows.push_back(&state.lookups().dictionary_window()->window());
  if (state.preferences().settings_window()) windows.push_back(&state.preferences().settings_window()->window());
  if (state.lookups().about_window()) windows.push_back(&state.lookups().about_window()->window());
  bool icons = windows.size() == 4;
  for (QWindow* window : windows) icons = icons && is_app_icon(window->icon());
  // The application's serves the windows the program does not make (the system's dialogs).
  icons = icons && is_app_icon(QGuiApplication::windowIcon());
  QQuickItem* logo =
      state.lookups().about_window() ? state.lookups().about_window()->item(QStringLiteral("about_logo")) : nullptr;
  const bool drawn = logo && logo->property("implicitWidth").toDouble() == 128 &&
                     logo->property("implicitHeight").toDouble() == 128 && logo->width() == 72;
  s.report.check("icône 64 × 64 sur chaque fenêtre, logo 128 × 128 dans « À propos »", icons && drawn);
  return {};
}

}  // namespace elvarin::desktop::selftest
