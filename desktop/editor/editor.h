// The desktop program's editor widget: a UTF-8 buffer addressed by byte offsets, the caret
// and the selection, undo grouping, the decorations drawn over the text (underlines of the
// findings, the highlighted finding, find matches), the lazy layout and the image.
//
// Every position is a byte offset into text(); positions from outside are clamped to the
// text length and moved back to a character boundary. Every change of the text goes through
// raw_replace, which reports it as a TextChange (taken by the application to move its own
// positions with underline::shift_range), keeps the line starts, shifts the underlines and
// reshapes only the touched lines. Layout and drawing are in device pixels; positions that
// come from the window (pointer, surface size) are logical pixels × scale.
//
// One Editor lives in the application state, on the UI thread; it is neither copied nor
// moved (its layout refers to its text).
#ifndef ELVARIN_DESKTOP_EDITOR_EDITOR_H_
#define ELVARIN_DESKTOP_EDITOR_EDITOR_H_

#include "desktop/editor/colors.h"
#include "desktop/editor/layout.h"
#include "desktop/editor/line_index.h"
#include "desktop/editor/text_util.h"
#include "desktop/editor/underline.h"
#include "desktop/editor/undo.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace elvarin::desktop::editor {

// One replacement: `inserted` now stands in place of [start, old_end) of the old text.
struct TextChange {
  std::string inserted;
  std::size_t start = 0;
  std::size_t old_end = 0;
  friend bool operator==(const TextChange&, const TextChange&) = default;
};

enum class Motion : std::uint8_t {
  Left,
  Right,
  Up,
  Down,
  WordLeft,
  WordRight,
  LineStart,
  LineEnd,
  DocStart,
  DocEnd,
  PageUp,
  PageDown
};

// Where an offset is drawn: logical line, row within it, x and top y in content pixels.
struct CaretPos {
  std::size_t line = 0;
  std::size_t row = 0;
  float x = 0;
  float y = 0;
};

// Word boundaries of the word motions and word deletions (word characters: letters,
// digits, "_"; a line feed is a stop of its own).
std::size_t next_word_start(std::string_view text, std::size_t pos);
std::size_t prev_word_start(std::string_view text, std::size_t pos);

class Editor {
 public:
  Editor();
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  // --- Text ---
  const std::string& text() const { return text_; }
  const LineIndex& lines() const { return lines_; }
  // Counts every change of the text (undo and redo included): the analysis's generation.
  std::uint64_t revision() const { return revision_; }
  // Whether the text differs from the one last saved (or set): undoing back to the saved
  // text makes it unmodified again, redoing away from it modified.
  bool modified() const { return saved_state_ != undo_.text_state(); }
  // The text as it is now is the saved one; the next edit starts an undo group of its own,
  // so that undo comes back to exactly this text.
  void mark_saved() {
    saved_state_ = undo_.text_state();
    undo_.can_merge = false;
  }
  // A new document: line ends normalised to LF, no history, no decorations, unmodified.
  std::uint64_t set_text(std::string text);
  std::vector<TextChange> take_changes() { return std::exchange(changes_, {}); }

  // --- Caret and selection ---
  std::size_t anchor() const { return anchor_; }
  std::size_t caret() const { return caret_; }
  bool caret_affinity() const { return caret_affinity_; }
  Range selection_range() const { return {std::min(anchor_, caret_), std::max(anchor_, caret_)}; }
  void set_selection(std::size_t anchor, std::size_t caret);

  // --- Edits ---
  // The one primitive that changes the text (callers pass character boundaries). It records
  // nothing: modified() follows the undo history, which replace_range and undo keep.
  void raw_replace(std::size_t start, std::size_t end, std::string_view replacement);
  // Replaces and records for undo; false when both the range and the replacement are empty.
  bool replace_range(std::size_t start, std::size_t end, std::string_view replacement, EditKind kind,
                     Clock::time_point now = Clock::now());
  void insert_typed(std::string_view typed, Clock::time_point now = Clock::now());
  void delete_backward(bool word, Clock::time_point now = Clock::now());
  void delete_forward(bool word, Clock::time_point now = Clock::now());
  std::optional<std::string> cut();
  void paste(std::string_view pasted);
  // Replaces [start, end) only while it still holds `expected`.
  bool apply_correction(std::size_t start, std::size_t end, std::string_view expected, std::string_view replacement);
  std::size_t replace_all(std::string_view search, std::string_view replacement, bool case_sensitive);
  // One replacement of a run: sorted, apart, all in the text as it is before the run.
  struct RunPiece {
    Range range;
    std::string_view text;
  };
  // A group's records as one run when each starts at or after the end of the previous
  // one's text (a replace-all's): the pieces that redo (forward) or undo it; else nullopt.
  static std::optional<std::vector<RunPiece>> run_pieces(const std::vector<undo::EditRecord>& records, bool forward);
  std::optional<Range> find_next(std::string_view search, bool case_sensitive, bool backward);
  bool undo();
  bool redo();
  undo::UndoStack& undo_stack() { return undo_; }
  const undo::UndoStack& undo_stack() const { return undo_; }

  // --- Decorations ---
  // The findings' underlines: (byte start, byte end, stroke, key); empty and out-of-text
  // entries are dropped, the rest sorted by (start, end), stable.
  void set_underlines(std::vector<Underline> underlines);
  const std::vector<Underline>& underlines() const { return underlines_; }
  void set_highlight(std::optional<Range> range);
  const std::optional<Range>& highlight() const { return highlight_; }
  // The occurrences (sorted), shared with their maker (never copied, never changed here);
  // none is longer than `longest` bytes (measured when not given).
  void set_find_matches(std::shared_ptr<const std::vector<Range>> matches, std::optional<Range> current,
                        std::optional<std::size_t> longest = std::nullopt);
  // The occurrence last chosen by a search (drawn apart from the others).
  void set_current_match(std::optional<Range> current);
  const std::vector<Range>& find_matches() const;
  const std::optional<Range>& current_match() const { return current_match_; }
  void set_focused(bool focused);
  bool focused() const { return focused_; }

