/*
 * Checks the passage between Settings and the whole numbers and list indexes a settings window
 * edits. form_of rounds and maps towards the window, and read_back brings values into range on the
 * way back, so whatever the form holds ends as usable settings. The same limits count when two
 * settings are compared to decide whether the text must be analysed again.
 */
#include "desktop/model/settings_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace elvarin::desktop {
namespace {

TEST(SettingsForm, ReadBackNormalises) {
  struct Case {
    int sentence_words;
    int font_size;
    // The form holds a signed int and the settings an unsigned size. The limit must apply before
    // the conversion: -7 converted first would become a huge number and end at 500, not 5.
    std::size_t stored_words;
    float stored_size;
  };
  // Sentence lengths are held to 5–500 and font sizes to 6–72. So {3, 80} becomes 5 and 72, 501
  // becomes 500, and the bounds themselves pass unchanged.
  const Case cases[] = {
      {3, 80, 5, 72.0F}, {-7, 2, 5, 6.0F}, {40, 12, 40, 12.0F}, {501, 72, 500, 72.0F}, {5, 6, 5, 6.0F}};
  for (const Case& c : cases) {
    SettingsForm form;
    form.long_sentence_words = c.sentence_words;
    form.font_size = c.font_size;
    const Settings s = read_back(Settings{}, form);
    EXPECT_EQ(s.long_sentence_words, c.stored_words) << c.sentence_words;
    EXPECT_EQ(s.font_size, c.stored_size) << c.font_size;
  }
}

TEST(SettingsForm, NormaliseFontSizesAndRecentFiles) {
  Settings s;
  // NaN compares false with both bounds, so a range check alone would let it through. Infinity
  // also goes to the default 12, not to the upper limit 72.
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    s.font_size = bad;
    normalise(s);
    EXPECT_EQ(s.font_size, 12.0F);
  }
  // Twelve copies of one path leave ten: the list is cut to length, and equal entries are not
  // merged.
  s.recent_files.assign(12, "/tmp/a.txt");
  normalise(s);
  EXPECT_EQ(s.recent_files.size(), 10U);
}

TEST(SettingsForm, FormOfRoundsHalvesAwayFromZeroAndMapsIndexes) {
  Settings s;
  // 12.5 tells the rounding rules apart: half away from zero gives 13, half to even would give 12.
  s.font_size = 12.5F;
  s.profile = core::Profile::International;
  s.variant = core::SpellingVariant::Reform1990;
  s.theme = Theme::Dark;
  SettingsForm form = form_of(s);
  EXPECT_EQ(form.font_size, 13);
  EXPECT_EQ(form.profile_index, 1);
  EXPECT_EQ(form.variant_index, 2);
  EXPECT_EQ(form.theme, 2);
  s.font_size = 12.4F;
  EXPECT_EQ(form_of(s).font_size, 12);
  // Reading back what the window shows gives the same settings (out-of-range indexes: first value).
  s.font_size = 13.0F;
  // This holds because 13.0 is a whole number; a size of 12.4 would come back as 12.
  EXPECT_EQ(read_back(s, form_of(s)), s);
  // One index too high, one negative, and 3, which is just past the 2 that stands for Dark.
  form.profile_index = 7;
  form.variant_index = -1;
  form.theme = 3;
  const Settings back = read_back(s, form);
  EXPECT_EQ(back.profile, core::Profile::Quebec);
  EXPECT_EQ(back.variant, core::SpellingVariant::All);
  EXPECT_EQ(back.theme, Theme::Auto);
}

TEST(SettingsForm, OnlyAnalysisSettingsAskForANewAnalysis) {
  const Settings base;
  struct Case {
    const char* what;
    // A plain function pointer is enough because none of the lambdas captures anything.
    void (*change)(Settings&);
    bool same;
  };
  const Case cases[] = {
      {"theme", [](Settings& s) { s.theme = Theme::Dark; }, true},
      {"font size", [](Settings& s) { s.font_size = 20.0F; }, true},
      {"wrap", [](Settings& s) { s.wrap = false; }, true},
      {"realtime", [](Settings& s) { s.realtime = false; }, true},
      {"ignored",
       [](Settings& s) {
         s.ignored.push_back({"r", "t"});
       },
       true},
      {"profile", [](Settings& s) { s.profile = core::Profile::International; }, false},
      {"variant", [](Settings& s) { s.variant = core::SpellingVariant::Classic; }, false},
      {"style", [](Settings& s) { s.check_style = false; }, false},
      {"regional", [](Settings& s) { s.show_regional = false; }, false},
      {"threshold", [](Settings& s) { s.long_sentence_words = 41; }, false},
      {"threshold clamped alike", [](Settings& s) { s.long_sentence_words = 40; }, true},
      {"rule option", [](Settings& s) { s.rule_options["nbsp"] = true; }, false},
  };
  for (const Case& c : cases) {
    // Starts again from the defaults for each case, so one change cannot hide or cause the result
    // of the next.
    Settings changed = base;
    c.change(changed);
    EXPECT_EQ(same_analysis(base, changed), c.same) << c.what;
  }
  Settings low = base;
  Settings lower = base;
  low.long_sentence_words = 2;
  lower.long_sentence_words = 4;
  EXPECT_TRUE(same_analysis(low, lower));  // both count as 5
}

TEST(SettingsForm, DefaultPreferencesKeepRecentFilesOnly) {
  Settings s;
  s.recent_files = {"/a", "/b"};
  s.ignored.push_back({"r", "t"});
  s.rule_options["x"] = true;
  s.theme = Theme::Dark;
  // Built from defaults plus the recent files, so the comparison also proves that the ignored
  // items, the rule option and the theme were reset.
  Settings expected;
  expected.recent_files = s.recent_files;
  EXPECT_EQ(default_preferences(s), expected);
}

}  // namespace
}  // namespace elvarin::desktop
