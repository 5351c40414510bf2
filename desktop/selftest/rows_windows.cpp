// Rows 26 and 33: the Dictionary and About windows, opened as their commands open them and
// sized for their screenshots.
#include "desktop/headless.h"
#include "desktop/selftest/script.h"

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

}  // namespace

RowResult row_dictionary(Script& s) {
  s.state().open_dictionary("maison", 0);
  s.pump();
  app::DictionaryWindow* dictionary = s.state().dictionary_window();
  check_window(s, "fenêtre Dictionnaire", dictionary ? &dictionary->window() : nullptr, kDictionarySize,
               "06-dictionnaire.png");
  return {};
}

RowResult row_about(Script& s) {
  emit s.window.open_about();
  s.pump();
  app::AboutWindow* about = s.state().about_window();
  check_window(s, "fenêtre À propos", about ? &about->window() : nullptr, kAboutSize, "09-a-propos.png");
  return {};
}

}  // namespace elvarin::desktop::selftest
