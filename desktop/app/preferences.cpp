// The user's files (settings.json, the personal word list), the main window's switches and
// the theme of every window.
#include "desktop/app/preferences.h"

#include "desktop/app/app_state.h"
#include "desktop/app/view_rows.h"

#include <cstdio>
#include <utility>

namespace elvarin::desktop::app {

namespace {

// With both present, the texts are joined by one space; with one, that text comes back alone; with
// neither, the result is an empty string.
std::string joined_notices(const std::optional<std::string>& first, const std::optional<std::string>& second) {
  if (first && second) return *first + " " + *second;
  return first ? *first : second.value_or("");
}

}  // namespace

void Preferences::load_user_files() {
  // Without a configuration folder `settings_file_` stays empty, so the defaults apply and
  // save_settings later returns without writing.
  if (!app_.config_folder()) return;
  settings_file_.emplace(*app_.config_folder());
  auto loaded = settings_file_->load();
  settings_ = std::move(loaded.settings);
  app_.editor().set_font_size(settings_.font_size);  // the "Affichage" page's choices, from the start
  app_.editor().set_wrap(settings_.wrap);
  // The member starts without a file, so it is replaced by a list bound to its path before load()
  // reads it.
  personal_words_ = PersonalWords(*app_.config_folder() / PersonalWords::kFileName);
  personal_words_.load();
  settings_notice_ = std::move(loaded.notice);
  std::optional<std::string> words_notice;
  if (personal_words_.unreadable()) words_notice = unreadable_word_list_notice(*personal_words_.unreadable());
  // The settings notice is copied here, not consumed: hand_over_personal_words tells it once more
  // after the engine has loaded.
  app_.set_status_message(joined_notices(settings_notice_, words_notice));
}

void Preferences::hand_over_personal_words() {
  std::optional<std::string> words_notice;
  // With no engine the words stay where they are, but a kept settings notice is still told below.
  if (const std::shared_ptr<core::Engine>& engine = app_.checking().engine_handle()) {
    // A failed hand-over comes before the engine's own dictionary error, so one call reports at
    // most one of the two.
    if (auto failed = personal_words_.hand_over(*engine)) {
      words_notice = word_list_save_failure(*failed);
    } else if (const auto& unreadable = engine->personal_dictionary_error()) {
      words_notice = unreadable_word_list_notice(unreadable->message());
    }
  }
  // What went wrong with the user's files outlasts "Dictionnaires chargés", shown a moment
  // after start.
  if (settings_notice_ || words_notice)
    app_.set_status_message(joined_notices(std::exchange(settings_notice_, {}), words_notice));
}

void Preferences::save_settings() {
  if (!settings_file_) return;
  // A failed save leaves `settings_` as changed: the new choice holds for this run, and the next
  // save writes it again.
  if (auto saved = settings_file_->save(settings_); !saved) {
    std::fprintf(stderr, "Elvarin : impossible d'enregistrer les préférences : %s\n", saved.error().c_str());
    app_.set_status_message(settings_save_failure(saved.error()));
    app_.update_status();
  }
}

// The preference switches are saved at once, so a crash or a second window loses none.
void Preferences::toggle_panel() {
  settings_.show_panel = !settings_.show_panel;
  if (app_.window()) app_.window()->set_panel_visible(settings_.show_panel);
  save_settings();
}

void Preferences::toggle_wrap() {
  settings_.wrap = !settings_.wrap;
  if (app_.window()) app_.window()->set_wrap_enabled(settings_.wrap);
  app_.editor().set_wrap(settings_.wrap);
  app_.surface().refresh_editor();
  save_settings();
  refresh_settings_window();
}

void Preferences::toggle_realtime() {
  // The flag is not flipped here: the next lines read `settings_.realtime` back, so they count on
  // set_realtime having stored the new value.
  app_.checking().set_realtime(!settings_.realtime);
  if (app_.window()) app_.window()->set_realtime_enabled(settings_.realtime);
  save_settings();
  refresh_settings_window();
}

void Preferences::choose_theme(int theme) {
  settings_.theme = theme == 0 ? ThemeChoice::Auto : theme == 2 ? ThemeChoice::Dark : ThemeChoice::Light;
  apply_theme();
  save_settings();
  refresh_settings_window();
}

void Preferences::set_system_dark(bool dark) {
  // Since the member starts at false, a first report of a light desktop also stops here and
  // nothing is redrawn.
  if (dark == system_dark_) return;
  system_dark_ = dark;
  apply_theme();
}

// Windows receive the choice and the desktop's preference separately, while the editor gets
// colours already resolved. Automatic on a dark desktop sends 0 and true and gives the dark
// colours; Light on the same desktop sends 1 and true and gives the light ones.
void Preferences::apply_theme() {
  const int number = settings_.theme == ThemeChoice::Light ? 1 : settings_.theme == ThemeChoice::Dark ? 2 : 0;
  if (settings_window_) {
    settings_window_->set_theme(number);
    settings_window_->set_system_dark(system_dark_);
  }
  app_.lookups().apply_theme(number, system_dark_);
  // The Settings window and the lookups are served before this test, so they follow the theme even
  // with no main window attached.
  if (app_.window() == nullptr) return;
  app_.window()->set_theme(number);
  app_.window()->set_system_dark(system_dark_);
  const bool dark = settings_.theme == ThemeChoice::Dark || (settings_.theme == ThemeChoice::Auto && system_dark_);
  app_.editor().set_theme(dark ? editor::EditorColors::dark() : editor::EditorColors::light());
  app_.surface().refresh_editor();
}

}  // namespace elvarin::desktop::app
