// The findings of the text and the user's actions on them; settings.json and the personal
// word list of the configuration folder.
#include "desktop/app/app_state.h"

#include "common/utf8.h"
#include "common/white_space.h"
#include "desktop/app/view_rows.h"
#include "desktop/app/window_helpers.h"
#include "desktop/model/views.h"

#include <fmt/format.h>

#include <cstdio>

namespace elvarin::desktop::app {

namespace {

// Status texts quote at most this many characters of the concerned text.
constexpr std::size_t kQuotedChars = 30;

std::string quoted_excerpt(std::string_view text) { return views::excerpt(text, kQuotedChars); }

// Decodes code point by code point, so a white space character of several bytes is found too. A
// byte that does not decode is stepped over alone, which keeps the loop moving on malformed text.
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
  // The stroke is a plain cast of the finding's kind, so the two enums must keep the same values
  // in the same order.
  std::vector<editor::Underline> out;
  for (const Underline& u : findings.underlines())
    out.push_back({static_cast<std::size_t>(u.start), static_cast<std::size_t>(u.end),
                   static_cast<editor::Stroke>(u.kind), u.key});
  return out;
}

// With neither notice the result is an empty string, which the caller at start uses to leave the
// status bar blank.
std::string joined_notices(const std::optional<std::string>& first, const std::optional<std::string>& second) {
  if (first && second) return *first + " " + *second;
  return first ? *first : second.value_or("");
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
  w.set_suggestion_index(suggestion_index);
  w.set_diag_is_spelling(d.is_spelling);
  w.set_diag_position(QString::fromStdString(d.position));
  w.set_has_current_diag(true);
}

}  // namespace

void AppState::load_user_files() {
  // Without a configuration folder the settings keep their defaults and settings_file_ stays
  // empty, which turns every later save_settings into a no-op.
  if (!config_folder_) return;
  settings_file_.emplace(*config_folder_);
  auto loaded = settings_file_->load();
  settings_ = std::move(loaded.settings);
  editor_.set_font_size(settings_.font_size);  // the "Affichage" page's choices, from the start
  editor_.set_wrap(settings_.wrap);
  personal_words_ = PersonalWords(*config_folder_ / PersonalWords::kFileName);
  personal_words_.load();
  // Kept beyond this first display because hand_over_personal_words shows it once more when the
  // engine arrives.
  settings_notice_ = std::move(loaded.notice);
  std::optional<std::string> words_notice;
  if (personal_words_.unreadable()) words_notice = unreadable_word_list_notice(*personal_words_.unreadable());
  status_message_ = joined_notices(settings_notice_, words_notice);
}

void AppState::hand_over_personal_words() {
  std::optional<std::string> words_notice;
  if (engine_) {
    // A failure of the hand-over is reported in preference to the engine's own read error; only
    // one of the two reaches the message.
    if (auto failed = personal_words_.hand_over(*engine_)) {
      words_notice = word_list_save_failure(*failed);
    } else if (const auto& unreadable = engine_->personal_dictionary_error()) {
      words_notice = unreadable_word_list_notice(unreadable->message());
    }
  }
  // What went wrong with the user's files outlasts "Dictionnaires chargés", shown a moment
  // after start.
  if (settings_notice_ || words_notice)
    status_message_ = joined_notices(std::exchange(settings_notice_, {}), words_notice);
}

// Success is silent. A failure replaces the current status message, so callers with a message of
// their own must mind the order.
void AppState::save_settings() {
  if (!settings_file_) return;
  if (auto saved = settings_file_->save(settings_); !saved) {
    std::fprintf(stderr, "Elvarin : impossible d'enregistrer les préférences : %s\n", saved.error().c_str());
    status_message_ = settings_save_failure(saved.error());
    update_status();
  }
}

void AppState::on_analysis(analysis::AnalysisResult result) {
  // The positions of a result only fit the text it was computed from, so one for an older revision
  // is dropped. The requested generation is left alone then, as a newer request may still be
  // running.
  if (result.generation != editor_.revision()) return;
  requested_generation_.reset();
  analyzed_generation_ = result.generation;
  last_analysis_ms_ =
      static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(result.elapsed).count());
  findings_.intake(std::move(result.diagnostics), editor_.text(), settings_, personal_words_.words());
  show_underlines();
  update_all();
}

