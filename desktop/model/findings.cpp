/*
 * Keeps the list of findings in step with the text, the selection and the caret. An analysis
 * result replaces the whole list through `intake`; between two results, edits move the ranges of
 * both the findings and the ignore-once entries, so that the next intake can compare them with
 * fresh positions. The selection is held as a key and looked up again after each removal, which
 * clears it when its finding is gone. Navigation works on the filtered list, whereas following the
 * caret and drawing underlines use all the findings.
 */
#include "desktop/model/findings.h"

#include <algorithm>
#include <tuple>

namespace elvarin::desktop {

namespace {

bool on_boundary(std::string_view text, std::uint64_t pos) {
  // UTF-8 continuation bytes have 10 as their top bits. In "é" (C3 A9), position 1 falls on A9 and
  // is refused, while 0 and 2 are accepted. `pos` must not exceed the size.
  return pos == text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80;
}

bool fits(const core::Diagnostic& d, std::string_view text) {
  // The order matters: the first two tests bound both positions before on_boundary indexes the
  // text with them.
  return d.start <= d.end && d.end <= text.size() && on_boundary(text, d.start) && on_boundary(text, d.end);
}

bool switched_on(core::Category category, const Settings& s) {
  switch (category) {
    case core::Category::Spelling: return s.check_spelling;
    case core::Category::Grammar: return s.check_grammar;
    case core::Category::Typography: return s.check_typography;
    case core::Category::Style: return s.check_style;
    case core::Category::Regional: return s.show_regional;
  }
  return false;
}

bool same_place(const core::Diagnostic& d, const std::string& rule_id, ByteRange range) {
  return d.rule_id == rule_id && d.start == range.start && d.end == range.end;
}

ByteRange range_of(const core::Diagnostic& d) { return {d.start, d.end}; }

}  // namespace

int ui_key(std::uint64_t key) { return static_cast<int>(static_cast<std::uint32_t>(key)); }

int ui_selection(std::optional<std::uint64_t> key) { return key ? ui_key(*key) : -1; }

std::uint64_t Findings::next_key() {
  ++last_key_;
  // After key 0xFFFFFFFE the counter reaches 0xFFFFFFFF, which the windows would read as −1; it
  // steps on to 0x100000000, which they read as 0.
  if (ui_key(last_key_) == -1) ++last_key_;  // −1 means "nothing selected" in the windows
  return last_key_;
}

void Findings::intake(std::vector<core::Diagnostic> found, std::string_view text, const Settings& settings,
                      std::span<const std::string> personal_words) {
  std::optional<IgnoredOnce> remembered;
  // Copied before anything is cleared: the entry is about to be destroyed and its key will not
  // come back, so rule and range are what can recognise it.
  if (const DiagEntry* e = selected_entry()) remembered = IgnoredOnce{e->diag.rule_id, range_of(e->diag)};

  std::erase_if(found, [&](const core::Diagnostic& d) {
    if (!fits(d, text) || !switched_on(d.category, settings)) return true;
    for (const IgnoredItem& item : settings.ignored)
      if (item.rule_id == d.rule_id && item.text == d.text) return true;
    // These ranges are compared as they stand, so every edit made before the analysis must have
    // gone through `shift` already.
    for (const IgnoredOnce& once : ignored_once_)
      if (same_place(d, once.rule_id, once.range)) return true;
    return d.category == core::Category::Spelling &&
           std::binary_search(personal_words.begin(), personal_words.end(), d.text);
  });
  std::stable_sort(found.begin(), found.end(), [](const core::Diagnostic& a, const core::Diagnostic& b) {
    return std::tie(a.start, a.end) < std::tie(b.start, b.end);
  });

  entries_.clear();
  entries_.reserve(found.size());
  selected_.reset();
  for (core::Diagnostic& d : found) {
    const std::uint64_t key = next_key();
    // The `!selected_` test keeps the first match when several findings share the rule and range.
    if (remembered && !selected_ && same_place(d, remembered->rule_id, remembered->range)) selected_ = key;
    entries_.push_back({std::move(d), key});
  }
  // The caret may not have moved, but the findings under it have changed, so the next follow_caret
  // must not stop at its first test.
  forget_caret();
}

bool Findings::shift(const TextChange& change) {
  return shift_by([&](ByteRange range) { return shift_range(range, change); });
}

bool Findings::shift(const ChangeRun& run) {
  return shift_by([&](ByteRange range) { return run.shift(range); });
}

bool Findings::shift_by(const std::function<std::optional<ByteRange>(ByteRange)>& move) {
  std::erase_if(entries_, [&](DiagEntry& e) {
    // `move` decides from the range alone, so findings and ignore-once entries with equal ranges
    // are moved or dropped alike.
    const auto moved = move(range_of(e.diag));
    if (!moved) return true;
    e.diag.start = moved->start;
    e.diag.end = moved->end;
    return false;
  });
  std::erase_if(ignored_once_, [&](IgnoredOnce& once) {
    const auto moved = move(once.range);
    if (!moved) return true;
    once.range = *moved;
    return false;
  });
  // The selection is checked after the list has been thinned; a key that finds no entry means its
  // finding was dropped.
  if (selected_ && find(*selected_) == nullptr) {
    selected_.reset();
    return true;
  }
  return false;
}

void Findings::reset() {
  entries_.clear();
  ignored_once_.clear();
  selected_.reset();
  forget_caret();
}

const DiagEntry* Findings::find(std::uint64_t key) const {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [key](const DiagEntry& e) { return e.key == key; });
  return it == entries_.end() ? nullptr : &*it;
}

