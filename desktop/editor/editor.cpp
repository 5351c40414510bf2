// The editor's text model: replacements, typing, deletions, clipboard edits, search and
// replace, undo and redo, decorations.
#include "desktop/editor/editor.h"

#include "desktop/model/change_run.h"

#include "common/utf8.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace elvarin::desktop::editor {

namespace {

// CR LF and a lone CR each become one LF: "a\r\nb\rc" gives "a\nb\nc". The result is never longer
// than the input, so one reservation is enough.
std::string normalize_line_ends(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '\r') {
      out.push_back('\n');
      if (i + 1 < in.size() && in[i + 1] == '\n') ++i;
    } else {
      out.push_back(in[i]);
    }
  }
  return out;
}

// These ranges are tested beside the Alphabetic property because many accents, U+0301 among them,
// do not have that property.
bool is_combining_mark(char32_t c) {
  return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// Whether Backspace takes only the last character of this cluster (a letter with accents
// added as combining marks loses its last accent first).
bool peel_last_char(std::string_view cluster) {
  // "e" followed by U+0301 counts two characters, so only the accent goes. An emoji sequence fails
  // on its first character and is deleted whole; a single precomposed letter counts one, so it
  // goes whole too.
  std::size_t chars = 0;
  for (std::size_t pos = 0; pos < cluster.size();) {
    const auto [cp, len] = utf8::decode_valid(cluster, pos);
    if (!u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_ALPHABETIC) && !is_combining_mark(cp)) return false;
    ++chars;
    pos += len;
  }
  return chars >= 2;
}

}  // namespace

Editor::Editor() = default;

// Starts a new document: caret, history, pending changes, decorations and scroll all go, since
// their offsets belong to the old text. The revision goes on counting instead of restarting, so a
// result computed for the previous text cannot carry the new number.
std::uint64_t Editor::set_text(std::string text) {
  // Most texts hold no CR: they are taken as they are, without a copy.
  text_ = text.find('\r') == std::string::npos ? std::move(text) : normalize_line_ends(text);
  lines_.reset(text_);
  layout_.reset();
  caret_affinity_ = false;
  preferred_x_.reset();
  anchor_ = caret_ = 0;
  undo_.clear();
  changes_.clear();
  underlines_.clear();
  find_matches_.reset();
  current_match_.reset();
  highlight_.reset();
  ++revision_;
  // Read after the history is cleared, so that the state kept as saved is the one of the new text.
  saved_state_ = undo_.text_state();
  scroll_x_ = scroll_y_ = 0;
  render_dirty_ = true;
  return revision_;
}

// Both ends pass through clamp_floor. Even when nothing moves, the remembered column is forgotten
// and the next edit may not merge into the previous undo step.
void Editor::set_selection(std::size_t anchor, std::size_t caret) {
  anchor = clamp_floor(anchor);
  caret = clamp_floor(caret);
  if (anchor != anchor_ || caret != caret_) {
    anchor_ = anchor;
    caret_ = caret;
    render_dirty_ = true;
  }
  caret_affinity_ = false;
  preferred_x_.reset();
  undo_.can_merge = false;
}

// Applies one edit to the text and to what holds offsets into it, but leaves the caret and the
// undo history to the caller. start and end are offsets before the edit. `replacement` must not
// view text_, because it is read again after the text has changed.
void Editor::raw_replace(std::size_t start, std::size_t end, std::string_view replacement) {
  text_.replace(start, end - start, replacement);
  const LineSpan span = lines_.replace(start, end, replacement);
  // The layout needs the span of lines that the line index has just reported, hence this order.
  layout_.replace(span, start, end, replacement.size());
  underline::shift_all(underlines_, start, end, replacement);
  if (highlight_) {
    const auto moved = underline::shift_range(highlight_->start, highlight_->end, start, end, replacement);
    highlight_ = moved ? std::optional<Range>(*moved) : std::nullopt;
  }
  // Matches are dropped rather than shifted: the edit may have broken some or made new ones.
  find_matches_.reset();
  current_match_.reset();
  changes_.push_back(TextChange{std::string(replacement), start, end});
  ++revision_;
  render_dirty_ = true;
}

