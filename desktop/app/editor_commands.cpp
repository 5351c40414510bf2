// The editor surface's commands: the image and its properties, pointer, wheel, scroll bars,
// focus, undo, redo and select all, and the system's fonts once scanned.
#include "desktop/app/editor_surface.h"

#include "desktop/app/app_state.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace elvarin::desktop::app {

namespace {

constexpr float kZoomMin = 0.5f;
constexpr float kZoomMax = 4.0f;

}  // namespace

void EditorSurface::zoom_step(int direction) {
  const float z = app_.editor().metrics().zoom;
  // Steps are counted in whole tenths, so repeated zooming does not gather rounding errors. From
  // 1.04 a step in gives round(11.4) / 10 = 1.1; from 4.0 it gives 4.1, clamped back to 4.0.
  const float fresh =
      direction == 0 ? 1.0f : std::clamp(std::round(z * 10 + static_cast<float>(direction)) / 10, kZoomMin, kZoomMax);
  // At a limit the clamped value equals the current one and the editor is left alone; the
  // tolerance absorbs float noise.
  if (std::fabs(fresh - z) > 0.001f) app_.editor().set_zoom(fresh);
  app_.update_status();
}

void EditorSurface::refresh_editor() {
  if (app_.window() == nullptr) return;
  // Set ahead of the size test, so the window knows about an empty text even while the surface has
  // no usable size.
  app_.window()->set_text_empty(app_.editor().text().empty());
  const double width = app_.window()->editor_width();
  const double height = app_.window()->editor_height();
  if (width <= 1 || height <= 1) return;
  const auto scale = static_cast<float>(app_.window()->window().effectiveDevicePixelRatio());
  app_.editor().set_viewport(static_cast<float>(width), static_cast<float>(height), scale);
  // Drawing happens only when the editor reports a change, so this method can follow every scroll
  // or focus event without a new image each time.
  if (app_.editor().render_dirty()) app_.window()->set_editor_image(app_.editor().render());
  const editor::Metrics& m = app_.editor().metrics();
  const float pad = m.pad();
  const editor::CaretPos caret = app_.editor().caret_doc_pos(app_.editor().caret(), app_.editor().caret_affinity());
  // The editor's metrics are in device pixels and the window's properties in logical ones, hence
  // the division. With caret.x 100, pad 20, scroll 40 and scale 2, the caret stands at (100 + 20 -
  // 40) / 2 = 40.
  app_.window()->set_caret_x((caret.x + pad - app_.editor().scroll_x()) / m.scale);
  app_.window()->set_caret_y((caret.y + pad - app_.editor().scroll_y()) / m.scale);
  app_.window()->set_caret_height(m.line_height() / m.scale);
  // The content height and width read below depend on the layout, so it is brought up to date
  // first.
  app_.editor().ensure_layout();
  app_.window()->set_v_scroll_offset(app_.editor().scroll_y() / m.scale);
  app_.window()->set_v_scroll_visible(m.viewport_height / m.scale);
  app_.window()->set_v_scroll_content((app_.editor().content_height() + 2 * pad) / m.scale);
  app_.window()->set_h_scroll_offset(app_.editor().scroll_x() / m.scale);
  app_.window()->set_h_scroll_visible(m.viewport_width / m.scale);
  // Wrapped text gets a content width equal to the visible width, which leaves nothing to scroll.
  // Unwrapped text gets both pads and one font size of extra room at the right.
  app_.window()->set_h_scroll_content(m.wrap ? m.viewport_width / m.scale
                                             : (app_.editor().content_width() + 2 * pad + m.raw_font_size()) / m.scale);
}

void EditorSurface::editor_mouse_down(double x, double y, bool shift) {
  app_.corrections().hide_tooltip();
  app_.editor().mouse_down(static_cast<float>(x), static_cast<float>(y), shift);
  app_.corrections().caret_moved();
}

void EditorSurface::editor_mouse_drag(double x, double y) {
  app_.editor().mouse_drag(static_cast<float>(x), static_cast<float>(y));
  app_.corrections().caret_moved();
}

// The caret is followed again once the drag is over.
void EditorSurface::editor_mouse_up() {
  app_.editor().mouse_up();
  app_.corrections().caret_moved();
}

void EditorSurface::editor_wheel(double dx, double dy, bool control) {
  app_.corrections().hide_tooltip();
  // With Control held the wheel never scrolls: one event is one zoom step whatever the size of dy,
  // and a purely horizontal movement is swallowed.
  if (control) {
    if (dy != 0) zoom_step(dy > 0 ? 1 : -1);
    return;
  }
  const float scale = app_.editor().metrics().scale;
  // Wheel deltas are negated, so a positive dy moves back towards the start of the text, and
  // scaled from logical to device pixels.
  app_.editor().scroll_by(static_cast<float>(-dx) * scale, static_cast<float>(-dy) * scale);
  refresh_editor();
}

void EditorSurface::editor_v_scrolled(double position) {
  const float scale = app_.editor().metrics().scale;
  // `position` is logical, and the other axis is converted to match so that it stays where it was.
  // editor_h_scrolled mirrors this.
  app_.editor().scroll_to_logical(app_.editor().scroll_x() / scale, static_cast<float>(position));
  refresh_editor();
}

void EditorSurface::editor_h_scrolled(double position) {
  const float scale = app_.editor().metrics().scale;
  app_.editor().scroll_to_logical(static_cast<float>(position), app_.editor().scroll_y() / scale);
  refresh_editor();
}

void EditorSurface::editor_focus(bool focused) {
  app_.editor().set_focused(focused);
  refresh_editor();
}

void EditorSurface::undo() {
  // The text must not change under an open question, so undo, redo and select all do nothing while
  // one shows.
  if (app_.dialogs().dialog_shown()) return;
  app_.editor().undo();
  app_.after_edit();
}

void EditorSurface::redo() {
  if (app_.dialogs().dialog_shown()) return;
  app_.editor().redo();
  app_.after_edit();
}

void EditorSurface::select_all() {
  if (app_.dialogs().dialog_shown()) return;
  app_.editor().set_selection(0, app_.editor().text().size());
  app_.corrections().caret_moved();
}

void EditorSurface::on_system_fonts(SystemFonts fonts) {
  system_fonts_ = std::move(fonts);
  // The editor's own font stays first; the system's fill in what it lacks, every line shaped
  // again with them.
  app_.editor().set_fallback_families(fallback_families(*system_fonts_));
  refresh_editor();
  if (const auto& since = app_.options().timing_since) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - *since);
    std::fprintf(stderr, "Elvarin : polices du système en place %lld ms après le lancement\n",
                 static_cast<long long>(ms.count()));
  }
}

}  // namespace elvarin::desktop::app
