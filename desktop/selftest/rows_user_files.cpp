// Rows 52 and 53: what the Settings window says about the user's files and this copy's
// tools. A personal word list that cannot be read is said so on its page (not shown as an
// empty list) and is left as it was; the Intégration page finds the elvarin-cli of this copy
// (beside the program, or in the build tree it comes from).
#include "desktop/selftest/script.h"

#include "desktop/model/personal_words.h"

#include <QQuickItem>

#include <fstream>
#include <system_error>

namespace elvarin::desktop::selftest {

namespace {

constexpr std::chrono::seconds kEngineWait{20};
constexpr int kPersonalTab = 2;
// A byte that is not UTF-8: the whole file cannot be read as the user's words.
constexpr std::string_view kUnreadable = "Ormane\nmot\xFF\n";
constexpr std::string_view kNotice = "Le fichier du dictionnaire personnel ne peut pas être lu";

QQuickItem* named(QQuickItem* item, const QString& name) {
  if (item == nullptr || item->objectName() == name) return item;
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* found = named(child, name)) return found;
  return nullptr;
}

// What the personal dictionary page of `window` shows in place of its words.
QString word_list_text(app::SettingsWindow& window) {
  QQuickItem* empty = named(named(window.window().contentItem(), QStringLiteral("words")), QStringLiteral("empty"));
  return empty != nullptr && empty->isVisible() ? empty->property("text").toString() : QString();
}

}  // namespace

// A second copy of the program's state, on a configuration folder of its own.
RowResult row_unreadable_word_list(Script& s) {
  const std::filesystem::path config = s.folder / "liste-illisible";
  const std::filesystem::path list = config / PersonalWords::kFileName;
  std::error_code ignored;
  std::filesystem::create_directories(config, ignored);
  std::ofstream(list, std::ios::binary | std::ios::trunc) << kUnreadable;
  app::StartOptions options;
  options.config_dir = config;
  options.self_test = true;
  QString shown;
  {
    const std::shared_ptr<app::AppCell> other = app::AppState::create(std::move(options));
    s.wait_for(kEngineWait,
               [&] { return other->state().checking().engine_ready() || other->state().checking().engine_error(); });
    other->run_with([](app::AppState& state) { state.preferences().open_settings(); });
    s.pump();
    if (app::SettingsWindow* window = other->state().preferences().settings_window()) {
      window->set_current_tab(kPersonalTab);
      window->invoke_add_word(QStringLiteral("Kebec"));  // refused: the file would lose its words
      s.eventually([&] {
        shown = word_list_text(*window);
        return shown.startsWith(QString::fromUtf8(kNotice.data(), qsizetype(kNotice.size())));
      });
      window->window().hide();
    }
  }
  s.pump();
  s.report.check(
      "dictionnaire personnel illisible : la page le dit, le fichier reste intact",
      shown.startsWith(QString::fromUtf8(kNotice.data(), qsizetype(kNotice.size()))) && read_file(list) == kUnreadable);
  return {};
}

RowResult row_integration_cli(Script& s) {
  bool found = false;
  if (app::SettingsWindow* window = s.state().preferences().settings_window()) {
    emit window->integration_refresh();
    s.pump();
    const auto& rows = window->integration_rows().rows();
    found = !rows.empty() && std::none_of(rows.begin(), rows.end(), [](const ui::IntegrationRow& row) {
      return row.note.contains(QStringLiteral("elvarin-cli absent"));
    });
  }
  s.report.check("onglet Intégration : l'outil elvarin-cli de cette copie est trouvé", found);
  return {};
}

}  // namespace elvarin::desktop::selftest
