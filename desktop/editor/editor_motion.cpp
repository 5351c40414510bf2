// Caret motions, word boundaries and pointer selection of the editor.
#include "desktop/editor/editor.h"

#include "common/utf8.h"
#include "common/word_chars.h"

#include <algorithm>
#include <cmath>

namespace elvarin::desktop::editor {

namespace {

// A word of names (« nom_de_fichier ») or of prose, a decomposed accent inside it.
bool motion_word_char(std::string_view text, std::size_t pos) {
  // The position must be the first byte of a character inside the text. The callers see to that:
  // they start from a character boundary, move by whole characters and test the bounds before each
  // call.
  const char32_t c = utf8::decode_valid(text, pos).cp;
  return is_word_char(c) || is_word_letter(c);
}

}  // namespace

// Skips the rest of the word under the position, then the gap after it. In "ab, cd" from 0, the
// first loop stops at 2 and the second passes the comma and the space to return 4. In "ab\ncd"
// from 0 the result is 2, since the gap ends at a line feed.
std::size_t next_word_start(std::string_view text, std::size_t pos) {
  std::size_t p = text_util::floor_boundary(text, pos);
  if (p >= text.size()) return text.size();
  // Without this step, a motion starting on a line feed would stay where it is, because the gap
  // loop below stops at once there.
  if (text[p] == '\n') return p + 1;
  auto step = [&](std::size_t at) { return at + utf8::sequence_length(static_cast<unsigned char>(text[at])); };
  while (p < text.size() && motion_word_char(text, p)) p = step(p);
  while (p < text.size() && text[p] != '\n' && !motion_word_char(text, p)) p = step(p);
  return p;
}

// The reverse order of next_word_start: first back over the gap, then to the start of the word
// before it. In "ab, cd", 6 gives 4 and 4 gives 0.
std::size_t prev_word_start(std::string_view text, std::size_t pos) {
  std::size_t p = text_util::floor_boundary(text, pos);
  if (p == 0) return 0;
  bool passed = false;
  while (p > 0) {
    const std::size_t q = utf8::previous_start(text, p);
    // A line feed met after other gap characters stops the motion just after it, at the start of
    // the line; one met at once is stepped over alone. In "ab\n cd", 4 gives 3 and 3 gives 2.
    if (text[q] == '\n') return passed ? p : q;
    if (motion_word_char(text, q)) break;
    p = q;
    passed = true;
  }
  while (p > 0) {
    const std::size_t q = utf8::previous_start(text, p);
    if (!motion_word_char(text, q)) break;
    p = q;
  }
  return p;
}

// The caret and its affinity are set before scrolling, since ensure_cursor_visible reads both to
// find the row. The preferred x is left alone, so vertical motions can reuse it; the horizontal
// ones reset it themselves.
void Editor::place(std::size_t pos, bool affinity, bool extend) {
  caret_ = pos;
  if (!extend) anchor_ = pos;
  caret_affinity_ = affinity;
  render_dirty_ = true;
  ensure_cursor_visible();
}

// Moves by drawn rows, so a wrapped line takes several steps; negative counts go up. Going past
// the last row lands at the end of the text, past the first row at offset 0.
void Editor::move_vertically(long rows, bool extend) {
  const CaretPos c = caret_doc_pos(caret_, caret_affinity_);
  // Kept from the first vertical motion of a series, so that crossing a short row doesn't lose the
  // column.
  if (!preferred_x_) preferred_x_ = c.x;
  std::size_t line = c.line;
  std::size_t row = c.row;
  for (long i = 0; i < std::labs(rows); ++i) {
    if (rows > 0) {
      if (row + 1 < layout_.row_count(line)) {
        ++row;
      } else if (line + 1 < lines_.count()) {
        ++line;
        row = 0;
      } else {
        place(text_.size(), false, extend);
        return;
      }
    } else {
      if (row > 0) {
        --row;
      } else if (line == 0) {
        place(0, false, extend);
        return;
      } else {
        --line;
        row = layout_.row_count(line) - 1;
      }
    }
  }
  const auto [q, a] = hit_in_line(line, row, *preferred_x_);
  place(q, a, extend);
}

void Editor::move_cursor(Motion motion, bool extend) {
  // Typing after a motion must not join the undo group of the typing before it.
  undo_.can_merge = false;
  const Range sel = selection_range();
  const bool collapse = !extend && sel.start != sel.end;
  switch (motion) {
    case Motion::Left:
    case Motion::Right: {
      preferred_x_.reset();
      const bool left = motion == Motion::Left;
      // A plain Left or Right on a selection goes to its edge without moving a character further:
      // with [3, 8) selected, Left gives 3 and Right gives 8, whichever end the caret was at.
      if (collapse) {
        anchor_ = caret_ = left ? sel.start : sel.end;
        caret_affinity_ = false;
        render_dirty_ = true;
        ensure_cursor_visible();
      } else {
        place(left ? text_util::prev_grapheme(text_, caret_) : text_util::next_grapheme(text_, caret_), false, extend);
      }
      return;
    }
    case Motion::WordLeft:
      preferred_x_.reset();
      place(prev_word_start(text_, caret_), false, extend);
      return;
    case Motion::WordRight:
      preferred_x_.reset();
      place(next_word_start(text_, caret_), false, extend);
      return;
    case Motion::LineStart:
    case Motion::LineEnd: {
      preferred_x_.reset();
      const CaretPos c = caret_doc_pos(caret_, caret_affinity_);
      const auto [vs, ve] = layout_.row_range(c.line, c.row);
      const std::size_t start = lines_.start(c.line);
      if (motion == Motion::LineStart) {
        place(start + vs, false, extend);
      } else if (c.row + 1 < layout_.row_count(c.line)) {
        // The end of a wrapped row is the same offset as the start of the next one; the true
        // affinity makes caret_doc_pos draw the caret on this row.
        place(start + ve, true, extend);
      } else {
        place(lines_.end(c.line, text_.size()), false, extend);
      }
      return;
    }
    case Motion::DocStart:
      preferred_x_.reset();
      place(0, false, extend);
      return;
    case Motion::DocEnd:
      preferred_x_.reset();
      place(text_.size(), false, extend);
      return;
    case Motion::Up: move_vertically(-1, extend); return;
    case Motion::Down: move_vertically(1, extend); return;
    case Motion::PageUp:
    case Motion::PageDown: {
      const float lh = metrics().line_height();
      // One row less than the full rows in view, so that a row of context remains, and at least
      // one. A 600-pixel viewport with 25-pixel rows holds 24, so the page is 23.
      const long page = std::max(static_cast<long>(std::floor(metrics().viewport_height / lh)) - 1, 1L);
      const float dy = static_cast<float>(page) * lh * (motion == Motion::PageUp ? -1.0f : 1.0f);
      // The view scrolls by the same distance as the caret, which so keeps its height on screen
      // except where the scroll is clamped.
      set_scroll(scroll_x_, scroll_y_ + dy);
      move_vertically(motion == Motion::PageUp ? -page : page, extend);
      return;
    }
  }
}

// Returns the click count, 1 to 3, which selects by character, word or paragraph. Extending
// applies to single clicks; the others replace the selection.
int Editor::mouse_down(float x, float y, bool extend, Clock::time_point now) {
  undo_.can_merge = false;
  int count = 1;
  if (last_click_time_) {
    // A time earlier than the last press counts as no time elapsed.
    const auto since = now > *last_click_time_ ? now - *last_click_time_ : Clock::duration::zero();
    if (since < std::chrono::milliseconds(500) && std::fabs(last_click_x_ - x) < 5 && std::fabs(last_click_y_ - y) < 5)
      count = click_count_ % 3 + 1;
  }
  last_click_time_ = now;
  last_click_x_ = x;
  last_click_y_ = y;
  click_count_ = count;
  const auto [q, a] = hit(x, y);
  preferred_x_.reset();
  if (count == 1) {
    caret_ = q;
    if (!extend) anchor_ = q;
    caret_affinity_ = a;
    drag_ = {DragMode::Char, {}};
  } else {
    Range r = count == 2 ? text_util::word_range_at(text_, q) : text_util::paragraph_range_at(text_, q);
    // The line feed after the paragraph is taken too, unless the paragraph ends the text.
    if (count == 3 && r.end < text_.size()) ++r.end;
    anchor_ = r.start;
    caret_ = r.end;
    caret_affinity_ = false;
    drag_ = {count == 2 ? DragMode::Word : DragMode::Paragraph, r};
  }
  render_dirty_ = true;
  return count;
}

void Editor::mouse_drag(float x, float y) {
  if (drag_.mode == DragMode::None) return;
  const Metrics& m = metrics();
  const float vw = m.viewport_width / m.scale;
  const float vh = m.viewport_height / m.scale;
  float dx = 0;
  float dy = 0;
  // The pointer's distance outside the view sets the scroll step, capped at 40 logical pixels per
  // call: y = -100 at scale 2 scrolls by -80 device pixels.
  if (y < 0) dy = std::max(y, -40.0f) * m.scale;
  if (y > vh) dy = std::min(y - vh, 40.0f) * m.scale;
  if (!m.wrap && x < 0) dx = std::max(x, -40.0f) * m.scale;
  if (!m.wrap && x > vw) dx = std::min(x - vw, 40.0f) * m.scale;
  if (dx != 0 || dy != 0) scroll_by(dx, dy);
  // Taken after the scroll, so that the offset is the one now under the pointer.
  const auto [q, a] = hit(x, y);
  if (drag_.mode == DragMode::Char) {
    caret_ = q;
    caret_affinity_ = a;
  } else {
    Range r =
        drag_.mode == DragMode::Word ? text_util::word_range_at(text_, q) : text_util::paragraph_range_at(text_, q);
    if (drag_.mode == DragMode::Paragraph && r.end < text_.size()) ++r.end;
    // The word or paragraph first pressed stays selected, so the anchor changes sides. With [10,
    // 15) pressed, dragging to [2, 6) gives anchor 15 and caret 2; dragging to [20, 24) gives
    // anchor 10 and caret 24.
    if (r.start < drag_.range.start) {
      anchor_ = drag_.range.end;
      caret_ = r.start;
    } else {
      anchor_ = drag_.range.start;
      caret_ = std::max(r.end, drag_.range.end);
    }
  }
  render_dirty_ = true;
}

}  // namespace elvarin::desktop::editor
