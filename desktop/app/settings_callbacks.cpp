// The Settings window's callbacks, connected to the state. Each reaches the state through
// run_with; a row's index is turned at once into what the row showed (a word, an ignored
// item, an option, a product), so an action that runs later acts on the right one.
#include "desktop/app/app_state.h"

namespace elvarin::desktop::app {

namespace {

// A slot that runs `act` with the state through run_with.
template <class... Args, class Act>
auto deferred(const std::shared_ptr<AppCell>& cell, Act act) {
  return [weak = std::weak_ptr<AppCell>(cell), act](Args... args) {
    if (auto strong = weak.lock()) strong->run_with([=](AppState& state) { act(state, args...); });
  };
}

// A slot that resolves a row index first, then runs `act` with what the row showed.
template <class... Rest, class Resolve, class Act>
auto for_row(const std::shared_ptr<AppCell>& cell, Resolve resolve, Act act) {
  return [weak = std::weak_ptr<AppCell>(cell), resolve, act](int index, Rest... rest) {
    auto key = resolve(index);
    if (!key) return;
    if (auto strong = weak.lock()) strong->run_with([=](AppState& state) { act(state, *key, rest...); });
  };
}

}  // namespace

void connect_settings_window(const std::shared_ptr<AppCell>& cell, SettingsWindow& window) {
  SettingsWindow* w = &window;
  QObject::connect(w, &SettingsWindow::changed_settings, w,
                   deferred(cell, [](AppState& s) { s.preferences().on_changed_settings(); }));
  QObject::connect(w, &SettingsWindow::add_word, w, deferred<QString>(cell, [](AppState& s, QString word) {
                     s.preferences().settings_add_word(word.toStdString());
                   }));
  QObject::connect(w, &SettingsWindow::remove_word, w, [weak = std::weak_ptr<AppCell>(cell), w](int index) {
    const auto word = w->word_at(index);
    if (!word) return;
    if (auto strong = weak.lock())
      strong->run_with([word = *word](AppState& s) { s.preferences().remove_personal_word(word); });
  });
  QObject::connect(w, &SettingsWindow::remove_ignored, w, [weak = std::weak_ptr<AppCell>(cell), w](int index) {
    const auto item = w->ignored_at(index);
    if (!item) return;
    if (auto strong = weak.lock())
      strong->run_with([item = *item](AppState& s) { s.preferences().remove_ignored(item); });
  });
  QObject::connect(w, &SettingsWindow::clear_ignored, w,
                   deferred(cell, [](AppState& s) { s.preferences().clear_ignored(); }));
  QObject::connect(
      w, &SettingsWindow::rule_toggled, w, [weak = std::weak_ptr<AppCell>(cell), w](int index, bool checked) {
        const auto id = w->rule_id_at(index);
        if (!id) return;
        w->set_rule_checked(index, checked);  // the record follows the box
        if (auto strong = weak.lock())
          strong->run_with([id = *id, checked](AppState& s) { s.preferences().rule_toggled(id, checked); });
      });
  QObject::connect(w, &SettingsWindow::reset_rules, w,
                   deferred(cell, [](AppState& s) { s.preferences().reset_rules(); }));
  QObject::connect(w, &SettingsWindow::reset_settings, w,
                   deferred(cell, [](AppState& s) { s.preferences().reset_settings(); }));
  QObject::connect(w, &SettingsWindow::close_requested, w,
                   deferred(cell, [](AppState& s) { s.preferences().close_settings(); }));
  QObject::connect(w, &SettingsWindow::integration_refresh, w,
                   deferred(cell, [](AppState& s) { s.preferences().refresh_integration(); }));
  const auto product = [w](int index) { return w->product_at(index); };
  QObject::connect(w, &SettingsWindow::integration_toggled, w,
                   for_row<bool>(cell, product, [](AppState& s, const std::string& key, bool on) {
                     s.preferences().integration_toggled(key, on);
                   }));
  QObject::connect(w, &SettingsWindow::integration_option_toggled, w,
                   for_row<bool>(cell, product, [](AppState& s, const std::string& key, bool on) {
                     s.preferences().integration_option_toggled(key, on);
                   }));
  QObject::connect(
      w, &SettingsWindow::integration_browse, w,
      for_row(cell, product, [](AppState& s, const std::string& key) { s.preferences().browse_integration(key); }));
  // The window dialog's answer goes back through the answer kept for it, once.
  QObject::connect(w, &SettingsWindow::browse_finished, w, [weak = std::weak_ptr<AppCell>(cell)](const QString& path) {
    auto strong = weak.lock();
    if (!strong) return;
    strong->run_with([path](AppState& s) { s.preferences().answer_window_browse(path); });
  });
}

}  // namespace elvarin::desktop::app
