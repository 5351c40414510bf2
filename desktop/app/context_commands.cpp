// What lies under the pointer: the context menu's contents and entries, and the finding
// tooltip. Also the corrections panel's commands that act on the selected finding.
#include "desktop/app/corrections.h"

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

bool Corrections::on_context(double x, double y) {
  hide_tooltip();
  const auto [p, affinity] = app_.editor().hit(static_cast<float>(x), static_cast<float>(y));
  const editor::Range sel = app_.editor().selection_range();
  // A point inside the selection keeps it, so that Cut and Copy act on it.
  if (sel.start == sel.end || p < sel.start || p > sel.end) app_.editor().set_selection(p, p);
  ContextInfo info;
  info.finding_key = finding_at(app_.editor(), findings_, p);
  const DiagEntry* entry = info.finding_key ? findings_.find(*info.finding_key) : nullptr;
  if (entry) info.suggestions = entry->diag.suggestions;
  if (const auto word = editor::text_util::word_at(app_.editor().text(), p)) {
    info.word = app_.editor().text().substr(word->start, word->end - word->start);
    info.word_start = word->start;
    info.word_end = word->end;
    // The UI's own connection: never waits behind an analysis.
    if (const dictionary::Dictionary* dict = app_.lookups().ui_dictionary())
      info.synonyms = views::flat_words(dict->relations(*info.word, "syn"), kMenuSynonyms);
  }
  context_ = std::move(info);
  if (entry) {
    findings_.select(entry->key);
    app_.editor().set_highlight(editor::Range{entry->diag.start, entry->diag.end});
  }
  if (app_.window()) {
    std::vector<std::string> labels;
    for (const std::string& s : context_.suggestions) labels.push_back(views::suggestion_label(s));
    app_.window()->set_ctx_suggestions(to_qt(labels));
    app_.window()->set_ctx_synonyms(to_qt(context_.synonyms));
    app_.window()->set_ctx_has_diag(entry != nullptr);
    app_.window()->set_ctx_can_add(entry != nullptr && entry->diag.category == core::Category::Spelling);
    app_.window()->set_ctx_has_word(context_.word.has_value());
    app_.window()->set_ctx_word(QString::fromStdString(context_.word.value_or("")));
    const editor::Metrics& m = app_.editor().metrics();
    const float top = (app_.editor().caret_doc_pos(p, affinity).y + m.pad() - app_.editor().scroll_y()) / m.scale;
    app_.window()->set_ctx_line_top(top);
    app_.window()->set_ctx_line_bottom(top + m.line_height() / m.scale);
  }
  app_.update_all();
  return true;
}

void Corrections::ctx_apply_suggestion(int index) {
  if (app_.dialogs().dialog_shown() || !context_.finding_key) return;
  apply_suggestion(*context_.finding_key, index);
}

void Corrections::ctx_ignore() {
  if (app_.dialogs().dialog_shown() || !context_.finding_key) return;
  ignore_one(*context_.finding_key);
}

void Corrections::ctx_add() {
  if (app_.dialogs().dialog_shown() || !context_.finding_key) return;
  const DiagEntry* entry = findings_.find(*context_.finding_key);
  if (entry == nullptr) return;
  if (auto refused = add_word(entry->diag.text))
    app_.dialogs().show_dialog(DialogKind::Message, "Dictionnaire personnel", *refused, {"OK"});
  app_.update_all();
}

// Without a word the window opens on the tab, without a look-up.
void Corrections::ctx_lookup(int tab) {
  if (app_.dialogs().dialog_shown()) return;
  app_.lookups().open_dictionary(context_.word, tab);
}

void Corrections::ctx_replace_synonym(int index) {
  if (app_.dialogs().dialog_shown() || !context_.word || index < 0 ||
      static_cast<std::size_t>(index) >= context_.synonyms.size())
    return;
  const std::string replacement = views::match_case(*context_.word, context_.synonyms[static_cast<std::size_t>(index)]);
  if (app_.editor().apply_correction(context_.word_start, context_.word_end, *context_.word, replacement))
    app_.set_status_message(fmt::format("« {} » remplacé par « {} »", *context_.word, replacement));
  app_.after_edit();
}

void Corrections::editor_hover(double x, double y) {
  const auto fx = static_cast<float>(x);
  const auto fy = static_cast<float>(y);
  const std::size_t p = app_.editor().hit(fx, fy).first;
  // Past the end of a line every point gives the same offset: no text there.
  const bool over_text = app_.editor().hit(fx + static_cast<float>(kOverTextReach), fy).first != p ||
                         app_.editor().hit(std::max(fx - static_cast<float>(kOverTextReach), 0.0f), fy).first != p;
  const std::optional<std::uint64_t> key = over_text ? finding_at(app_.editor(), findings_, p) : std::nullopt;
  if (!key) return hide_tooltip();
  if (key == hovered_key_) return;  // the tooltip stays where it first showed
  hovered_key_ = key;
  const DiagEntry* entry = findings_.find(*key);
  if (app_.window() == nullptr) return;
  app_.window()->set_tooltip_text(QString::fromStdString(views::hover_text(entry->diag)));
  app_.window()->set_tooltip_x(x);
  app_.window()->set_tooltip_y(y + kTooltipDrop);
  app_.window()->set_tooltip_visible(true);
  describe(*entry);
  app_.window()->set_status_message(QString::fromStdString(app_.status_message()));
}

void Corrections::hide_tooltip() {
  hovered_key_.reset();
  if (app_.window()) app_.window()->set_tooltip_visible(false);
}

void Corrections::panel_select(int key) {
  for (const DiagEntry& e : findings_.entries())
    if (ui_key(e.key) == key) return select_diag(e.key, true);
}

void Corrections::panel_apply_correction() {
  const std::optional<std::uint64_t> key = findings_.selected();
  if (app_.dialogs().dialog_shown() || !key || findings_.find(*key) == nullptr) return;
  apply_suggestion(*key, std::max(app_.window() ? app_.window()->suggestion_index() : suggestion_index_, 0));
}

void Corrections::panel_ignore_one() {
  if (const std::optional<std::uint64_t> key = findings_.selected(); key && !app_.dialogs().dialog_shown())
    ignore_one(*key);
}

void Corrections::panel_ignore_all() {
  if (const std::optional<std::uint64_t> key = findings_.selected(); key && !app_.dialogs().dialog_shown())
    ignore_all(*key);
}

void Corrections::panel_add_word() {
  const std::optional<std::uint64_t> key = findings_.selected();
  if (app_.dialogs().dialog_shown() || !key) return;
  if (auto refused = add_finding_word(*key))
    app_.dialogs().show_dialog(DialogKind::Message, "Dictionnaire personnel", *refused, {"OK"});
}

}  // namespace elvarin::desktop::app