  // --- Motions and pointer (logical pixels of the surface) ---
  void move_cursor(Motion motion, bool extend);
  int mouse_down(float x, float y, bool extend, Clock::time_point now = Clock::now());
  void mouse_drag(float x, float y);
  void mouse_up() { drag_ = Drag{}; }
  bool dragging() const { return drag_.mode != DragMode::None; }

  // --- Layout (device pixels unless stated) ---
  // Surface size in logical pixels and the window's scale factor.
  void set_viewport(float width, float height, float scale);
  void set_zoom(float zoom);
  void set_font_size(float points);
  void set_wrap(bool wrap);
  void set_font_family(const QString& family);
  // The system's families, tried after the editor's own font; every line is shaped again
  // and the image drawn anew.
  void set_fallback_families(const QStringList& families);
  QStringList font_families() const { return layout_.font_families(); }
  const Metrics& metrics() const { return layout_.metrics(); }
  // Scrolls to a position in logical pixels (the scroll bars), clamped.
  void scroll_to_logical(float x, float y);
  // Scrolls by device pixels (the wheel), clamped.
  void scroll_by(float dx, float dy);
  float scroll_x() const { return scroll_x_; }
  float scroll_y() const { return scroll_y_; }
  double content_height() const { return layout_.content_height(); }
  float content_width() const { return layout_.content_width(); }
  CaretPos caret_doc_pos(std::size_t pos, bool affinity);
  // Offset and affinity under a point of the surface (logical pixels).
  std::pair<std::size_t, bool> hit(float x, float y);
  std::pair<std::size_t, bool> hit_in_line(std::size_t line, std::size_t row, float x);
  void ensure_cursor_visible();
  // Shapes the lines the viewport shows (the first laid-out frame needs no more).
  void ensure_layout();
  Layout& layout() { return layout_; }

  // --- Image ---
  void set_theme(const EditorColors& colors);
  const EditorColors& colors() const { return colors_; }
  bool render_dirty() const { return render_dirty_; }
  // The viewport's image (device pixels); only rows whose content changed are drawn again.
  const QImage& render();
  // Rows drawn by the last render (for the benchmarks and tests of partial redraw).
  std::size_t rows_drawn() const { return rows_drawn_; }
  // Forgets what the image shows: the next render draws every row.
  void invalidate_image() {
    bands_.clear();
    render_dirty_ = true;
  }

 private:
  // Replaces every piece in one pass over the text; each is reported as its own change,
  // left to right.
  void replace_run(std::span<const RunPiece> pieces);
  enum class DragMode { None, Char, Word, Paragraph };
  struct Drag {
    DragMode mode = DragMode::None;
    Range range;  // the word or line the press selected
  };
  struct Band {
    int bottom = 0;
    std::uint64_t key = 0;
    bool whole = false;  // not cut by the image's edges
  };

  std::size_t clamp_floor(std::size_t pos) const { return text_util::floor_boundary(text_, pos); }
  void place(std::size_t pos, bool affinity, bool extend);
  // Deletes a non-empty selection as its own undo group; false when the selection is empty.
  bool delete_selection(Clock::time_point now);
  // Applies a group popped from the history (re-applies it, or reverts it) and restores the
  // selection after or before it; false without a group.
  bool replay(const std::optional<undo::UndoGroup>& group, bool forward);
  void move_vertically(long rows, bool extend);
  void clamp_scroll();
  void set_scroll(float x, float y);
  void metrics_changed(const Metrics& m);
  // What the decorations draw on a row: those touching it, relative to the row's start.
  std::uint64_t row_decor_key(std::size_t line, std::size_t a, std::size_t b) const;
  // Moves the image's pixels and bands by a scroll of dy device pixels (down the text > 0).
  void scroll_image(int dy);
  void draw_band(class RowPainter& painter, std::size_t line, std::size_t row, int top, int bottom);

  std::string text_;
  LineIndex lines_;
  Layout layout_{text_, lines_};
  std::size_t anchor_ = 0;
  std::size_t caret_ = 0;
  bool caret_affinity_ = false;
  std::optional<float> preferred_x_;
  std::vector<TextChange> changes_;
  undo::UndoStack undo_;
  std::uint64_t revision_ = 0;
  std::uint64_t saved_state_ = 0;  // the undo history's text state when last saved or set

  std::vector<Underline> underlines_;
  std::size_t longest_underline_ = 0;
  std::optional<Range> highlight_;
  std::shared_ptr<const std::vector<Range>> find_matches_;
  std::size_t longest_match_ = 0;
  std::optional<Range> current_match_;
  bool focused_ = false;

  Drag drag_;
  std::optional<Clock::time_point> last_click_time_;
  float last_click_x_ = 0;
  float last_click_y_ = 0;
  int click_count_ = 0;

  float scroll_x_ = 0;
  float scroll_y_ = 0;
  EditorColors colors_ = EditorColors::light();
  bool render_dirty_ = true;
  QImage image_;
  std::unordered_map<int, Band> bands_;  // what the image shows, by the band's top row
  float image_scroll_y_ = 0;             // the vertical scroll the image was drawn at
  std::uint64_t look_ = 1;               // bumped by what changes every row (theme, metrics)
  std::size_t rows_drawn_ = 0;

  friend class RowPainter;
};

}  // namespace elvarin::desktop::editor

#endif  // ELVARIN_DESKTOP_EDITOR_EDITOR_H_
