// The user's preferences and files: settings.json (read at start, written whole at every
// change), the personal word list, the display switches and the theme of every window, and
// the Settings window with its pages (preferences, personal words, ignored findings, rule
// options, the integration of the maker's products and its browse dialog). UI thread only.
#ifndef ELVARIN_DESKTOP_APP_PREFERENCES_H_
#define ELVARIN_DESKTOP_APP_PREFERENCES_H_

#include "core/types.h"
#include "desktop/app/settings_window.h"
#include "desktop/model/personal_words.h"
#include "desktop/model/settings.h"
#include "desktop/model/settings_file.h"
#include "desktop/model/view_data.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace elvarin::desktop::app {

class AppState;

// The preferences the state keeps (settings.json).
using AnalysisSettings = desktop::Settings;
using ThemeChoice = desktop::Theme;

// A question for the integration's file chooser and the way back of its answer (none when
// cancelled). Dropping `answer` unanswered is allowed: the page then counts no dialog open.
struct BrowseQuestion {
  std::string title;
  std::optional<std::filesystem::path> folder;
};
using FileChooser =
    std::function<void(BrowseQuestion question, std::function<void(std::optional<std::filesystem::path>)> answer)>;

class Preferences {
 public:
  explicit Preferences(AppState& app) : app_(app) {}

  // Reads settings.json and the personal word list of the configuration folder (none, the
  // defaults and an empty list); what went wrong is told in the status bar.
  void load_user_files();
  // After the engine has loaded: the personal words handed over; what went wrong with the
  // user's files is told (again) in the status bar.
  void hand_over_personal_words();
  AnalysisSettings& settings() { return settings_; }
  const AnalysisSettings& settings() const { return settings_; }
  PersonalWords& personal_words() { return personal_words_; }
  const PersonalWords& personal_words() const { return personal_words_; }
  // Saves settings.json; a failure is shown in the status bar (and on standard error).
  void save_settings();

  // --- The main window's switches and the theme (saved at once) ---
  void toggle_panel();
  void toggle_wrap();
  void toggle_realtime();
  // 0 automatic, 1 light, 2 dark (any other value: light).
  void choose_theme(int theme);
  void set_system_dark(bool dark);
  bool system_dark() const { return system_dark_; }
  // Pushes the theme and the desktop's preference to every window and the editor.
  void apply_theme();

  // --- The Settings window (settings_actions.cpp, integration_actions.cpp) ---
  // Creates the window on first use (its callbacks connected once), fills it, shows it.
  void open_settings();
  // Fills the window from the state; nothing before it exists.
  void refresh_settings_window();
  SettingsWindow* settings_window() const { return settings_window_.get(); }
  // The window's actions. Rows are named by what they showed, never by their index.
  void on_changed_settings();
  void settings_add_word(const std::string& word);
  void remove_personal_word(const std::string& word);
  void remove_ignored(const IgnoredItem& item);
  void clear_ignored();
  void rule_toggled(const std::string& id, bool checked);
  void reset_rules();
  void reset_settings();
  void close_settings();
  // Detects the products again; the page shows them and `message` (or the file's fault).
  void refresh_integration(std::optional<std::string> message = std::nullopt);
  void integration_toggled(const std::string& key, bool on);
  void integration_option_toggled(const std::string& key, bool on);
  void browse_integration(const std::string& key);
  void on_browse_result(const std::string& key, const std::optional<std::filesystem::path>& chosen);
  // The Settings window's dialog answered (an empty path: cancelled).
  void answer_window_browse(const QString& path);
  // A browse dialog is open (its answer has neither come nor been dropped).
  bool browse_open() const { return !browse_token_.expired(); }
  const std::vector<integration::Product>& integration_products() const { return integration_products_; }
  // Replaces the native dialog (tests).
  void set_file_chooser(FileChooser chooser) { chooser_ = std::move(chooser); }

 private:
  // The main window's switches and the editor follow the settings (after a change from `old`).
  void apply_settings(const Settings& old);
  // Asks the Settings window's own dialog.
  void choose_in_window(BrowseQuestion question, std::function<void(std::optional<std::filesystem::path>)> answer);

  AppState& app_;
  AnalysisSettings settings_;
  std::optional<SettingsFile> settings_file_;
  std::optional<std::string> settings_notice_;  // what reading settings.json must tell the user
  PersonalWords personal_words_{std::nullopt};
  bool system_dark_ = false;
  std::unique_ptr<SettingsWindow> settings_window_;
  std::vector<core::RuleOption> rule_options_;  // the engine's, fetched once it offers some
  std::vector<integration::Product> integration_products_;
  std::weak_ptr<void> browse_token_;  // alive while a browse answer may still come
  std::function<void(std::optional<std::filesystem::path>)> window_answer_;  // the window dialog's way back
  FileChooser chooser_;
};

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_PREFERENCES_H_
