// The desktop program's preferences and their JSON text (settings.json).
//
// The text is written whole, keys in a fixed order, two-space indentation, no line feed
// after the closing brace. Reading keeps what it can: a key whose value is wrong is dropped
// alone (it takes its default and is named in the reading's `rejected`), an item of a list
// or an entry of `rule_options` that is wrong is dropped alone, and keys the program does
// not know are kept and written back. Only a text that is not one JSON object gives none.
//
// Plain values; no thread of their own.
#ifndef ELVARIN_DESKTOP_MODEL_SETTINGS_H_
#define ELVARIN_DESKTOP_MODEL_SETTINGS_H_

#include "common/json.h"
#include "core/types.h"

#include <cstddef>
#include <expected>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::desktop {

// A finding the user chose to ignore everywhere.
struct IgnoredItem {
  std::string rule_id;
  std::string text;
  bool operator==(const IgnoredItem&) const = default;
};

// The preferred look of the windows (not the windows' own Theme global).
enum class Theme { Light, Dark, Auto };

// The number the windows use: 0 automatic, 1 light, 2 dark.
int window_theme(Theme theme);

struct Settings {
  static constexpr std::size_t kMaxRecentFiles = 10;

  core::Profile profile = core::Profile::Quebec;
  core::SpellingVariant variant = core::SpellingVariant::All;
  bool realtime = true;
  bool check_spelling = true;
  bool check_grammar = true;
  bool check_typography = true;
  bool check_style = true;
  bool show_regional = true;
  std::size_t long_sentence_words = 40;  // 5 to 500 after reading
  Theme theme = Theme::Auto;
  float font_size = 12.0F;  // 6 to 72 after reading
  bool wrap = true;
  bool show_panel = true;
  std::vector<std::string> recent_files;     // most recent first
  std::vector<IgnoredItem> ignored;          // in the order they were added
  std::map<std::string, bool> rule_options;  // only choices that differ from the default
  // Keys the program does not know, with their values, written back after the others.
  std::map<std::string, json::Value> unknown;

  bool operator==(const Settings&) const = default;

  // The file's text. A recent file or an ignored item whose text is not UTF-8 is left out
  // of the text (it stays in memory), so the file is never cut short by it.
  std::string to_json() const;

  // Puts a document path at the head of `recent_files`: its canonical form when it can be
  // resolved, equal paths removed, at most ten kept.
  void push_recent(const std::filesystem::path& path);

  // Records `value` for the option when it differs from `default_value`, else forgets it.
  void set_rule_option(const std::string& id, bool value, bool default_value);

  // What the analysis of the current settings asks of the engine.
  core::AnalysisOptions analysis_options() const;
};

// A settings text read.
struct SettingsReading {
  Settings settings;
  std::vector<std::string> rejected;  // keys whose value (or some item of it) was dropped
};

// Reads a settings text (a byte-order mark first is skipped). The error, in French, when
// the text is not one JSON object: the file then cannot be used at all.
std::expected<SettingsReading, std::string> read_settings(std::string_view text);

}  // namespace elvarin::desktop

#endif  // ELVARIN_DESKTOP_MODEL_SETTINGS_H_
