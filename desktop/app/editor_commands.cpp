// The editor surface's commands: the image and its properties, pointer, wheel, scroll bars,
// focus, undo, redo and select all.
#include "desktop/app/app_state.h"

#include <algorithm>
#include <cmath>

namespace elvarin::desktop::app {

namespace {

constexpr float kZoomMin = 0.5f;
constexpr float kZoomMax = 4.0f;

}  // namespace

void AppState::zoom_step(int direction) {
  const float z = editor_.metrics().zoom;
  const float fresh =
      direction == 0 ? 1.0f : std::clamp(std::round(z * 10 + static_cast<float>(direction)) / 10, kZoomMin, kZoomMax);
  if (std::fabs(fresh - z) > 0.001f) editor_.set_zoom(fresh);
  update_status();
}

void AppState::refresh_editor() {
  if (window_ == nullptr) return;
  window_->set_text_empty(editor_.text().empty());
  const double width = window_->editor_width();
  const double height = window_->editor_height();
  if (width <= 1 || height <= 1) return;
  const auto scale = static_cast<float>(window_->window().effectiveDevicePixelRatio());
  editor_.set_viewport(static_cast<float>(width), static_cast<float>(height), scale);
  if (editor_.render_dirty()) window_->set_editor_image(editor_.render());
  const editor::Metrics& m = editor_.metrics();
  const float pad = m.pad();
  const editor::CaretPos caret = editor_.caret_doc_pos(editor_.caret(), editor_.caret_affinity());
  window_->set_caret_x((caret.x + pad - editor_.scroll_x()) / m.scale);
  window_->set_caret_y((caret.y + pad - editor_.scroll_y()) / m.scale);
  window_->set_caret_height(m.line_height() / m.scale);
  editor_.ensure_layout();
  window_->set_v_scroll_offset(editor_.scroll_y() / m.scale);
  window_->set_v_scroll_visible(m.viewport_height / m.scale);
  window_->set_v_scroll_content((editor_.content_height() + 2 * pad) / m.scale);
  window_->set_h_scroll_offset(editor_.scroll_x() / m.scale);
  window_->set_h_scroll_visible(m.viewport_width / m.scale);
  window_->set_h_scroll_content(m.wrap ? m.viewport_width / m.scale
                                       : (editor_.content_width() + 2 * pad + m.raw_font_size()) / m.scale);
}

void AppState::editor_mouse_down(double x, double y, bool shift) {
  hide_tooltip();
  editor_.mouse_down(static_cast<float>(x), static_cast<float>(y), shift);
  caret_moved();
}

void AppState::editor_mouse_drag(double x, double y) {
  editor_.mouse_drag(static_cast<float>(x), static_cast<float>(y));
  caret_moved();
}

// The caret is followed again once the drag is over.
void AppState::editor_mouse_up() {
  editor_.mouse_up();
  caret_moved();
}

void AppState::editor_wheel(double dx, double dy, bool control) {
  hide_tooltip();
  if (control) {
    if (dy != 0) zoom_step(dy > 0 ? 1 : -1);
    return;
  }
  const float scale = editor_.metrics().scale;
  editor_.scroll_by(static_cast<float>(-dx) * scale, static_cast<float>(-dy) * scale);
  refresh_editor();
}

void AppState::editor_v_scrolled(double position) {
  const float scale = editor_.metrics().scale;
  editor_.scroll_to_logical(editor_.scroll_x() / scale, static_cast<float>(position));
  refresh_editor();
}

void AppState::editor_h_scrolled(double position) {
  const float scale = editor_.metrics().scale;
  editor_.scroll_to_logical(static_cast<float>(position), editor_.scroll_y() / scale);
  refresh_editor();
}

void AppState::editor_focus(bool focused) {
  editor_.set_focused(focused);
  refresh_editor();
}

void AppState::undo() {
  if (dialog_shown()) return;
  editor_.undo();
  after_edit();
}

void AppState::redo() {
  if (dialog_shown()) return;
  editor_.redo();
  after_edit();
}

void AppState::select_all() {
  if (dialog_shown()) return;
  editor_.set_selection(0, editor_.text().size());
  caret_moved();
}

}  // namespace elvarin::desktop::app