// The recorded edit behind typing, deletions, paste and corrections. An end before the start
// becomes an insertion at the start: 8 and 5 give the empty range at 8. With nothing removed and
// nothing inserted it returns false, leaving the revision and the history untouched.
bool Editor::replace_range(std::size_t start, std::size_t end, std::string_view replacement, EditKind kind,
                           Clock::time_point now) {
  const std::size_t s = clamp_floor(start);
  const std::size_t e = std::max(s, clamp_floor(end));
  // Copied before raw_replace overwrites it; undo puts this text back.
  std::string removed = text_.substr(s, e - s);
  if (removed.empty() && replacement.empty()) return false;
  const Selection before{anchor_, caret_};
  raw_replace(s, e, replacement);
  anchor_ = caret_ = s + replacement.size();
  caret_affinity_ = false;
  preferred_x_.reset();
  undo_.record(undo::EditRecord{std::move(removed), std::string(replacement), s}, kind, before, {caret_, caret_}, now);
  return true;
}

// Typing over a selection starts a new undo step, so undoing it does not also take back the
// letters typed earlier.
void Editor::insert_typed(std::string_view typed, Clock::time_point now) {
  const Range sel = selection_range();
  if (sel.start != sel.end) undo_.can_merge = false;
  replace_range(sel.start, sel.end, typed, EditKind::Typing, now);
  ensure_cursor_visible();
}

// False means there was no selection, which tells delete_backward and delete_forward to delete
// beside the caret instead.
bool Editor::delete_selection(Clock::time_point now) {
  const Range sel = selection_range();
  if (sel.start == sel.end) return false;
  undo_.can_merge = false;
  replace_range(sel.start, sel.end, "", EditKind::Other, now);
  return true;
}

void Editor::delete_backward(bool word, Clock::time_point now) {
  if (!delete_selection(now) && caret_ > 0) {
    if (word) {
      replace_range(prev_word_start(text_, caret_), caret_, "", EditKind::Other, now);
    } else {
      // Takes the whole cluster before the caret by default, and narrows to its last character
      // when peel_last_char allows it.
      std::size_t from = text_util::prev_grapheme(text_, caret_);
      if (peel_last_char(std::string_view(text_).substr(from, caret_ - from)))
        from = utf8::previous_start(text_, caret_);
      replace_range(from, caret_, "", EditKind::DeleteBackward, now);
    }
  }
  ensure_cursor_visible();
}

// Unlike delete_backward, this takes the whole cluster after the caret: removing only its first
// character would leave accents without their letter.
void Editor::delete_forward(bool word, Clock::time_point now) {
  if (!delete_selection(now) && caret_ < text_.size()) {
    if (word) {
      replace_range(caret_, next_word_start(text_, caret_), "", EditKind::Other, now);
    } else {
      replace_range(caret_, text_util::next_grapheme(text_, caret_), "", EditKind::DeleteForward, now);
    }
  }
  ensure_cursor_visible();
}

// Merging is refused before the edit, to keep the cut apart from earlier steps, and again after
// it, since recording may allow merging anew. No selection gives nullopt and changes nothing.
std::optional<std::string> Editor::cut() {
  const Range sel = selection_range();
  if (sel.start == sel.end) return std::nullopt;
  std::string copy = text_.substr(sel.start, sel.end - sel.start);
  undo_.can_merge = false;
  replace_range(sel.start, sel.end, "", EditKind::Other);
  undo_.can_merge = false;
  ensure_cursor_visible();
  return copy;
}

// Pasting empty text over a selection deletes it; with no selection it does nothing to the text.
void Editor::paste(std::string_view pasted) {
  const std::string text = normalize_line_ends(pasted);
  const Range sel = selection_range();
  undo_.can_merge = false;
  replace_range(sel.start, sel.end, text, EditKind::Other);
  undo_.can_merge = false;
  ensure_cursor_visible();
}

// The offsets may come from an older text, so the edit is made only if they fall within the text
// on character boundaries and still enclose `expected`. The bounds are tested first because substr
// throws on a start past the end.
bool Editor::apply_correction(std::size_t start, std::size_t end, std::string_view expected,
                              std::string_view replacement) {
  if (end > text_.size() || end < start || clamp_floor(start) != start || clamp_floor(end) != end) return false;
  if (std::string_view(text_).substr(start, end - start) != expected) return false;
  undo_.can_merge = false;
  const bool done = replace_range(start, end, replacement, EditKind::Other);
  undo_.can_merge = false;
  ensure_cursor_visible();
  return done;
}

