// The Settings window's application side: opening and filling it, and its actions on the
// preferences, the personal words, the ignored findings and the rule options. Every change
// is saved at once; closing saves nothing.
#include "desktop/app/preferences.h"

#include "desktop/app/app_state.h"

#include "desktop/model/rule_rows.h"
#include "desktop/model/settings_form.h"

#include <algorithm>

namespace elvarin::desktop::app {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

QList<ui::RuleRow> rule_rows(const std::vector<RuleLine>& lines) {
  QList<ui::RuleRow> rows;
  rows.reserve(static_cast<qsizetype>(lines.size()));
  for (const RuleLine& line : lines)
    rows.append({q(line.id), q(line.label), q(line.detail), line.checked, line.heading});
  return rows;
}

// An unknown id returns false and leaves `out` untouched.
bool default_of(const std::vector<core::RuleOption>& options, const std::string& id, bool& out) {
  const auto it = std::find_if(options.begin(), options.end(), [&](const auto& o) { return o.id == id; });
  if (it == options.end()) return false;
  out = it->default_enabled;
  return true;
}

}  // namespace

void Preferences::open_settings() {
  if (!settings_window_) {
    auto created = SettingsWindow::create();
    if (!created) return;  // tried again at the next opening
    settings_window_ = std::move(*created);
    // The callbacks are connected only here, at creation; later openings reuse the same window, so
    // none is connected twice.
    if (auto cell = app_.cell().lock()) connect_settings_window(cell, *settings_window_);
    // apply_theme reaches only windows that exist, so a new one needs it before it is shown.
    apply_theme();
  }
  refresh_settings_window();
  settings_window_->window().show();
}

void Preferences::refresh_settings_window() {
  if (!settings_window_) return;
  SettingsWindow& w = *settings_window_;
  // While the list is empty, each refresh asks the engine again; once it holds options it is kept,
  // and rule_toggled looks up its defaults there.
  if (rule_options_.empty() && app_.checking().engine()) rule_options_ = app_.checking().engine()->rule_options();
  w.set_rules_message(q(rules_message(app_.checking().engine_ready(), !rule_options_.empty())));
  w.set_rule_rows(rule_rows(rule_lines(rule_options_, settings_.rule_options)));
  w.set_form(form_of(settings_));
  QStringList words;
  for (const std::string& word : personal_words_.words()) words << q(word);
  w.set_personal_words(words);
  const auto& unreadable = personal_words_.unreadable();
  w.set_personal_words_notice(unreadable ? q(unreadable_word_list_page_text(*unreadable)) : QString());
  QStringList lines;
  for (const IgnoredItem& item : settings_.ignored) lines << q(ignored_line(item));
  // The lines are built in the order of the items, so line i describes item i and a row's index
  // leads back to its item.
  w.set_ignored(settings_.ignored, lines);
}

// The window's switches are set whether or not they changed, but the editor is laid out again only
// for a new font size or wrap; `old` must therefore be a copy taken before the change.
void Preferences::apply_settings(const Settings& old) {
  if (app_.window()) {
    app_.window()->set_realtime_enabled(settings_.realtime);
    app_.window()->set_panel_visible(settings_.show_panel);
    app_.window()->set_wrap_enabled(settings_.wrap);
  }
  bool relayout = false;
  if (settings_.font_size != old.font_size) {
    app_.editor().set_font_size(settings_.font_size);
    relayout = true;
  }
  if (settings_.wrap != old.wrap) {
    app_.editor().set_wrap(settings_.wrap);
    // A new wrap mode brings the horizontal scroll back to 0 and keeps the vertical position.
    app_.editor().scroll_to_logical(0, static_cast<float>(app_.editor().scroll_y()));
    relayout = true;
  }
  // One refresh serves both changes, after the cursor has been brought back into view under the
  // new layout.
  if (relayout) {
    app_.editor().ensure_cursor_visible();
    app_.surface().refresh_editor();
  }
  apply_theme();
}

