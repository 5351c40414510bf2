/*
 * Converts between the stored preferences and the plain numbers of a window's controls. form_of
 * flattens the settings into a form, and read_back lays a form over a copy of the settings and
 * ends with normalise, which brings the numbers back into their ranges.
 */
#include "desktop/model/settings_form.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace elvarin::desktop {

SettingsForm form_of(const Settings& s) {
  SettingsForm form;
  form.profile_index = s.profile == core::Profile::International ? 1 : 0;
  form.variant_index = s.variant == core::SpellingVariant::Classic      ? 1
                       : s.variant == core::SpellingVariant::Reform1990 ? 2
                                                                        : 0;
  form.realtime = s.realtime;
  form.check_spelling = s.check_spelling;
  form.check_grammar = s.check_grammar;
  form.check_typography = s.check_typography;
  form.check_style = s.check_style;
  form.show_regional = s.show_regional;
  // The minimum is taken before the cast, so a huge threshold shows as the largest int and not as
  // a negative number.
  form.long_sentence_words =
      static_cast<int>(std::min<std::size_t>(s.long_sentence_words, std::numeric_limits<int>::max()));
  // The clamp keeps lround's result within int. 12.5 shows as 13, and read_back then stores 13.
  const float size = std::isfinite(s.font_size) ? std::clamp(s.font_size, -1e6F, 1e6F) : 12.0F;
  form.font_size = static_cast<int>(std::lround(size));
  form.wrap = s.wrap;
  form.theme = window_theme(s.theme);
  return form;
}

void normalise(Settings& s) {
  // This must come before the clamp, which lets NaN through because its comparisons are false.
  if (!std::isfinite(s.font_size)) s.font_size = 12.0F;
  s.font_size = std::clamp(s.font_size, 6.0F, 72.0F);
  s.long_sentence_words = std::clamp<std::size_t>(s.long_sentence_words, 5, 500);
  if (s.recent_files.size() > Settings::kMaxRecentFiles) s.recent_files.resize(Settings::kMaxRecentFiles);
}

Settings read_back(Settings s, const SettingsForm& form) {
  s.profile = form.profile_index == 1 ? core::Profile::International : core::Profile::Quebec;
  s.variant = form.variant_index == 1   ? core::SpellingVariant::Classic
              : form.variant_index == 2 ? core::SpellingVariant::Reform1990
                                        : core::SpellingVariant::All;
  s.realtime = form.realtime;
  s.check_spelling = form.check_spelling;
  s.check_grammar = form.check_grammar;
  s.check_typography = form.check_typography;
  s.check_style = form.check_style;
  s.show_regional = form.show_regional;
  // Without the max, -3 would wrap to a huge unsigned number and normalise would make it 500.
  s.long_sentence_words = static_cast<std::size_t>(std::max(form.long_sentence_words, 0));  // a negative gives 5
  s.font_size = static_cast<float>(form.font_size);
  s.wrap = form.wrap;
  s.theme = form.theme == 1 ? Theme::Light : form.theme == 2 ? Theme::Dark : Theme::Auto;
  normalise(s);
  return s;
}

// Thresholds of 3 and 5 count as the same, since analysis_options clamps both to 5.
bool same_analysis(const Settings& a, const Settings& b) { return a.analysis_options() == b.analysis_options(); }

Settings default_preferences(const Settings& settings) {
  Settings defaults;
  defaults.recent_files = settings.recent_files;
  // Kept so that the next save still writes back the keys the program does not know.
  defaults.unknown = settings.unknown;
  return defaults;
}

}  // namespace elvarin::desktop