void AppState::after_edit() {
  const std::vector<editor::TextChange> changes = editor_.take_changes();
  if (changes.empty()) return update_all();
  // Counted before the shift, which may drop findings that the edit touched; the comparison at the
  // end relies on this.
  const std::size_t kept = findings_.entries().size();
  // The editor moved its underlines and highlight by the same rule, so both stay in step.
  std::vector<TextChange> moves;
  moves.reserve(changes.size());
  for (const editor::TextChange& c : changes) moves.push_back({c.start, c.old_end, c.inserted});
  // A replace-all's changes follow each other: the findings go through them in one pass.
  if (const auto run = moves.size() > 1 ? ChangeRun::of(moves) : std::nullopt) {
    // When ChangeRun::of declines the list, or there is a single change, the findings are shifted
    // change by change in the order the editor reported them.
    findings_.shift(*run);
  } else {
    for (const TextChange& m : moves) findings_.shift(m);
  }
  debounce_.start();
  if (find_shown()) {
    // One edit (a keystroke): only the occurrences near it are looked for again.
    if (changes.size() == 1)
      search_.edited(editor_.text(), editor_.revision(), changes[0].start, changes[0].old_end,
                     changes[0].inserted.size());
    recount_find();
    update_find_status();
  }
  // Read after the shift and before the caret is followed, so a difference below comes from the
  // caret alone. With 40 findings, a keystroke that leaves 40 and the same selection refreshes
  // only the view; one that removes a finding leaves 39 and rebuilds the panel.
  const std::optional<std::uint64_t> selected = findings_.selected();
  follow_caret();
  // The panel shows no positions: with the same findings and selection it is unchanged, so
  // a keystroke among many findings does not rebuild it.
  if (findings_.entries().size() == kept && findings_.selected() == selected) return update_view();
  update_all();
}

void AppState::show_underlines() { editor_.set_underlines(editor_underlines(findings_)); }

bool AppState::follow_caret() {
  // During a drag the selected finding is left as it is. True is returned only when the selection
  // followed the caret, and the suggestion choice then restarts at the first one.
  if (editor_.dragging() || !findings_.follow_caret(editor_.caret())) return false;
  set_suggestion_index(0);
  return true;
}

void AppState::caret_moved() {
  if (follow_caret()) return update_all();
  update_status();
}

void AppState::ignore_one(std::uint64_t key) {
  const DiagEntry* entry = findings_.find(key);
  if (entry == nullptr) return;
  // Copied because entry points into the findings, which the next call changes; the text and
  // position are still needed afterwards.
  const DiagEntry ignored = *entry;
  findings_.ignore_once(ignored);
  show_underlines();
  // Set before move_on_from, which ends in update_all and so writes the message to the status bar.
  status_message_ = fmt::format("Ignoré : « {} »", quoted_excerpt(ignored.diag.text));
  move_on_from(ignored.diag.start);
}

void AppState::ignore_all(std::uint64_t key) {
  const DiagEntry* entry = findings_.find(key);
  if (entry == nullptr) return;
  const DiagEntry ignored = *entry;
  // An ignored item is the pair of rule and text, so the same text reported by another rule is a
  // different item.
  const IgnoredItem item{ignored.diag.rule_id, ignored.diag.text};
  findings_.ignore_everywhere(item);
  show_underlines();
  status_message_ = fmt::format("Ignoré partout : « {} »", quoted_excerpt(item.text));
  move_on_from(ignored.diag.start);
  // Saved last, so that a failure stays in the status bar.
  if (std::find(settings_.ignored.begin(), settings_.ignored.end(), item) == settings_.ignored.end()) {
    settings_.ignored.push_back(item);
    save_settings();
    refresh_settings_window();
  }
}

// Returns an error only when the word is refused. A word added but not saved counts as added, and
// the save failure goes to the status bar.
std::optional<std::string> AppState::add_word(std::string_view typed) {
  auto added = add_personal_word(typed);
  if (!added) return added.error();
  if (*added) status_message_ = **added;
  update_all();
  return std::nullopt;
}

std::optional<std::string> AppState::add_finding_word(std::uint64_t key) {
  const DiagEntry* entry = findings_.find(key);
  // A finding that has gone meanwhile is no error: nothing is added and nothing is reported.
  if (entry == nullptr) return std::nullopt;
  // A copy, since add_personal_word drops the findings of this word, this entry among them.
  const core::Diagnostic d = entry->diag;
  auto added = add_personal_word(d.text);
  if (!added) return added.error();
  status_message_ = fmt::format("« {} » ajouté au dictionnaire personnel", d.text);
  move_on_from(d.start);
  if (*added) {  // a failed save stays in the status bar
    status_message_ = **added;
    update_status();
  }
  return std::nullopt;
}