void Findings::remove_if(const std::function<bool(const DiagEntry&)>& match) {
  std::erase_if(entries_, match);
  if (selected_ && find(*selected_) == nullptr) selected_.reset();
}

void Findings::ignore_once(const DiagEntry& entry) {
  // A copy is taken because `entry` may refer to an element of the very list that remove_if is
  // about to compact.
  const IgnoredOnce once{entry.diag.rule_id, range_of(entry.diag)};
  ignored_once_.push_back(once);
  remove_if([&](const DiagEntry& e) { return same_place(e.diag, once.rule_id, once.range); });
}

void Findings::ignore_everywhere(const IgnoredItem& item) {
  remove_if([&](const DiagEntry& e) { return e.diag.rule_id == item.rule_id && e.diag.text == item.text; });
}

void Findings::drop_word(std::string_view word) {
  remove_if([&](const DiagEntry& e) { return e.diag.category == core::Category::Spelling && e.diag.text == word; });
}

std::vector<const DiagEntry*> Findings::filtered() const {
  std::vector<const DiagEntry*> out;
  out.reserve(entries_.size());
  // The pointers lead into `entries_` and hold only until that list is next changed.
  for (const DiagEntry& e : entries_)
    if (!filter_ || e.diag.category == *filter_) out.push_back(&e);
  return out;
}

std::optional<std::uint64_t> Findings::first_from(std::uint64_t position) const {
  const auto shown = filtered();
  if (shown.empty()) return std::nullopt;
  for (const DiagEntry* e : shown)
    if (e->diag.start >= position) return e->key;
  // Nothing starts at or after the position, so the search wraps to the top of the list.
  return shown.front()->key;
}

std::optional<std::uint64_t> Findings::relative(int delta, std::uint64_t caret) const {
  const auto shown = filtered();
  if (shown.empty()) return std::nullopt;
  const auto count = static_cast<long long>(shown.size());
  for (long long i = 0; i < count; ++i) {
    if (selected_ && shown[static_cast<std::size_t>(i)]->key == *selected_) {
      // C++ remainders keep the sign of the dividend, hence the added count. With 3 findings,
      // going back one from index 0 gives −1, then 2, the last one.
      const long long next = ((i + delta) % count + count) % count;
      return shown[static_cast<std::size_t>(next)]->key;
    }
  }
  if (delta <= 0) return shown.back()->key;
  return first_from(caret);
}

std::optional<std::uint64_t> Findings::follow_caret(std::uint64_t caret) {
  // An unmoved caret changes nothing, so a selection made by other means is not overridden by
  // repeated calls.
  if (caret == last_caret_) return std::nullopt;
  last_caret_ = caret;
  const DiagEntry* best = nullptr;
  for (const DiagEntry& e : entries_) {
    const std::uint64_t end = std::max(e.diag.start, e.diag.end);
    // The end is exclusive: a finding from 3 to 7 is hit by carets 3 to 6. An empty one at 5
    // counts as one byte wide, or no caret could ever reach it.
    if (e.diag.start > caret || caret >= std::max(e.diag.start + 1, end)) continue;
    // Strictly shorter, so the earlier finding wins among equals, and a short finding nested in a
    // long one can be reached.
    if (best == nullptr || end - e.diag.start < std::max(best->diag.start, best->diag.end) - best->diag.start)
      best = &e;
  }
  // With no finding under the caret the old selection stays; the caller hears only of a change.
  if (best == nullptr || best->key == selected_) return std::nullopt;
  selected_ = best->key;
  return best->key;
}

std::vector<Underline> Findings::underlines() const {
  std::vector<Underline> out;
  out.reserve(entries_.size());
  for (const DiagEntry& e : entries_)
    out.push_back({e.diag.start, std::max(e.diag.start, e.diag.end), e.key, static_cast<int>(e.diag.category)});
  return out;
}

}  // namespace elvarin::desktop
