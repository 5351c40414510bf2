// The About window's commands: opened on first use and kept, its two texts written at
// every opening, hidden by "Fermer"; and what both windows of the look-ups share (theme,
// hiding).
#include "desktop/app/about_window.h"
#include "desktop/app/lookups.h"

#include "desktop/app/app_state.h"
#include "desktop/model/about_texts.h"

namespace elvarin::desktop::app {

void Lookups::open_about() {
  if (!about_window_) {
    auto created = AboutWindow::create();
    if (!created) return;  // no window, no message: the request is lost
    about_window_ = std::move(*created);
    QObject::connect(about_window_.get(), &AboutWindow::close_requested, about_window_.get(), [weak = app_.cell()] {
      if (auto cell = weak.lock()) cell->run_with([](AppState& state) { state.lookups().close_about(); });
    });
    app_.preferences().apply_theme();
  }
  const core::Engine* engine = app_.checking().engine();
  std::vector<dictionary::Provenance> records;
  std::string status;
  if (engine) {
    records = engine->provenance();
    status = engine->dictionary_status();
  }
  const bool open = engine && engine->dictionary() && !engine->dictionary()->failure();
  about_window_->set_provenance_text(QString::fromStdString(views::provenance_details(records)));
  about_window_->set_lexicon_status(QString::fromStdString(views::lexicon_status({engine != nullptr, open, status})));
  about_window_->window().show();
}

void Lookups::close_about() { hide_about(); }

void Lookups::hide_about() {
  if (about_window_) about_window_->window().hide();
}

void Lookups::hide_dictionary() {
  if (dictionary_window_) dictionary_window_->window().hide();
}

void Lookups::apply_theme(int theme, bool system_dark) {
  if (about_window_) {
    about_window_->set_theme(theme);
    about_window_->set_system_dark(system_dark);
  }
  if (dictionary_window_) {
    dictionary_window_->set_theme(theme);
    dictionary_window_->set_system_dark(system_dark);
  }
}

}  // namespace elvarin::desktop::app
