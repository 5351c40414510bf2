// The editor's undo history: edits recorded as replacements, gathered into groups that one
// undo or redo reverts or re-applies.
//
// Consecutive typing merges word by word (a new group starts at the white space after a
// word), consecutive Backspace or Delete presses merge into one deletion, as long as less
// than 2 s pass between them and nothing else happens in between (can_merge). At most 1000
// groups are kept by record(). UI thread only, like the editor.
#ifndef ELVARIN_DESKTOP_EDITOR_UNDO_H_
#define ELVARIN_DESKTOP_EDITOR_UNDO_H_

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace elvarin::desktop::editor {

enum class EditKind : std::uint8_t { Typing = 0, DeleteBackward = 1, DeleteForward = 2, Other = 3 };

using Clock = std::chrono::steady_clock;

// (anchor, caret)
struct Selection {
  std::size_t anchor = 0;
  std::size_t caret = 0;
  friend bool operator==(const Selection&, const Selection&) = default;
};

namespace undo {

// One replacement: `removed` gave way to `inserted` at `start` (in the text of that time).
struct EditRecord {
  std::string removed;
  std::string inserted;
  std::size_t start = 0;
  friend bool operator==(const EditRecord&, const EditRecord&) = default;
};

struct UndoGroup {
  std::vector<EditRecord> records;  // in the order applied
  Clock::time_point time;           // of the latest edit recorded or merged
  Selection before;
  Selection after;
  EditKind kind = EditKind::Other;
  std::uint64_t state = 0;  // the text's state after the group (see UndoStack::text_state)
};

// A replacement of [start, end) by text, as undo and redo apply them.
struct Replacement {
  std::size_t start = 0;
  std::size_t end = 0;
  std::string text;
};

class UndoStack {
 public:
  static constexpr std::size_t kMaxGroups = 1000;
  static constexpr std::chrono::seconds kMergeWindow{2};

  void record(EditRecord record, EditKind kind, Selection before, Selection after, Clock::time_point now);
  // Several edits as one group of kind Other (no limit on the count).
  void record_group(std::vector<EditRecord> records, Selection before, Selection after, Clock::time_point now);
  void clear();
  std::optional<UndoGroup> pop_undo();
  std::optional<UndoGroup> pop_redo();

  // The text's state: a number that names the text the history stands at. Every recorded
  // or merged edit and clear() make a number never given before; undo and redo come back
  // to the number of the text they restore. Equal numbers: equal texts.
  std::uint64_t text_state() const { return undo_.empty() ? base_state_ : undo_.back().state; }

  bool can_undo() const { return !undo_.empty(); }
  bool can_redo() const { return !redo_.empty(); }
  const std::vector<UndoGroup>& undo_groups() const { return undo_; }
  const std::vector<UndoGroup>& redo_groups() const { return redo_; }
  bool can_merge = false;

 private:
  bool merges(const EditRecord& record, EditKind kind, Clock::time_point now) const;

  std::vector<UndoGroup> undo_;  // oldest first
  std::vector<UndoGroup> redo_;
  std::uint64_t base_state_ = 0;  // the text's state below the oldest group
  std::uint64_t next_state_ = 1;
};

// Replacements that re-apply a group (first to last) or revert it (last to first).
std::vector<Replacement> forward_ops(const std::vector<EditRecord>& records);
std::vector<Replacement> inverse_ops(const std::vector<EditRecord>& records);

}  // namespace undo
}  // namespace elvarin::desktop::editor

#endif  // ELVARIN_DESKTOP_EDITOR_UNDO_H_
