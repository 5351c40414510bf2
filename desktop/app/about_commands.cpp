// The About window's commands: opened on first use and kept, its two texts written at
// every opening, hidden by "Fermer".
#include "desktop/app/about_window.h"
#include "desktop/app/app_state.h"
#include "desktop/model/about_texts.h"

namespace elvarin::desktop::app {

void AppState::open_about() {
  if (!about_window_) {
    auto created = AboutWindow::create();
    if (!created) return;  // no window, no message: the request is lost
    about_window_ = std::move(*created);
    QObject::connect(about_window_.get(), &AboutWindow::close_requested, about_window_.get(), [weak = cell_] {
      if (auto cell = weak.lock()) cell->run_with([](AppState& state) { state.close_about(); });
    });
    apply_theme();
  }
  std::vector<dictionary::Provenance> records;
  std::string status;
  if (engine_) {
    records = engine_->provenance();
    status = engine_->dictionary_status();
  }
  const bool open = engine_ && engine_->dictionary() && !engine_->dictionary()->failure();
  about_window_->set_provenance_text(QString::fromStdString(views::provenance_details(records)));
  about_window_->set_lexicon_status(QString::fromStdString(views::lexicon_status({engine_ != nullptr, open, status})));
  about_window_->window().show();
}

void AppState::close_about() {
  if (about_window_) about_window_->window().hide();
}

}  // namespace elvarin::desktop::app
