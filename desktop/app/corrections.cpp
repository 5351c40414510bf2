// The findings of the text and the user's actions on them: the intake, the moves, the
// underlines, the panel, the caret's finding, ignoring, adding a word, correcting.
#include "desktop/app/corrections.h"

#include "desktop/app/app_state.h"

#include "common/utf8.h"
#include "common/white_space.h"
#include "desktop/app/view_rows.h"
#include "desktop/app/window_helpers.h"
#include "desktop/model/views.h"

#include <fmt/format.h>

#include <algorithm>

namespace elvarin::desktop::app {

namespace {

// Status texts quote at most this many characters of the concerned text.
constexpr std::size_t kQuotedChars = 30;

std::string quoted_excerpt(std::string_view text) { return views::excerpt(text, kQuotedChars); }

// Decodes one code point at a time, so that white space beyond ASCII is found too. A byte that
// does not decode is stepped over alone and the rest is still examined.
bool holds_white_space(std::string_view word) {
  for (std::size_t i = 0; i < word.size();) {
    const auto d = utf8::decode(word, i);
    if (d && is_white_space(d->cp)) return true;
    i += d ? d->len : 1;
  }
  return false;
}

// What the editor draws for each finding: its range and key, its category's stroke.
std::vector<editor::Underline> editor_underlines(const Findings& findings) {
  std::vector<editor::Underline> out;
  // The stroke is the finding's kind converted by number, so the two enumerations must keep
  // matching values. The key travels with the range, which ties an underline to its finding.
  for (const Underline& u : findings.underlines())
    out.push_back({static_cast<std::size_t>(u.start), static_cast<std::size_t>(u.end),
                   static_cast<editor::Stroke>(u.kind), u.key});
  return out;
}

// The panel's properties of the window. The details are written before they are shown; a
// hidden details area keeps its last texts.
void show_panel(AppWindow& w, const PanelContents& panel, const QList<ui::DiagRow>& rows, int suggestion_index) {
  w.set_filter_entries(to_qt({panel.filter_entries.begin(), panel.filter_entries.end()}));
  w.diagnostics_model().replace(rows);
  w.set_selected_diag(panel.selected_diag);
  if (!panel.detail) {
    w.set_has_current_diag(false);
    return;
  }
  const PanelDetail& d = *panel.detail;
  w.set_diag_excerpt(QString::fromStdString(d.excerpt));
  w.set_diag_category(d.category);
  w.set_diag_badge(QString::fromStdString(d.badge));
  w.set_diag_category_name(QString::fromStdString(d.category_name));
  w.set_diag_severity_name(QString::fromStdString(d.severity_name));
  w.set_diag_usage(QString::fromStdString(d.usage));
  w.set_diag_message(QString::fromStdString(d.message));
  w.set_diag_explanation(QString::fromStdString(d.explanation));
  w.set_diag_suggestions(to_qt(d.suggestions));
  // Already clamped by update_panel to the suggestions written just above.
  w.set_suggestion_index(suggestion_index);
  w.set_diag_is_spelling(d.is_spelling);
  w.set_diag_position(QString::fromStdString(d.position));
  w.set_has_current_diag(true);
}

}  // namespace

// The findings are filtered against the editor's present text and the current settings and
// personal words. Just the underlines are redrawn here; the panel and the highlight wait for
// update_panel and update_view.
void Corrections::intake(std::vector<core::Diagnostic> diagnostics) {
  const Preferences& preferences = app_.preferences();
  findings_.intake(std::move(diagnostics), app_.editor().text(), preferences.settings(),
                   preferences.personal_words().words());
  show_underlines();
}

void Corrections::shift(const std::vector<editor::TextChange>& changes) {
  std::vector<TextChange> moves;
  moves.reserve(changes.size());
  for (const editor::TextChange& c : changes) moves.push_back({c.start, c.old_end, c.inserted});
  // A replace-all's changes follow each other: the findings go through them in one pass.
  if (const auto run = moves.size() > 1 ? ChangeRun::of(moves) : std::nullopt) {
    findings_.shift(*run);
  } else {
    // A single change, or several from which ChangeRun::of makes no run, are applied one by one in
    // the order received.
    for (const TextChange& m : moves) findings_.shift(m);
  }
}

// The line is read back from the application after being set, so that forget_stale_description
// compares it with what the status bar really holds.
void Corrections::describe(const DiagEntry& entry) {
  app_.set_status_message(views::hover_line(entry.diag));
  described_ = Described{entry.key, app_.status_message()};
}

void Corrections::forget_stale_description() {
  // Clears the text only if it is still the description written by describe; a message that has
  // replaced it since is left alone.
  if (described_ && app_.status_message() == described_->line && findings_.selected() != described_->key &&
      hovered_key_ != described_->key)
    app_.set_status_message(std::string());
  // Reached both after the clearing above and when another message took the place of the
  // description: in either case there is nothing left to watch.
  if (described_ && app_.status_message() != described_->line) described_.reset();
}

void Corrections::show_underlines() { app_.editor().set_underlines(editor_underlines(findings_)); }

bool Corrections::follow_caret() {
  // The drag is tested first, so the findings are not asked about the caret while it lasts, and
  // the move is still there to be noticed afterwards.
  if (app_.editor().dragging() || !findings_.follow_caret(app_.editor().caret())) return false;
  set_suggestion_index(0);
  return true;
}

void Corrections::caret_moved() {
  if (follow_caret()) return app_.update_all();
  app_.update_status();
}

void Corrections::ignore_one(std::uint64_t key) {
  const DiagEntry* entry = findings_.find(key);
  if (entry == nullptr) return;
  // A copy, because ignoring can remove the entry that the pointer designates, while its text and
  // start are still needed below.
  const DiagEntry ignored = *entry;
  findings_.ignore_once(ignored);
  show_underlines();
  app_.set_status_message(fmt::format("Ignoré : « {} »", quoted_excerpt(ignored.diag.text)));
  move_on_from(ignored.diag.start);
}

void Corrections::ignore_all(std::uint64_t key) {
  const DiagEntry* entry = findings_.find(key);
  if (entry == nullptr) return;
  const DiagEntry ignored = *entry;
  const IgnoredItem item{ignored.diag.rule_id, ignored.diag.text};
  findings_.ignore_everywhere(item);
  show_underlines();
  app_.set_status_message(fmt::format("Ignoré partout : « {} »", quoted_excerpt(item.text)));
  move_on_from(ignored.diag.start);
  // Saved last, so that a failure stays in the status bar.
  Preferences& preferences = app_.preferences();
  std::vector<IgnoredItem>& everywhere = preferences.settings().ignored;
  // The same rule and text are stored once: a pair already in the settings causes neither a save
  // nor a refresh of the settings window.
  if (std::find(everywhere.begin(), everywhere.end(), item) == everywhere.end()) {
    everywhere.push_back(item);
    preferences.save_settings();
    preferences.refresh_settings_window();
  }
}

// An empty result means that the word was not refused, even if the list could not be written; that
// failure goes to the status bar.
std::optional<std::string> Corrections::add_word(std::string_view typed) {
  auto added = add_personal_word(typed);
  if (!added) return added.error();
  if (*added) app_.set_status_message(**added);
  app_.update_all();
  return std::nullopt;
}

std::optional<std::string> Corrections::add_finding_word(std::uint64_t key) {
  const DiagEntry* entry = findings_.find(key);
  if (entry == nullptr) return std::nullopt;
  // Copied first: add_personal_word drops the findings of this word, this entry among them.
  const core::Diagnostic d = entry->diag;
  auto added = add_personal_word(d.text);
  if (!added) return added.error();
  app_.set_status_message(fmt::format("« {} » ajouté au dictionnaire personnel", d.text));
  move_on_from(d.start);
  // Set again after move_on_from, since selecting the next finding writes that finding's
  // description into the status bar.
  if (*added) {  // a failed save stays in the status bar
    app_.set_status_message(**added);
    app_.update_status();
  }
  return std::nullopt;
}

// Three outcomes: an error when the word is refused, a text when it was added but not written, an
// empty optional when all went well. " pomme " is added as "pomme"; "pomme de terre" is refused
// for its inner spaces.
std::expected<std::optional<std::string>, std::string> Corrections::add_personal_word(std::string_view typed) {
  const std::string word(elvarin::trim_white_space(typed));
  if (word.empty() || holds_white_space(word))
    return std::unexpected("Un mot du dictionnaire personnel ne peut pas contenir d'espace.");
  const WordListChange change = app_.preferences().personal_words().add(word);
  // A refusal leaves here before the findings, the underlines or the analysis are touched.
  if (change.refused) return std::unexpected(*change.refused);
  findings_.drop_word(word);
  show_underlines();
  app_.preferences().refresh_settings_window();
  // The last analysis did not know this word, so it is forgotten; a new one is requested at once
  // only in real-time mode.
  app_.checking().forget_analysed();
  if (app_.preferences().settings().realtime) app_.checking().submit_analysis();
  if (change.save_error) return word_list_save_failure(*change.save_error);
  return std::nullopt;
}

bool Corrections::apply_suggestion(std::uint64_t key, int index) {
  const DiagEntry* entry = findings_.find(key);
  // The negative index is ruled out before the conversion to an unsigned type. With three
  // suggestions, 0 to 2 are accepted.
  if (entry == nullptr || index < 0 || static_cast<std::size_t>(index) >= entry->diag.suggestions.size()) return false;
  // A copy, since the edit and what follows it can move or replace the findings while the text and
  // suggestion are still in use.
  const core::Diagnostic d = entry->diag;
  const std::string& suggestion = d.suggestions[static_cast<std::size_t>(index)];
  if (!app_.editor().apply_correction(d.start, d.end, d.text, suggestion)) {
    app_.set_status_message("Le texte a changé : relancez l'analyse avant de corriger.");
    app_.update_status();
    return false;
  }
  app_.set_status_message(fmt::format("Corrigé : « {} » → « {} »", quoted_excerpt(d.text), quoted_excerpt(suggestion)));
  // Deselected before after_edit, so that the refresh does not start from the finding just
  // corrected.
  findings_.select(std::nullopt);
  app_.after_edit();
  // The search resumes after the inserted text, counted in bytes: a finding starting at 10 and
  // replaced by 7 bytes continues from 17.
  move_on_from(d.start + suggestion.size());
  return true;
}

// The ignored items kept in the settings are not touched. Nothing is refreshed here beyond the
// editor's underlines and highlight.
void Corrections::reset_analysis_state() {
  findings_.reset();
  app_.editor().set_underlines({});
  app_.editor().set_highlight(std::nullopt);
  app_.checking().forget_analysed();
  app_.checking().forget_requested();
  app_.checking().cancel();
}

void Corrections::select_diag(std::uint64_t key, bool move_caret) {
  const DiagEntry* entry = findings_.find(key);
  if (entry == nullptr) return;
  findings_.select(key);
  // Needed before the refresh: update_panel takes the window's index as the current one, and the
  // former finding's choice would carry over.
  set_suggestion_index(0);
  if (move_caret) {
    app_.editor().set_selection(entry->diag.start, entry->diag.start);
    findings_.note_caret(app_.editor().caret());  // the finding chosen, not the one under the caret
    app_.editor().ensure_cursor_visible();
  }
  describe(*entry);
  app_.update_all();
}

void Corrections::move_on_from(std::uint64_t position) {
  // select_diag refreshes everything itself; the path below, taken when there is no finding to
  // select, has to do it on its own.
  if (const auto key = findings_.first_from(position)) return select_diag(*key, true);
  findings_.select(std::nullopt);
  app_.update_all();
}

void Corrections::select_relative(int delta) {
  if (const auto key = findings_.relative(delta, app_.editor().caret())) select_diag(*key, true);
}

void Corrections::choose_category_filter(int entry) {
  // Entry 3 gives the category numbered 2; 0 and numbers outside 1 to 5 remove the filter. This
  // relies on the categories being numbered from 0 in the order of the panel's entries.
  findings_.set_category_filter(entry >= 1 && entry <= 5 ? std::optional(static_cast<core::Category>(entry - 1))
                                                         : std::nullopt);
  update_panel();
}

void Corrections::set_suggestion_index(int index) {
  suggestion_index_ = index;
  if (app_.window()) app_.window()->set_suggestion_index(index);
}

void Corrections::update_panel() {
  panel_ = panel_contents(findings_);
  // The window's choice, written by its suggestion buttons, is the one that counts.
  const int chosen = app_.window() ? app_.window()->suggestion_index() : suggestion_index_;
  // The new details may offer fewer suggestions than the former ones, hence the clamp; without
  // details the count is 0.
  suggestion_index_ = clamp_suggestion_index(chosen, panel_.detail ? panel_.detail->suggestions.size() : 0);
  // The list and the index are kept up to date even without a window, which then merely receives
  // nothing.
  diag_model_.replace(diag_rows(panel_.rows));
  if (app_.window()) show_panel(*app_.window(), panel_, diag_model_.rows(), suggestion_index_);
}

void Corrections::update_view() {
  const DiagEntry* selected = findings_.selected_entry();
  // Without a selected finding the highlight is removed.
  app_.editor().set_highlight(selected ? std::optional<editor::Range>({selected->diag.start, selected->diag.end})
                                       : std::nullopt);
  app_.update_status();
}

}  // namespace elvarin::desktop::app
