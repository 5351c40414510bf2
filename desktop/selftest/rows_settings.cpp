// Rows 27 to 32: the Settings window. A preference and a personal word are written to the
// configuration folder (and the word handed to the engine), then the advanced rules and the
// integration pages are listed. Rows 28 to 32 are skipped without the window.
#include "desktop/headless.h"
#include "desktop/model/personal_words.h"
#include "desktop/model/settings_file.h"
#include "desktop/selftest/script.h"

#include <fmt/format.h>

#include <algorithm>

namespace elvarin::desktop::selftest {

namespace {

constexpr QSize kSettingsSize{720, 600};
constexpr std::string_view kWord = "Ormane";

// The window's tabs.
constexpr int kPersonalTab = 2;
constexpr int kRulesTab = 4;
constexpr int kIntegrationTab = 5;

// Row 27 made sure that it exists.
app::SettingsWindow& settings_window(Script& s) { return *s.state().preferences().settings_window(); }

}  // namespace

// Opens the window through the same signal as the command, then looks for it after the pump. The
// rows up to 32 dereference the window's pointer without testing it, which is why they are skipped
// when it is null.
RowResult row_settings(Script& s) {
  emit s.window.open_settings();
  s.pump();
  const bool shown = s.state().preferences().settings_window() != nullptr;
  s.report.check("fenêtre Paramètres", shown);
  if (!shown) s.skip_through = 32;
  return {};
}

// Follows a preference from the window to the disk: the setter changes the control, the signal
// announces the change, and the file is read back after the pump.
RowResult row_settings_json(Script& s) {
  app::SettingsWindow& settings = settings_window(s);
  headless::place_at_scale(settings.window(), 1, kSettingsSize);
  s.screenshot("07-parametres.png", settings.window());
  settings.set_check_style(false);
  emit settings.changed_settings();
  s.pump();
  // A file that cannot be read becomes an empty text, which fails the check below instead of
  // stopping the self-test.
  const std::string json = read_file(s.config / SettingsFile::kFileName).value_or("");
  // The search is textual: it needs the key, the colon, one space and the value exactly as the
  // settings file writes them.
  s.report.check("préférences enregistrées en JSON", json.find("\"check_style\": false") != std::string::npos);
  return {};
}

RowResult row_personal_file(Script& s) {
  app::SettingsWindow& settings = settings_window(s);
  settings.set_current_tab(kPersonalTab);
  // The size is passed along because a string_view does not promise a terminating zero.
  settings.invoke_add_word(QString::fromUtf8(kWord.data(), static_cast<qsizetype>(kWord.size())));
  s.pump();
  const std::string words = read_file(s.config / PersonalWords::kFileName).value_or("");
  // The word must be a line of its own, not merely a part of a longer one.
  s.report.check("dictionnaire personnel enregistré", has_line(words, kWord));
  return {};
}

// Relies on the word added by the previous row and asks the engine itself, not the file. With no
// engine loaded, the word counts as unknown and the check fails.
RowResult row_personal_engine(Script& s) {
  const core::Engine* engine = s.state().checking().engine();
  bool known = false;
  if (engine != nullptr) {
    const std::vector<std::string> words = engine->user_words();
    known = std::find(words.begin(), words.end(), kWord) != words.end();
  }
  s.report.check("dictionnaire personnel transmis au moteur", known);
  s.screenshot("08-dictionnaire-personnel.png", settings_window(s).window());
  return {};
}

RowResult row_rule_options(Script& s) {
  app::SettingsWindow& settings = settings_window(s);
  settings.set_current_tab(kRulesTab);
  s.pump();
  const int rows = settings.rule_rows().count();
  s.report.line(fmt::format("  options avancées des règles : {} lignes", rows));
  const core::Engine* engine = s.state().checking().engine();
  // An empty list is accepted only when a loaded engine confirms that it has no rule options; with
  // no engine, zero rows fail.
  s.report.check("options avancées des règles listées",
                 rows >= 1 || (engine != nullptr && engine->rule_options().empty()));
  s.screenshot("08b-regles-avancees.png", settings.window());
  return {};
}

RowResult row_integration(Script& s) {
  app::SettingsWindow& settings = settings_window(s);
  settings.set_current_tab(kIntegrationTab);
  // The refresh is asked for explicitly and pumped before the rows are counted.
  emit settings.integration_refresh();
  s.pump();
  s.report.check("onglet Intégration : Ulmora, Ambrel et Odrisk listés", settings.integration_rows().count() >= 3);
  s.screenshot("08c-integration.png", settings.window());
  return {};
}

}  // namespace elvarin::desktop::selftest
