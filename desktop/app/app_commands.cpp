// The window commands the state answers: display switches, theme and analyse now.
#include "desktop/app/about_window.h"
#include "desktop/app/app_state.h"
#include "desktop/app/system_fonts.h"
#include "desktop/app/window_helpers.h"

#include <chrono>
#include <cstdio>

namespace elvarin::desktop::app {

// The preference switches are saved at once, so a crash or a second window loses none.
void AppState::toggle_panel() {
  settings_.show_panel = !settings_.show_panel;
  if (window_) window_->set_panel_visible(settings_.show_panel);
  save_settings();
}

void AppState::toggle_wrap() {
  settings_.wrap = !settings_.wrap;
  if (window_) window_->set_wrap_enabled(settings_.wrap);
  editor_.set_wrap(settings_.wrap);
  refresh_editor();
  save_settings();
  refresh_settings_window();
}

void AppState::toggle_realtime() {
  set_realtime(!settings_.realtime);
  if (window_) window_->set_realtime_enabled(settings_.realtime);
  save_settings();
  refresh_settings_window();
}

void AppState::choose_theme(int theme) {
  settings_.theme = theme == 0 ? ThemeChoice::Auto : theme == 2 ? ThemeChoice::Dark : ThemeChoice::Light;
  apply_theme();
  save_settings();
  refresh_settings_window();
}

void AppState::set_system_dark(bool dark) {
  if (dark == system_dark_) return;
  system_dark_ = dark;
  apply_theme();
}

void AppState::apply_theme() {
  const int number = settings_.theme == ThemeChoice::Light ? 1 : settings_.theme == ThemeChoice::Dark ? 2 : 0;
  if (settings_window_) {
    settings_window_->set_theme(number);
    settings_window_->set_system_dark(system_dark_);
  }
  if (about_window_) {
    about_window_->set_theme(number);
    about_window_->set_system_dark(system_dark_);
  }
  if (dictionary_window_) {
    dictionary_window_->set_theme(number);
    dictionary_window_->set_system_dark(system_dark_);
  }
  if (window_ == nullptr) return;
  window_->set_theme(number);
  window_->set_system_dark(system_dark_);
  const bool dark = settings_.theme == ThemeChoice::Dark || (settings_.theme == ThemeChoice::Auto && system_dark_);
  editor_.set_theme(dark ? editor::EditorColors::dark() : editor::EditorColors::light());
  refresh_editor();
}

void AppState::analyze_now() {
  debounce_.stop();
  count_words();
  analyzed_generation_.reset();
  requested_generation_.reset();
  submit_analysis(analysis::Scope::Whole);  // asked for: the whole text, past the real-time cut
  if (!engine_loaded_) status_message_ = "Les dictionnaires sont en cours de chargement ; l'analyse démarrera ensuite.";
  update_status();
}

void AppState::on_system_fonts(SystemFonts fonts) {
  system_fonts_ = std::move(fonts);
  // The editor's own font stays first; the system's fill in what it lacks, every line shaped
  // again with them.
  editor_.set_fallback_families(fallback_families(*system_fonts_));
  refresh_editor();
  if (options_.timing_since) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                          *options_.timing_since);
    std::fprintf(stderr, "Elvarin : polices du système en place %lld ms après le lancement\n",
                 static_cast<long long>(ms.count()));
  }
}

}  // namespace elvarin::desktop::app