// All replacements form one undo group, so a single undo reverts them. The records copy the
// matched text before replace_run rebuilds it.
std::size_t Editor::replace_all(std::string_view search, std::string_view replacement, bool case_sensitive) {
  const std::vector<Range> matches = text_util::find_all(text_, search, case_sensitive);
  if (matches.empty()) return 0;
  const Selection before{anchor_, caret_};
  std::vector<undo::EditRecord> records;
  records.reserve(matches.size());
  std::ptrdiff_t delta = 0;
  for (const Range& m : matches) {
    // Records hold offsets as if the replacements were made one after the other, while pieces keep
    // those of the original text. Replacing "a" by "xyz" in "a b a" finds 0 and 4, and records 0
    // and 6.
    const auto s = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(m.start) + delta);
    records.push_back({text_.substr(m.start, m.end - m.start), std::string(replacement), s});
    delta += static_cast<std::ptrdiff_t>(replacement.size()) - static_cast<std::ptrdiff_t>(m.end - m.start);
  }
  std::vector<RunPiece> pieces;
  pieces.reserve(matches.size());
  for (const Range& m : matches) pieces.push_back({m, replacement});
  replace_run(pieces);
  anchor_ = caret_ = clamp_floor(caret_);
  undo_.record_group(std::move(records), before, {caret_, caret_}, Clock::now());
  ensure_cursor_visible();
  return matches.size();
}

// Pieces must be in text order without overlap, with offsets into the current text: what lies
// between two of them is copied from the end of the one before.
void Editor::replace_run(std::span<const RunPiece> pieces) {
  // One pass over the text, whatever the number of replacements.
  std::size_t grown = text_.size();
  for (const RunPiece& p : pieces) grown += p.text.size();
  std::string fresh;
  fresh.reserve(grown);
  std::vector<desktop::TextChange> run;
  run.reserve(pieces.size());
  std::size_t from = 0;
  for (const RunPiece& p : pieces) {
    fresh.append(text_, from, p.range.start - from);
    // Offsets are those at the moment the change would be made in sequence, with earlier ones
    // already applied, as a series of raw_replace calls would report them.
    run.push_back({fresh.size(), fresh.size() + (p.range.end - p.range.start), p.text});
    fresh.append(p.text);
    from = p.range.end;
  }
  fresh.append(text_, from, std::string_view::npos);
  for (const desktop::TextChange& c : run)
    changes_.push_back(
        TextChange{std::string(c.inserted), static_cast<std::size_t>(c.start), static_cast<std::size_t>(c.end)});
  const std::optional<desktop::ChangeRun> moves = desktop::ChangeRun::of(run);
  const auto moved = [&](std::size_t start, std::size_t end) -> std::optional<Range> {
    const auto m = moves->shift({start, end});
    if (!m) return std::nullopt;
    return Range{static_cast<std::size_t>(m->start), static_cast<std::size_t>(m->end)};
  };
  // An underline that the run leaves no valid place for is removed; the others keep their order.
  std::erase_if(underlines_, [&](Underline& u) {
    const auto m = moved(u.start, u.end);
    if (!m) return true;
    u.start = m->start;
    u.end = m->end;
    return false;
  });
  if (highlight_) highlight_ = moved(highlight_->start, highlight_->end);
  // The caret keeps its place in the text around it; inside a replaced range (or at its
  // end) it goes to the end of the replacement.
  std::ptrdiff_t shift = 0;
  std::size_t caret = caret_;
  for (const RunPiece& p : pieces) {
    if (p.range.start >= caret_) break;
    // In "a b a" with "a" replaced by "xyz", a caret at 5 goes to 4 + 2 + 3 = 9. That is already a
    // position in the new text, so the shift is zeroed to avoid adding it twice.
    if (caret_ <= p.range.end) {
      caret = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(p.range.start) + shift) + p.text.size();
      shift = 0;
      break;
    }
    shift += static_cast<std::ptrdiff_t>(p.text.size()) - static_cast<std::ptrdiff_t>(p.range.end - p.range.start);
  }
  caret_ = anchor_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(caret) + shift);
  text_ = std::move(fresh);
  lines_.reset(text_);
  layout_.reset();
  find_matches_.reset();
  current_match_.reset();
  ++revision_;
  render_dirty_ = true;
}

// Forward search starts at the selection's end, so repeating it moves past the match just
// selected; both directions wrap. With matches at 0 and 4 and the second selected, forward finds
// nothing further on and returns to 0.
std::optional<Range> Editor::find_next(std::string_view search, bool case_sensitive, bool backward) {
  std::vector<Range> matches = text_util::find_all(text_, search, case_sensitive);
  if (matches.empty()) {
    current_match_.reset();
    render_dirty_ = true;
    return std::nullopt;
  }
  const Range sel = selection_range();
  Range chosen;
  if (backward) {
    auto it = std::find_if(matches.rbegin(), matches.rend(), [&](const Range& m) { return m.start < sel.start; });
    chosen = it != matches.rend() ? *it : matches.back();
  } else {
    auto it = std::find_if(matches.begin(), matches.end(), [&](const Range& m) { return m.start >= sel.end; });
    chosen = it != matches.end() ? *it : matches.front();
  }
  set_find_matches(std::make_shared<const std::vector<Range>>(std::move(matches)), chosen);
  set_selection(chosen.start, chosen.end);
  ensure_cursor_visible();
  return chosen;
}

