/*
 * Builds the settings window and keeps, beside the lists it shows, the records their rows stand
 * for. create() exposes the object to QML, then obtains the window; after that the application
 * fills the properties and lists, and a row index coming back is turned into its record by the
 * resolvers. Browsing is a pair of calls, open_browse then finish_browse, joined by the
 * browse_open flag.
 */
#include "desktop/app/settings_window.h"

#include "desktop/app/redo_key.h"

#include <QQmlContext>
#include <QUrl>

namespace elvarin::desktop::app {

namespace {

// Copies the element out, or gives none outside the list: with three elements, 0 to 2 give a
// value, -1 and 3 do not.
template <class T>
std::optional<T> at(const std::vector<T>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return std::nullopt;
  return list[static_cast<std::size_t>(index)];
}

}  // namespace

SettingsWindow::SettingsWindow() : globals_("import Elvarin.Ui\nSettingsWindow {}") {}

SettingsWindow::~SettingsWindow() = default;

std::expected<std::unique_ptr<SettingsWindow>, QString> SettingsWindow::create() {
  std::unique_ptr<SettingsWindow> self(new SettingsWindow());
  self->globals_.init_globals();
  // Must precede the request for the window, whose QML reads this name. The context does not own
  // the object, and its address stays the same when the unique_ptr moves to the caller.
  self->globals_.engine().rootContext()->setContextProperty("bridge", self.get());
  auto window = self->globals_.window_adapter_ref();
  if (!window) return std::unexpected(window.error());
  self->window_ = *window;
  redo_with_ctrl_y(*self->window_);
  return self;
}

SettingsForm SettingsWindow::form() const {
  // Filled by position: the order must follow the fields of SettingsForm, since two swapped
  // neighbours of one type would still compile.
  return {profile_index(),       variant_index(),    realtime(),    check_spelling(),
          check_grammar(),       check_typography(), check_style(), show_regional(),
          long_sentence_words(), font_size(),        wrap(),        theme()};
}

void SettingsWindow::set_form(const SettingsForm& f) {
  set_profile_index(f.profile_index);
  set_variant_index(f.variant_index);
  set_realtime(f.realtime);
  set_check_spelling(f.check_spelling);
  set_check_grammar(f.check_grammar);
  set_check_typography(f.check_typography);
  set_check_style(f.check_style);
  set_show_regional(f.show_regional);
  set_long_sentence_words(f.long_sentence_words);
  set_font_size(f.font_size);
  set_wrap(f.wrap);
  set_theme(f.theme);
}

void SettingsWindow::set_ignored(const std::vector<IgnoredItem>& items, QStringList lines) {
  // Item i must belong to line i. The records are replaced first, so whatever reacts to the new
  // lines already finds the matching ones.
  ignored_ = items;
  set_ignored_items(std::move(lines));
}

void SettingsWindow::set_integration_rows(QList<ui::IntegrationRow> rows, std::vector<std::string> keys) {
  products_ = std::move(keys);
  integration_rows_.replace(std::move(rows));
}

std::optional<std::string> SettingsWindow::word_at(int index) const {
  if (index < 0 || index >= personal_words().size()) return std::nullopt;
  return personal_words().at(index).toStdString();
}

std::optional<IgnoredItem> SettingsWindow::ignored_at(int index) const { return at(ignored_, index); }

std::optional<std::string> SettingsWindow::rule_id_at(int index) const {
  const auto& rows = rule_rows_.rows();
  if (index < 0 || index >= rows.size() || rows[index].is_heading) return std::nullopt;
  return rows[index].id.toStdString();
}

void SettingsWindow::set_rule_checked(int index, bool checked) {
  if (index < 0 || index >= rule_rows_.rows().size()) return;
  ui::RuleRow row = rule_rows_.rows()[index];
  row.checked = checked;
  rule_rows_.update(index, std::move(row));
}

std::optional<std::string> SettingsWindow::product_at(int index) const { return at(products_, index); }

void SettingsWindow::open_browse(const QString& title, const QString& folder) {
  set_browse_title(title);
  set_browse_folder(folder);
  set_browse_open(true);
  emit browse_requested();
}

void SettingsWindow::finish_browse(const QString& file_url) {
  if (!browse_open()) return;  // one answer per dialog
  // Cleared before the signal, so that a handler may open the next dialog at once without its flag
  // being reset here.
  set_browse_open(false);
  emit browse_finished(file_url.isEmpty() ? QString() : QUrl(file_url).toLocalFile());
}

}  // namespace elvarin::desktop::app
