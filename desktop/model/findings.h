// The findings of the current text as the application keeps them: intake of an analysis
// result (five filters, stable sort, new keys, reselection), the shift through edits, the
// findings ignored once, the category filter and the selection rules.
//
// Each finding gets a key from a counter that is never reset, so a key never names a later
// finding; the windows see its low 32 bits as a signed number, where −1 means "nothing
// selected", so a key whose low 32 bits read −1 is never handed out.
//
// UI thread only; no window needed.
#ifndef ELVARIN_DESKTOP_MODEL_FINDINGS_H_
#define ELVARIN_DESKTOP_MODEL_FINDINGS_H_

#include "core/types.h"
#include "desktop/model/change_run.h"
#include "desktop/model/settings.h"
#include "desktop/model/shift_range.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::desktop {

// One finding and its key.
struct DiagEntry {
  core::Diagnostic diag;
  std::uint64_t key = 0;
};

// A finding ignored once: its rule and its range in the current text (memory only).
struct IgnoredOnce {
  std::string rule_id;
  ByteRange range;
  bool operator==(const IgnoredOnce&) const = default;
};

// What the editor draws for a finding: its range, its key, its category number as kind.
struct Underline {
  std::uint64_t start = 0;
  std::uint64_t end = 0;
  std::uint64_t key = 0;
  int kind = 0;
  bool operator==(const Underline&) const = default;
};

// The key as the windows receive it: its low 32 bits as a signed number.
int ui_key(std::uint64_t key);
// What the windows receive for the selection: ui_key, or −1 for none.
int ui_selection(std::optional<std::uint64_t> key);

class Findings {
 public:
  // `keys_drawn`: keys already used (the first key is keys_drawn + 1).
  explicit Findings(std::uint64_t keys_drawn = 0) : last_key_(keys_drawn) {}

  // Takes a result for `text`: keeps a finding whose span fits the text on character
  // boundaries, whose category is switched on, that is not ignored everywhere nor once, and
  // that is no spelling finding on a personal word (`personal_words` sorted); sorts them by
  // range (stable), keys them anew, and selects again the finding with the selected one's
  // rule and range when it came back.
  void intake(std::vector<core::Diagnostic> found, std::string_view text, const Settings& settings,
              std::span<const std::string> personal_words);

  // Moves or drops every finding and ignore-once entry through one edit. Whether the
  // selected finding was dropped (the selection is then cleared).
  bool shift(const TextChange& change);
  // The same through a run of changes left to right (a replace-all), in one pass.
  bool shift(const ChangeRun& run);

  // Empties the findings, the ignore-once entries and the selection; keys keep counting.
  void reset();

  const std::vector<DiagEntry>& entries() const { return entries_; }
  const std::vector<IgnoredOnce>& ignored_once() const { return ignored_once_; }
  const DiagEntry* find(std::uint64_t key) const;

  // Removes the findings that match; the selection is cleared when its finding went.
  void remove_if(const std::function<bool(const DiagEntry&)>& match);
  // Remembers the finding as ignored once and removes every finding of its rule and range.
  void ignore_once(const DiagEntry& entry);
  // Removes every finding of the item's rule with the item's exact text.
  void ignore_everywhere(const IgnoredItem& item);
  // Removes every spelling finding on exactly this word.
  void drop_word(std::string_view word);

  std::optional<std::uint64_t> selected() const { return selected_; }
  const DiagEntry* selected_entry() const { return selected_ ? find(*selected_) : nullptr; }
  // Selects a key (which must be present) or nothing.
  void select(std::optional<std::uint64_t> key) { selected_ = key; }

  std::optional<core::Category> category_filter() const { return filter_; }
  void set_category_filter(std::optional<core::Category> category) { filter_ = category; }
  // The findings of the category filter, in list order.
  std::vector<const DiagEntry*> filtered() const;

  // The first filtered finding starting at or after `position`, else the first one; none
  // when the filter shows nothing.
  std::optional<std::uint64_t> first_from(std::uint64_t position) const;
  // The finding `delta` steps from the selected one among the filtered ones (wrapping both
  // ways); without a selected one among them, the first at or after the caret for delta > 0
  // and the last for delta ≤ 0.
  std::optional<std::uint64_t> relative(int delta, std::uint64_t caret) const;
  // When the caret moved since the last call: the shortest finding under it (the first of
  // equal lengths), selected when it is not already. Its key when the selection changed.
  std::optional<std::uint64_t> follow_caret(std::uint64_t caret);
  // Makes the next follow_caret look again whatever the caret (after an intake or a reset).
  void forget_caret() { last_caret_ = UINT64_MAX; }
  // The caret was put here for a finding chosen otherwise: follow_caret leaves it be.
  void note_caret(std::uint64_t caret) { last_caret_ = caret; }

  std::vector<Underline> underlines() const;

 private:
  bool shift_by(const std::function<std::optional<ByteRange>(ByteRange)>& move);
  std::uint64_t next_key();

  std::vector<DiagEntry> entries_;  // sorted by (start, end)
  std::vector<IgnoredOnce> ignored_once_;
  std::optional<std::uint64_t> selected_;
  std::optional<core::Category> filter_;
  std::uint64_t last_key_ = 0;
  std::uint64_t last_caret_ = 0;
};

}  // namespace elvarin::desktop

#endif  // ELVARIN_DESKTOP_MODEL_FINDINGS_H_