// Goes through replace_run or raw_replace, not replace_range, so replaying records no new history.
// The selection comes from the group, overriding where the edits left the caret.
bool Editor::replay(const std::optional<undo::UndoGroup>& group, bool forward) {
  if (!group) return false;
  if (const auto pieces = run_pieces(group->records, forward)) {
    replace_run(*pieces);  // a replace-all's group, in one pass
  } else {
    for (const undo::Replacement& r : forward ? undo::forward_ops(group->records) : undo::inverse_ops(group->records))
      raw_replace(r.start, r.end, r.text);
  }
  const Selection& sel = forward ? group->after : group->before;
  anchor_ = clamp_floor(sel.anchor);
  caret_ = clamp_floor(sel.caret);
  caret_affinity_ = false;
  preferred_x_.reset();
  ensure_cursor_visible();
  return true;
}

// Turns a group into ranges of a single text, which is possible only if each record starts at or
// after the end of the previous insertion. Successive backspaces run leftwards and give nullopt,
// so replay applies them one by one.
std::optional<std::vector<Editor::RunPiece>> Editor::run_pieces(const std::vector<undo::EditRecord>& records,
                                                                bool forward) {
  if (records.size() < 2) return std::nullopt;
  std::vector<RunPiece> pieces;
  pieces.reserve(records.size());
  std::ptrdiff_t delta = 0;   // what the earlier records added to the length
  std::size_t free_from = 0;  // where the next record may start
  for (const undo::EditRecord& r : records) {
    if (r.start < free_from) return std::nullopt;
    if (forward) {
      // Subtracting the growth so far gives the offset before the group: records at 0 and 6, each
      // growing by 2, give 0 and 4. Undo needs no such step, as later records did not move the
      // earlier ones.
      const auto start = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(r.start) - delta);
      pieces.push_back({{start, start + r.removed.size()}, r.inserted});
    } else {
      pieces.push_back({{r.start, r.start + r.inserted.size()}, r.removed});  // later ones lie after it
    }
    free_from = r.start + r.inserted.size();
    delta += static_cast<std::ptrdiff_t>(r.inserted.size()) - static_cast<std::ptrdiff_t>(r.removed.size());
  }
  return pieces;
}

bool Editor::undo() { return replay(undo_.pop_undo(), false); }

bool Editor::redo() { return replay(undo_.pop_redo(), true); }

namespace {

// Length of the longest range, 0 for an empty list.
template <typename T>
std::size_t longest(const std::vector<T>& list) {
  std::size_t n = 0;
  for (const T& r : list) n = std::max(n, r.end - r.start);
  return n;
}

}  // namespace

// The longest length is measured on the normalized list, the one that is kept.
void Editor::set_underlines(std::vector<Underline> underlines) {
  underlines_ = underline::normalized(std::move(underlines), text_.size());
  longest_underline_ = longest(underlines_);
  render_dirty_ = true;
}

void Editor::set_highlight(std::optional<Range> range) {
  if (range == highlight_) return;
  highlight_ = range;
  render_dirty_ = true;
}

// An empty list is stored as no list. A given longest_bound is taken as it is and spares a walk
// over all matches; otherwise the length is measured through find_matches(), so the new list must
// be stored first.
void Editor::set_find_matches(std::shared_ptr<const std::vector<Range>> matches, std::optional<Range> current,
                              std::optional<std::size_t> longest_bound) {
  if (matches && matches->empty()) matches.reset();
  find_matches_ = std::move(matches);
  longest_match_ = longest_bound ? *longest_bound : longest(find_matches());
  current_match_ = current;
  render_dirty_ = true;
}

// The static empty vector gives callers a valid reference when there is no list. A reference to a
// real list should not be kept across edits, which release it.
const std::vector<Range>& Editor::find_matches() const {
  static const std::vector<Range> none;
  return find_matches_ ? *find_matches_ : none;
}

void Editor::set_current_match(std::optional<Range> current) {
  if (current == current_match_) return;
  current_match_ = current;
  render_dirty_ = true;
}

void Editor::set_focused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  render_dirty_ = true;
}

}  // namespace elvarin::desktop::editor
