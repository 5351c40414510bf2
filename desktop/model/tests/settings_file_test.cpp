/*
 * Takes the settings file through load and save on a real folder: missing, broken, partly wrong,
 * unreadable, or blocked by something else at its path. The rule running through the tests is that
 * a save must not destroy what a load could not understand. Broken text is moved aside under a
 * dated name, a single bad value costs that value alone, and a file that cannot be read makes the
 * later save fail. Tests of what reached the disk read it back through a new SettingsFile or as
 * raw text.
 */
#include "desktop/model/settings_file.h"

#include "desktop/model/tests/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

namespace elvarin::desktop {
namespace {

using testing::file_text;
using ::testing::HasSubstr;
using testing::TempFolder;
using testing::write_file;

// 2026-12-19 at noon, local time.
std::chrono::system_clock::time_point noon() {
  // Years count from 1900 and months from 0, so 126 and 11 mean December 2026. With tm_isdst at
  // -1, mktime works out daylight saving itself.
  std::tm tm{};
  tm.tm_year = 126;
  tm.tm_mon = 11;
  tm.tm_mday = 19;
  tm.tm_hour = 12;
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

TEST(SettingsFile, MissingFileGivesDefaultsAndTheFirstSaveCreatesTheFolder) {
  TempFolder tmp;
  // Neither "a" nor "elvarin" exists yet, so the save has two levels to create.
  SettingsFile file(tmp.path() / "a" / "elvarin");
  const auto loaded = file.load();
  EXPECT_EQ(loaded.settings, Settings{});
  EXPECT_FALSE(loaded.notice);
  Settings s;
  s.wrap = false;
  ASSERT_TRUE(file.save(s));
  EXPECT_EQ(file_text(file.path()), s.to_json());
  EXPECT_EQ(SettingsFile(file.dir()).load().settings, s);
}

// A file that is not one JSON object is kept aside before anything overwrites it.
TEST(SettingsFile, UnparsableFileIsSetAsideAndTheUserTold) {
  TempFolder tmp;
  // The text stops inside the "ignored" array, so nothing in it can be parsed, though a recent
  // file is still legible to a person.
  const std::string corrupt = "{\"recent_files\": [\"/home/léa/thèse.txt\"], \"ignored\": [";
  write_file(tmp.path() / "settings.json", corrupt);
  SettingsFile file(tmp.path());
  // The date is passed in because it becomes part of the name the file is kept under.
  const auto loaded = file.load(noon());
  EXPECT_EQ(loaded.settings, Settings{});
  ASSERT_TRUE(loaded.notice);
  EXPECT_THAT(*loaded.notice, HasSubstr("« settings.json.invalide-2026-12-19 »"));
  EXPECT_EQ(file_text(tmp.path() / "settings.json.invalide-2026-12-19"), corrupt);
  ASSERT_TRUE(file.save(Settings{}));
  EXPECT_EQ(file_text(tmp.path() / "settings.json.invalide-2026-12-19"), corrupt);

  // A second bad file the same day never replaces the first one kept aside.
  write_file(tmp.path() / "settings.json", "[]");
  const auto again = SettingsFile(tmp.path()).load(noon());
  ASSERT_TRUE(again.notice);
  EXPECT_THAT(*again.notice, HasSubstr("settings.json.invalide-2026-12-19-2"));
  EXPECT_EQ(file_text(tmp.path() / "settings.json.invalide-2026-12-19"), corrupt);
  EXPECT_EQ(file_text(tmp.path() / "settings.json.invalide-2026-12-19-2"), "[]");
}

// One bad value: the rest of the file survives the next save, unknown keys included.
TEST(SettingsFile, OneBadValueLosesNothingElseAtTheNextSave) {
  TempFolder tmp;
  // "sombre" is not an accepted theme, and "fenetre" is a key the settings do not know; the other
  // values are good.
  write_file(tmp.path() / "settings.json",
             R"({"theme": "sombre", "recent_files": ["/a.txt"], "ignored": [{"rule_id": "spell", "text": "Kebec"}],)"
             R"( "rule_options": {"neg": false}, "fenetre": {"x": 10}})");
  SettingsFile file(tmp.path());
  const auto loaded = file.load();
  ASSERT_TRUE(loaded.notice);
  EXPECT_THAT(*loaded.notice, HasSubstr("theme"));
  // Saves what load returned, not fresh defaults: the good values and the unknown key travel
  // through loaded.settings.
  ASSERT_TRUE(file.save(loaded.settings));
  const auto back = SettingsFile(tmp.path()).load();
  // No notice this time, because the save no longer wrote the refused theme.
  EXPECT_FALSE(back.notice);
  EXPECT_EQ(back.settings.recent_files, std::vector<std::string>{"/a.txt"});
  EXPECT_EQ(back.settings.ignored, (std::vector<IgnoredItem>{{"spell", "Kebec"}}));
  EXPECT_EQ(back.settings.rule_options, (std::map<std::string, bool>{{"neg", false}}));
  EXPECT_EQ(back.settings.unknown.at("fenetre"), json::Value::parse(R"({"x": 10})"));
}

TEST(SettingsFile, FolderInPlaceOfTheFileIsNeverReplaced) {
  TempFolder tmp;
  // The folder has something in it, so the last check can tell whether it was replaced or emptied.
  std::filesystem::create_directories(tmp.path() / "settings.json" / "dedans");
  SettingsFile file(tmp.path());
  const auto loaded = file.load();
  ASSERT_TRUE(loaded.notice);
  EXPECT_THAT(*loaded.notice, HasSubstr("Préférences illisibles"));
  EXPECT_FALSE(file.save(Settings{}));
  EXPECT_TRUE(std::filesystem::is_directory(tmp.path() / "settings.json" / "dedans"));
}

TEST(SettingsFile, UnreadableFileIsNeverWrittenOver) {
  // The superuser reads a file whatever its mode, so the load would succeed and the test would
  // prove nothing.
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  TempFolder tmp;
  const auto path = tmp.path() / "settings.json";
  write_file(path, R"({"wrap": false})");
  // A file's own mode does not stop another from being renamed over it, since that depends on the
  // folder. The refusal must therefore come from save.
  std::filesystem::permissions(path, std::filesystem::perms::none);
  SettingsFile file(tmp.path());
  const auto loaded = file.load();
  ASSERT_TRUE(loaded.notice);
  const auto saved = file.save(Settings{});
  ASSERT_FALSE(saved);
  EXPECT_THAT(settings_save_failure(saved.error()), HasSubstr("Impossible d'enregistrer les préférences : "));
  // Read permission is given back so that the test can look at the content.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  EXPECT_EQ(file_text(path), R"({"wrap": false})");
}

TEST(SettingsFile, FailedSaveReturnsTheReason) {
  TempFolder tmp;
  write_file(tmp.path() / "fichier", "x");
  SettingsFile file(tmp.path() / "fichier" / "elvarin");  // a file where a folder should be
  const auto saved = file.save(Settings{});
  ASSERT_FALSE(saved);
  EXPECT_THAT(saved.error(), HasSubstr("fichier"));
}

}  // namespace
}  // namespace elvarin::desktop