void Preferences::on_changed_settings() {
  if (!settings_window_) return;
  // Copied before read_back replaces the settings: both apply_settings and the analysis test below
  // compare against it.
  const Settings old = settings_;
  settings_ = read_back(settings_, settings_window_->form());
  save_settings();
  apply_settings(old);
  // Turning realtime on submits the text even if same_analysis finds no difference. Turning it off
  // with nothing else changed cancels the running check instead; turning it off together with an
  // analysis change takes the first branch and still submits.
  const bool realtime_on = settings_.realtime && !old.realtime;
  if (!same_analysis(old, settings_) || realtime_on) {
    app_.checking().forget_analysed();
    app_.checking().forget_requested();
    app_.checking().submit_analysis();
  } else if (!settings_.realtime && old.realtime) {
    app_.checking().cancel();
    app_.checking().forget_requested();
  }
  app_.update_all();
}

// A refused word stays in the input field with the reason beside it, so the user can correct it;
// an accepted one clears both the field and any earlier message.
void Preferences::settings_add_word(const std::string& word) {
  const std::optional<std::string> refused = app_.corrections().add_word(word);
  refresh_settings_window();
  if (!settings_window_) return;
  if (refused) {
    settings_window_->set_word_message(q(*refused));
  } else {
    settings_window_->set_new_word(QString());
    settings_window_->set_word_message(QString());
  }
}

void Preferences::remove_personal_word(const std::string& word) {
  // The action may run after the word has already gone, in which case nothing is saved or checked
  // again.
  if (!personal_words_.contains(word)) return;
  const WordListChange change = personal_words_.remove(word);
  if (change.refused) app_.set_status_message(*change.refused);
  // Set second, so a save failure replaces a refusal in the status bar.
  if (change.save_error) app_.set_status_message(word_list_save_failure(*change.save_error));
  // The selection is a row index, which would point at another word once the list is refilled.
  if (settings_window_) settings_window_->set_word_selected(-1);
  refresh_settings_window();
  app_.checking().forget_analysed();
  // The old analysis is forgotten in both modes, but a new one starts by itself only in realtime;
  // removing an ignored finding submits in either mode.
  if (settings_.realtime) app_.checking().submit_analysis();
  app_.update_all();
}

void Preferences::remove_ignored(const IgnoredItem& item) {
  // The item is found by equality, not by row, and only the first match is erased.
  const auto it = std::find(settings_.ignored.begin(), settings_.ignored.end(), item);
  if (it == settings_.ignored.end()) return;
  settings_.ignored.erase(it);
  save_settings();
  if (settings_window_) settings_window_->set_ignored_selected(-1);
  refresh_settings_window();
  app_.checking().forget_analysed();
  app_.checking().submit_analysis();
}

void Preferences::clear_ignored() {
  // An already empty list costs neither a save nor a new analysis.
  if (settings_.ignored.empty()) return;
  settings_.ignored.clear();
  save_settings();
  if (settings_window_) settings_window_->set_ignored_selected(-1);
  refresh_settings_window();
  app_.checking().forget_analysed();
  app_.checking().submit_analysis();
}

// An id missing from the fetched options changes nothing. The Settings window is not refilled,
// because its callback has already recorded the new state of the box.
void Preferences::rule_toggled(const std::string& id, bool checked) {
  bool default_on = false;
  if (!default_of(rule_options_, id, default_on)) return;
  settings_.set_rule_option(id, checked, default_on);
  save_settings();
  app_.checking().forget_analysed();
  app_.checking().forget_requested();
  app_.checking().submit_analysis();
}

// Clears the user's choices, not the fetched options, so the refresh rebuilds the rows with no
// override left. Unlike a single toggle, it needs that refresh for the boxes to follow.
void Preferences::reset_rules() {
  settings_.rule_options.clear();
  save_settings();
  refresh_settings_window();
  app_.checking().forget_analysed();
  app_.checking().forget_requested();
  app_.checking().submit_analysis();
}

void Preferences::reset_settings() {
  const Settings old = settings_;
  settings_ = default_preferences(settings_);
  save_settings();
  // Runs before the Settings window is refilled, and needs `old` to tell whether the editor must
  // be laid out again.
  apply_settings(old);
  refresh_settings_window();
  app_.checking().forget_analysed();
  app_.checking().submit_analysis();
  app_.set_status_message("Préférences réinitialisées");
  app_.update_all();
}

void Preferences::close_settings() {
  window_answer_ = nullptr;  // a dialog still open answers no one
  // Hidden, not destroyed: the next open_settings refills and shows the same window, with its
  // callbacks still connected.
  if (settings_window_) settings_window_->window().hide();
}

}  // namespace elvarin::desktop::app
