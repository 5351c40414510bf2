// The Settings window's preference values and what the application does with them: the
// window's numbers made from the settings, the settings read back from them and normalised,
// and whether a change needs a new analysis.
//
// Plain values; any thread.
#ifndef ELVARIN_DESKTOP_MODEL_SETTINGS_FORM_H_
#define ELVARIN_DESKTOP_MODEL_SETTINGS_FORM_H_

#include "desktop/model/settings.h"

namespace elvarin::desktop {

// The preference controls of the "Correction" and "Affichage" pages.
struct SettingsForm {
  int profile_index = 0;  // 0 Québec, 1 international
  int variant_index = 0;  // 0 all spellings, 1 traditional, 2 reformed 1990
  bool realtime = true;
  bool check_spelling = true;
  bool check_grammar = true;
  bool check_typography = true;
  bool check_style = true;
  bool show_regional = true;
  int long_sentence_words = 40;
  int font_size = 12;  // whole points, halves away from zero
  bool wrap = true;
  int theme = 0;  // 0 automatic, 1 light, 2 dark
  bool operator==(const SettingsForm&) const = default;
};

SettingsForm form_of(const Settings& settings);

// The settings with the form's values read back (out-of-range indexes take the first
// value), then normalised; show_panel, recent_files, ignored and rule_options are kept.
Settings read_back(Settings settings, const SettingsForm& form);

// A font size not finite becomes 12, then 6..72; the sentence threshold 5..500; at most
// ten recent files.
void normalise(Settings& settings);

// Whether the analysis of a text depends on what differs between the two.
bool same_analysis(const Settings& a, const Settings& b);

// The default preferences, keeping `settings`' recent files.
Settings default_preferences(const Settings& settings);

}  // namespace elvarin::desktop

#endif  // ELVARIN_DESKTOP_MODEL_SETTINGS_FORM_H_
