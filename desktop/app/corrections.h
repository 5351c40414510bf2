// The findings of the text and what the user does with them: an analysis's findings taken
// in (and moved by every edit), the editor's underlines and highlight, the corrections panel,
// the finding followed by the caret, the context menu and the finding tooltip, a suggestion
// applied, a finding ignored once or everywhere, a word added to the personal list; and the
// status bar's description of the finding selected. UI thread only.
#ifndef ELVARIN_DESKTOP_APP_CORRECTIONS_H_
#define ELVARIN_DESKTOP_APP_CORRECTIONS_H_

#include "core/types.h"
#include "desktop/app/context_info.h"
#include "desktop/editor/editor.h"
#include "desktop/model/findings.h"
#include "desktop/model/panel.h"
#include "desktop/ui/row_model.h"
#include "desktop/ui/rows.h"

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::desktop::app {

class AppState;

class Corrections {
 public:
  explicit Corrections(AppState& app) : app_(app) {}

  const Findings& findings() const { return findings_; }
  // An analysis's findings in place of the former ones, through the filters (ignored, personal
  // words, options), then underlined.
  void intake(std::vector<core::Diagnostic> diagnostics);
  // The edits' changes move the findings and the entries ignored once.
  void shift(const std::vector<editor::TextChange>& changes);
  // The panel's contents and its list of rows, rebuilt by update_panel, which also writes
  // them into the window's panel properties.
  const PanelContents& panel() const { return panel_; }
  ui::RowListModel<ui::DiagRow>& diag_model() { return diag_model_; }
  int suggestion_index() const { return suggestion_index_; }
  // The suggestion chosen in the details, in the window too.
  void set_suggestion_index(int index);
  // The finding's rule and range, or its rule and text, ignored from now on; the next
  // finding of the filter is then selected.
  void ignore_one(std::uint64_t key);
  void ignore_all(std::uint64_t key);
  // Adds a word (trimmed) to the personal word list; the French error when refused (for a
  // dialog). A failed write of the list is shown in the status bar.
  std::optional<std::string> add_word(std::string_view word);
  // The panel's command: adds the finding's text, says so and moves on to the next finding.
  std::optional<std::string> add_finding_word(std::uint64_t key);
  // Replaces the finding's text by suggestion `index`, only if the text there is still the
  // finding's; whether it did.
  bool apply_suggestion(std::uint64_t key, int index);
  // A new or opened document: no findings, nothing ignored once, nothing analysed.
  void reset_analysis_state();
  void select_diag(std::uint64_t key, bool move_caret);
  // Selects the first finding of the filter at or after `position`, else the first one.
  void move_on_from(std::uint64_t position);
  // The previous (−1) or next (+1) finding of the filter, wrapping.
  void select_relative(int delta);
  // The panel's filter entry: 0 all categories, 1 to 5 one category.
  void choose_category_filter(int entry);
  void update_panel();
  // The selected finding highlighted in the editor, then the status bar.
  void update_view();
  // Selects the shortest finding under the caret when the caret moved since the last look
  // and no drag is under way; whether the selection changed.
  bool follow_caret();
  // After a caret move or a selection by the pointer: the finding under the caret selected,
  // then the window refreshed (the panel too when the selection changed).
  void caret_moved();
  // The editor's underlines made anew from the findings (after an intake or a removal; the
  // edits move both lists by the same rule).
  void show_underlines();

  // The status bar describes the finding (views::hover_line) while it is selected or under
  // the pointer; forget_stale_description clears that text once it is neither.
  void describe(const DiagEntry& entry);
  void forget_stale_description();

  // --- Context menu and finding tooltip (context_commands.cpp) ---
  // Fills the context menu's ctx_ properties for the point (the finding, its suggestions,
  // the word and its synonyms) and hides the finding tooltip.
  bool on_context(double x, double y);
  const ContextInfo& context() const { return context_; }
  void ctx_apply_suggestion(int index);
  void ctx_ignore();
  void ctx_add();
  void ctx_replace_synonym(int index);
  // The Dictionary window on the word under the point, at the tab chosen (0 definitions,
  // 1 synonyms, 2 antonyms, 3 conjugation).
  void ctx_lookup(int tab);
  // The tooltip of the finding under the pointer, or none.
  void editor_hover(double x, double y);
  void hide_tooltip();
  std::optional<std::uint64_t> hovered_key() const { return hovered_key_; }

  // --- Corrections panel's commands (context_commands.cpp) ---
  // The row's key as the window knows it (its low 32 bits): the finding selected, the caret
  // on it.
  void panel_select(int key);
  void panel_apply_correction();
  void panel_ignore_one();
  void panel_ignore_all();
  void panel_add_word();

 private:
  // The word added and its findings dropped; the status text of a failed write, or the
  // refusal.
  std::expected<std::optional<std::string>, std::string> add_personal_word(std::string_view typed);

  AppState& app_;
  Findings findings_;
  PanelContents panel_;
  ui::RowListModel<ui::DiagRow> diag_model_;
  int suggestion_index_ = 0;
  ContextInfo context_;
  std::optional<std::uint64_t> hovered_key_;
  struct Described {
    std::uint64_t key = 0;
    std::string line;
  };
  std::optional<Described> described_;  // the finding the status message describes, if it still does
};

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_CORRECTIONS_H_
