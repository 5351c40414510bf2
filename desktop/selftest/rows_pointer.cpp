// Rows 17 to 19: the pointer on the editor surface: double and triple click, the context menu.
#include "desktop/selftest/input.h"
#include "desktop/selftest/script.h"

#include <fmt/format.h>

namespace elvarin::desktop::selftest {

namespace {

// A left click at a point of the window: moved there, pressed, released.
void click(Script& s, QPointF at) {
  pointer_move(s.main(), at);
  pointer_press(s.main(), at, Qt::LeftButton);
  pointer_release(s.main(), at, Qt::LeftButton);
}

// A point inside the first word of the first line.
QPointF first_word(Script& s) { return {s.window.editor_origin_x() + 20, s.window.editor_origin_y() + 24}; }

}  // namespace

RowResult row_double_click(Script& s) {
  key(s.main(), Qt::Key_Home);
  with_modifier(s.main(), Qt::Key_Control, Qt::Key_Home);
  s.pump();
  s.report.line(fmt::format("  zone d'édition : y = {:.0f}", s.window.editor_origin_y()));
  const QPointF at = first_word(s);
  click(s, at);
  click(s, at);
  s.pump();
  const std::string selected = s.selection();
  s.report.check(fmt::format("double-clic sélectionne un mot (« {} »)", selected), selected == "Je");
  return {};
}

// The third click at the point of row 17.
RowResult row_triple_click(Script& s) {
  click(s, first_word(s));
  s.pump();
  const std::string selected = s.selection();
  s.report.check("triple-clic sélectionne le paragraphe",
                 selected.size() >= 7 && selected.starts_with("Je suis") && selected.ends_with('\n'));
  return {};
}

// A right click 40 pixels from the window's left edge, on the first line.
RowResult row_context_word(Script& s) {
  const QPointF at{40, s.window.editor_origin_y() + 24};
  pointer_move(s.main(), at);
  pointer_press(s.main(), at, Qt::RightButton);
  pointer_release(s.main(), at, Qt::RightButton);
  s.pump();
  s.report.check("menu contextuel : mot détecté", s.window.ctx_has_word());
  s.screenshot("03-menu-contextuel.png", s.main());
  return {};
}

}  // namespace elvarin::desktop::selftest