// There are three outcomes: an unexpected value means refused, a value holding a text means added
// but not saved, and an empty optional means added and saved.
std::expected<std::optional<std::string>, std::string> AppState::add_personal_word(std::string_view typed) {
  const std::string word(elvarin::trim_white_space(typed));
  // Outer spaces are trimmed first, so " chat " is accepted as "chat", while "pomme de terre" or
  // an empty entry is refused.
  if (word.empty() || holds_white_space(word))
    return std::unexpected("Un mot du dictionnaire personnel ne peut pas contenir d'espace.");
  const WordListChange change = personal_words_.add(word);
  if (change.refused) return std::unexpected(*change.refused);
  findings_.drop_word(word);
  show_underlines();
  refresh_settings_window();
  // The text is unchanged but its last analysis predates the word, so it no longer counts as
  // analysed. Outside real-time mode it stays so until an analysis is asked for.
  analyzed_generation_.reset();
  if (settings_.realtime) submit_analysis();
  if (change.save_error) return word_list_save_failure(*change.save_error);
  return std::nullopt;
}

bool AppState::apply_suggestion(std::uint64_t key, int index) {
  const DiagEntry* entry = findings_.find(key);
  if (entry == nullptr || index < 0 || static_cast<std::size_t>(index) >= entry->diag.suggestions.size()) return false;
  const core::Diagnostic d = entry->diag;
  const std::string& suggestion = d.suggestions[static_cast<std::size_t>(index)];
  // The expected text goes along with the range, so that a finding that no longer matches the
  // document is not corrected blindly.
  if (!editor_.apply_correction(d.start, d.end, d.text, suggestion)) {
    status_message_ = "Le texte a changé : relancez l'analyse avant de corriger.";
    update_status();
    return false;
  }
  status_message_ = fmt::format("Corrigé : « {} » → « {} »", quoted_excerpt(d.text), quoted_excerpt(suggestion));
  findings_.select(std::nullopt);
  // Must come before move_on_from: it shifts the remaining findings to the corrected text, where
  // the next position is measured.
  after_edit();
  // The search resumes just past the inserted text: a finding at 10 to 14 corrected with 6 bytes
  // continues from 16, not 14.
  move_on_from(d.start + suggestion.size());
  return true;
}

// Leaves the window's panel and status bar as they are; they follow at the caller's next update.
void AppState::reset_analysis_state() {
  findings_.reset();
  editor_.set_underlines({});
  editor_.set_highlight(std::nullopt);
  analyzed_generation_.reset();
  requested_generation_.reset();
  if (analyzer_) analyzer_->cancel();
}

void AppState::select_diag(std::uint64_t key, bool move_caret) {
  const DiagEntry* entry = findings_.find(key);
  if (entry == nullptr) return;
  findings_.select(key);
  // Reset before update_all, because update_panel reads the index back from the window.
  set_suggestion_index(0);
  if (move_caret) {
    editor_.set_selection(entry->diag.start, entry->diag.start);
    findings_.note_caret(editor_.caret());  // the finding chosen, not the one under the caret
    editor_.ensure_cursor_visible();
  }
  describe(*entry);
  update_all();
}

// When no finding is left from this position on, the selection is cleared and the caret stays
// where it is.
void AppState::move_on_from(std::uint64_t position) {
  if (const auto key = findings_.first_from(position)) return select_diag(*key, true);
  findings_.select(std::nullopt);
  update_all();
}

void AppState::select_relative(int delta) {
  if (const auto key = findings_.relative(delta, editor_.caret())) select_diag(*key, true);
}

void AppState::choose_category_filter(int entry) {
  // Entries 1 to 5 map to category values 0 to 4, so entry 3 gives value 2; any other entry
  // removes the filter. Only the panel is refreshed, the underlines in the text stay.
  findings_.set_category_filter(entry >= 1 && entry <= 5 ? std::optional(static_cast<core::Category>(entry - 1))
                                                         : std::nullopt);
  update_panel();
}

// Both copies are written, as update_panel prefers the window's one and would otherwise bring back
// the old choice.
void AppState::set_suggestion_index(int index) {
  suggestion_index_ = index;
  if (window_) window_->set_suggestion_index(index);
}

void AppState::update_panel() {
  panel_ = panel_contents(findings_);
  // The window's choice, written by its suggestion buttons, is the one that counts.
  const int chosen = window_ ? window_->suggestion_index() : suggestion_index_;
  // The new finding may offer fewer suggestions than the last, so the index is clamped to its
  // list, or to a count of 0 when no details are shown.
  suggestion_index_ = clamp_suggestion_index(chosen, panel_.detail ? panel_.detail->suggestions.size() : 0);
  diag_model_.replace(diag_rows(panel_.rows));
  if (window_) show_panel(*window_, panel_, diag_model_.rows(), suggestion_index_);
}

void AppState::update_view() {
  const DiagEntry* selected = findings_.selected_entry();
  editor_.set_highlight(selected ? std::optional<editor::Range>({selected->diag.start, selected->diag.end})
                                 : std::nullopt);
  update_status();
}

void AppState::update_all() {
  // First, because the highlight and the panel are both derived from the selection it may change.
  follow_caret();
  update_view();
  update_panel();
}

}  // namespace elvarin::desktop::app
