// What lies under the pointer: the context menu's contents and entries, and the finding
// tooltip. Also the corrections panel's commands that act on the selected finding.
#include "desktop/app/app_state.h"
#include "desktop/app/window_helpers.h"
#include "desktop/model/views.h"

#include <fmt/format.h>

#include <algorithm>

namespace elvarin::desktop::app {

namespace {

// Synonyms the context menu offers at most.
constexpr std::size_t kMenuSynonyms = 15;
// The tooltip hangs this far below the pointer.
constexpr double kTooltipDrop = 14;
// The pointer is over text when the offsets this far on either side differ from its own.
constexpr double kOverTextReach = 3;

// The shortest underline holding the offset (an empty one holds its own place), the first of
// equally short ones; only while its finding is still listed.
std::optional<std::uint64_t> finding_at(const editor::Editor& editor, const Findings& findings, std::size_t p) {
  const editor::Underline* best = nullptr;
  for (const editor::Underline& u : editor.underlines()) {
    if (u.start > p) break;
    if (p >= std::max(u.end, u.start + 1)) continue;
    if (best == nullptr || u.end - u.start < best->end - best->start) best = &u;
  }
  if (best == nullptr || findings.find(best->key) == nullptr) return std::nullopt;
  return best->key;
}

}  // namespace

bool AppState::on_context(double x, double y) {
  hide_tooltip();
  const auto [p, affinity] = editor_.hit(static_cast<float>(x), static_cast<float>(y));
  const editor::Range sel = editor_.selection_range();
  // A point inside the selection keeps it, so that Cut and Copy act on it.
  if (sel.start == sel.end || p < sel.start || p > sel.end) editor_.set_selection(p, p);
  ContextInfo info;
  info.finding_key = finding_at(editor_, findings_, p);
  const DiagEntry* entry = info.finding_key ? findings_.find(*info.finding_key) : nullptr;
  if (entry) info.suggestions = entry->diag.suggestions;
  if (const auto word = editor::text_util::word_at(editor_.text(), p)) {
    info.word = editor_.text().substr(word->start, word->end - word->start);
    info.word_start = word->start;
    info.word_end = word->end;
    // The UI's own connection: never waits behind an analysis.
    if (const dictionary::Dictionary* dict = ui_dictionary())
      info.synonyms = views::flat_words(dict->relations(*info.word, "syn"), kMenuSynonyms);
  }
  context_ = std::move(info);
  if (entry) {
    findings_.select(entry->key);
    editor_.set_highlight(editor::Range{entry->diag.start, entry->diag.end});
  }
  if (window_) {
    std::vector<std::string> labels;
    for (const std::string& s : context_.suggestions) labels.push_back(views::suggestion_label(s));
    window_->set_ctx_suggestions(to_qt(labels));
    window_->set_ctx_synonyms(to_qt(context_.synonyms));
    window_->set_ctx_has_diag(entry != nullptr);
    window_->set_ctx_can_add(entry != nullptr && entry->diag.category == core::Category::Spelling);
    window_->set_ctx_has_word(context_.word.has_value());
    window_->set_ctx_word(QString::fromStdString(context_.word.value_or("")));
    const editor::Metrics& m = editor_.metrics();
    const float top = (editor_.caret_doc_pos(p, affinity).y + m.pad() - editor_.scroll_y()) / m.scale;
    window_->set_ctx_line_top(top);
    window_->set_ctx_line_bottom(top + m.line_height() / m.scale);
  }
  update_all();
  return true;
}

void AppState::ctx_apply_suggestion(int index) {
  if (dialog_shown() || !context_.finding_key) return;
  apply_suggestion(*context_.finding_key, index);
}

void AppState::ctx_ignore() {
  if (dialog_shown() || !context_.finding_key) return;
  ignore_one(*context_.finding_key);
}

void AppState::ctx_add() {
  if (dialog_shown() || !context_.finding_key) return;
  const DiagEntry* entry = findings_.find(*context_.finding_key);
  if (entry == nullptr) return;
  if (auto refused = add_word(entry->diag.text))
    show_dialog(DialogKind::Message, "Dictionnaire personnel", *refused, {"OK"});
  update_all();
}

// Without a word the window opens on the tab, without a look-up.
void AppState::ctx_lookup(int tab) {
  if (dialog_shown()) return;
  open_dictionary(context_.word, tab);
}

void AppState::ctx_replace_synonym(int index) {
  if (dialog_shown() || !context_.word || index < 0 || static_cast<std::size_t>(index) >= context_.synonyms.size())
    return;
  const std::string replacement = views::match_case(*context_.word, context_.synonyms[static_cast<std::size_t>(index)]);
  if (editor_.apply_correction(context_.word_start, context_.word_end, *context_.word, replacement))
    status_message_ = fmt::format("« {} » remplacé par « {} »", *context_.word, replacement);
  after_edit();
}

void AppState::editor_hover(double x, double y) {
  const auto fx = static_cast<float>(x);
  const auto fy = static_cast<float>(y);
  const std::size_t p = editor_.hit(fx, fy).first;
  // Past the end of a line every point gives the same offset: no text there.
  const bool over_text = editor_.hit(fx + static_cast<float>(kOverTextReach), fy).first != p ||
                         editor_.hit(std::max(fx - static_cast<float>(kOverTextReach), 0.0f), fy).first != p;
  const std::optional<std::uint64_t> key = over_text ? finding_at(editor_, findings_, p) : std::nullopt;
  if (!key) return hide_tooltip();
  if (key == hovered_key_) return;  // the tooltip stays where it first showed
  hovered_key_ = key;
  const DiagEntry* entry = findings_.find(*key);
  if (window_ == nullptr) return;
  window_->set_tooltip_text(QString::fromStdString(views::hover_text(entry->diag)));
  window_->set_tooltip_x(x);
  window_->set_tooltip_y(y + kTooltipDrop);
  window_->set_tooltip_visible(true);
  describe(*entry);
  window_->set_status_message(QString::fromStdString(status_message_));
}

void AppState::hide_tooltip() {
  hovered_key_.reset();
  if (window_) window_->set_tooltip_visible(false);
}

void AppState::panel_select(int key) {
  for (const DiagEntry& e : findings_.entries())
    if (ui_key(e.key) == key) return select_diag(e.key, true);
}

void AppState::panel_apply_correction() {
  const std::optional<std::uint64_t> key = findings_.selected();
  if (dialog_shown() || !key || findings_.find(*key) == nullptr) return;
  apply_suggestion(*key, std::max(window_ ? window_->suggestion_index() : suggestion_index_, 0));
}

void AppState::panel_ignore_one() {
  if (const std::optional<std::uint64_t> key = findings_.selected(); key && !dialog_shown()) ignore_one(*key);
}

void AppState::panel_ignore_all() {
  if (const std::optional<std::uint64_t> key = findings_.selected(); key && !dialog_shown()) ignore_all(*key);
}

void AppState::panel_add_word() {
  const std::optional<std::uint64_t> key = findings_.selected();
  if (dialog_shown() || !key) return;
  if (auto refused = add_finding_word(*key))
    show_dialog(DialogKind::Message, "Dictionnaire personnel", *refused, {"OK"});
}

}  // namespace elvarin::desktop::app
