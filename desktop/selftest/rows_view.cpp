// Rows 23 to 25: zoom, line wrapping and the dark theme.
#include "desktop/selftest/script.h"

namespace elvarin::desktop::selftest {

// The find bar is closed first. The expected 110 supposes that the zoom stood at 100 before this
// single step.
RowResult row_zoom_in(Script& s) {
  emit s.window.close_find();
  s.pump();
  emit s.window.zoom_in();
  s.pump();
  s.report.check("zoom avant", s.window.zoom_percent() == 110);
  return {};
}

RowResult row_no_wrap(Script& s) {
  emit s.window.zoom_reset();
  emit s.window.toggle_wrap();
  s.pump();
  s.report.check("retour automatique désactivé", !s.state().preferences().settings().wrap && !s.window.wrap_enabled());
  // The second toggle restores the wrapping that the row found, after both the stored preference
  // and the window have been checked.
  emit s.window.toggle_wrap();
  return {};
}

RowResult row_dark_theme(Script& s) {
  emit s.window.choose_theme(2);
  s.pump();
  app::AppState& state = s.state();
  // Dark is accepted either as an explicit choice or as Auto on a system that is itself dark.
  const bool dark =
      state.preferences().settings().theme == app::ThemeChoice::Dark ||
      (state.preferences().settings().theme == app::ThemeChoice::Auto && state.preferences().system_dark());
  s.report.check("thème sombre", dark);
  s.screenshot("05-theme-sombre.png", s.main());
  emit s.window.choose_theme(1);
  s.pump();
  return {};
}

}  // namespace elvarin::desktop::selftest
