/*
 * Keeps edit groups on two stacks and moves them across on undo and redo. A recorded edit empties
 * the redo stack, then either grows the newest undo group or opens another. The pop functions
 * don't touch the text: they hand back a group, whose records inverse_ops or forward_ops turn into
 * the replacements to apply.
 */
#include "desktop/editor/undo.h"

#include "common/utf8.h"
#include "common/white_space.h"

namespace elvarin::desktop::editor::undo {

namespace {

bool begins_with_space(const std::string& t) { return !t.empty() && is_white_space(utf8::decode_valid(t, 0).cp); }

bool ends_with_non_space(const std::string& t) {
  return !t.empty() && !is_white_space(utf8::decode_valid(t, utf8::previous_start(t, t.size())).cp);
}

}  // namespace

bool UndoStack::merges(const EditRecord& next, EditKind kind, Clock::time_point now) const {
  if (kind == EditKind::Other || !can_merge || undo_.empty()) return false;
  const UndoGroup& last = undo_.back();
  if (last.kind != kind || last.records.size() != 1) return false;
  // A time earlier than the last edit's counts as no time elapsed, so it doesn't prevent a merge.
  const auto elapsed = now > last.time ? now - last.time : Clock::duration::zero();
  if (std::chrono::duration_cast<std::chrono::seconds>(elapsed) >= kMergeWindow) return false;
  const EditRecord& prev = last.records.front();
  switch (kind) {
    case EditKind::Typing:
      // The new text must start where the last insertion ended: after "ab" at 5, only a start of 7
      // fits. A space typed after "word" opens a group, and the letters that follow join that
      // space.
      return next.removed.empty() && next.start == prev.start + prev.inserted.size() &&
             !(begins_with_space(next.inserted) && ends_with_non_space(prev.inserted));
    case EditKind::DeleteBackward:
      // Backspace works leftwards, so the new deletion must end where the previous one starts:
      // removing 1 byte at 4 continues a deletion at 5.
      return prev.inserted.empty() && next.inserted.empty() && next.start + next.removed.size() == prev.start;
    case EditKind::DeleteForward: return prev.inserted.empty() && next.inserted.empty() && next.start == prev.start;
    case EditKind::Other: break;
  }
  return false;
}

void UndoStack::record(EditRecord next, EditKind kind, Selection before, Selection after, Clock::time_point now) {
  redo_.clear();
  if (merges(next, kind, now)) {
    UndoGroup& last = undo_.back();
    EditRecord& prev = last.records.front();
    switch (kind) {
      case EditKind::Typing: prev.inserted += next.inserted; break;
      case EditKind::DeleteBackward:
        prev.start = next.start;
        // The byte order of the text is kept: deleting "c" and then "b" from "abc" gives "bc".
        prev.removed = next.removed + prev.removed;
        break;
      default: prev.removed += next.removed; break;
    }
    last.after = after;
    last.time = now;
    // The group now ends in a different text, so it can't keep its old number.
    last.state = next_state_++;
    return;
  }
  const bool full = undo_.size() >= kMaxGroups;
  undo_.push_back(UndoGroup{{std::move(next)}, now, before, after, kind, next_state_++});
  if (full) {
    base_state_ = undo_.front().state;  // the oldest text can no longer be reached
    undo_.erase(undo_.begin());
  }
  can_merge = kind != EditKind::Other;
}

void UndoStack::record_group(std::vector<EditRecord> records, Selection before, Selection after,
                             Clock::time_point now) {
  if (records.empty()) return;
  redo_.clear();
  undo_.push_back(UndoGroup{std::move(records), now, before, after, EditKind::Other, next_state_++});
  can_merge = false;
}

void UndoStack::clear() {
  undo_.clear();
  redo_.clear();
  // Numbering goes on instead of restarting, so a state number taken before the clear never
  // matches the new text.
  base_state_ = next_state_++;
  can_merge = false;
}

namespace {

std::optional<UndoGroup> move_last(std::vector<UndoGroup>& from, std::vector<UndoGroup>& to) {
  if (from.empty()) return std::nullopt;
  UndoGroup group = std::move(from.back());
  from.pop_back();
  to.push_back(group);
  return group;
}

}  // namespace

std::optional<UndoGroup> UndoStack::pop_undo() {
  // Closes the group left on top, so typing after an undo can't extend it even when kind, place
  // and time would fit.
  can_merge = false;
  return move_last(undo_, redo_);
}

std::optional<UndoGroup> UndoStack::pop_redo() {
  can_merge = false;
  return move_last(redo_, undo_);
}

std::vector<Replacement> forward_ops(const std::vector<EditRecord>& records) {
  std::vector<Replacement> out;
  for (const EditRecord& r : records) out.push_back({r.start, r.start + r.removed.size(), r.inserted});
  return out;
}

std::vector<Replacement> inverse_ops(const std::vector<EditRecord>& records) {
  std::vector<Replacement> out;
  // Each record's offsets hold in the text left by the records before it, hence the reverse order.
  // The range to replace spans the inserted text, since that is what stands there now.
  for (auto it = records.rbegin(); it != records.rend(); ++it)
    out.push_back({it->start, it->start + it->inserted.size(), it->removed});
  return out;
}

}  // namespace elvarin::desktop::editor::undo
