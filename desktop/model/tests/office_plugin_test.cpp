// The office plug-in: copy, swap, removal, and the faults of links, overlaps and failed
// copies.
#include "desktop/model/integration_changes.h"
#include "desktop/model/integration_detect.h"
#include "desktop/model/office_plugin.h"
#include "desktop/model/tests/integration_fixture.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace elvarin::desktop::integration {
namespace {

using desktop::testing::file_text;
using desktop::testing::write_file;
using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace fs = std::filesystem;

// Each test has two sides: the source folder made by ship() and the installed copy at user(),
// which lies under the temporary home. Most checks compare the two or look at what is left beside
// the copy.
class Plugin : public desktop::testing::IntegrationTest {
 protected:
  // The shipped plug-in, named by ELVARIN_PLUGIN_DIR.
  fs::path ship() {
    // The source needs a config.json to pass for a plug-in. The script's unusual mode, 0750, is
    // there so that a copy made with default permissions would be noticed.
    const fs::path dir = root() / "livré" / std::string(kPluginFolderName);
    fs::create_directories(dir / "scripts");
    write_file(dir / "config.json", R"({"name": "Elvarin"})");
    write_file(dir / "scripts" / "code.js", "// code");
    ::chmod((dir / "scripts" / "code.js").c_str(), 0750);
    ::setenv("ELVARIN_PLUGIN_DIR", dir.c_str(), 1);
    return dir;
  }
  // Needs a home folder: without one there is no value to take, so tests that reset the home must
  // not call it with that in mind for their own Places.
  fs::path user() const { return user_plugin_dir(places()).value(); }
  // Counts the installed copy too: 1 after a good install, 0 after a failed first one, and more if
  // a staging folder or an old copy stayed behind. The parent folder must exist, or the iterator
  // throws.
  std::size_t entries_beside_user() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(user().parent_path()), fs::directory_iterator()));
  }
};

// The plug-in the program ships, from our tree: a plug-in folder of the suite's layout
// whose description names its identifier and files that are there.
TEST(ShippedPlugin, OurFolderIsAWholePlugin) {
  // Reads the source tree itself, not the temporary home, so a mistake in the real plug-in's
  // description fails here.
  const fs::path folder = fs::path(ELVARIN_SOURCE_ROOT) / "desktop/plugin-ulmora" / std::string(kPluginFolderName);
  ASSERT_TRUE(holds_plugin(folder));
  auto config = json::parse(file_text(folder / "config.json"));
  ASSERT_TRUE(config) << config.error().message();
  EXPECT_EQ(config->value("guid", ""), "asc." + std::string(kPluginFolderName));
  const json::Value& variations = config->value("variations", json::Value::array());
  // An empty list would let the loop below pass without checking a single file.
  ASSERT_TRUE(variations.is_array() && !variations.empty());
  for (const json::Value& variation : variations) {
    EXPECT_TRUE(fs::is_regular_file(folder / variation.value("url", "")));
    for (const json::Value& icon : variation.value("icons", json::Value::array()))
      EXPECT_TRUE(fs::is_regular_file(folder / icon.get<std::string>())) << icon;
    EXPECT_FALSE(variation.value("descriptionLocale", json::Value::object()).value("fr", "").empty());
  }
}

// Beside the program it is found and the Intégration page's switch installs it whole.
TEST_F(Plugin, TheShippedPluginInstallsFromBesideTheProgram) {
  const fs::path ours = fs::path(ELVARIN_SOURCE_ROOT) / "desktop/plugin-ulmora" / std::string(kPluginFolderName);
  const fs::path bin = root() / "usr" / "bin";
  // Found from the program's place alone, since the fixture unsets ELVARIN_PLUGIN_DIR: from
  // usr/bin the search has to reach usr/share/elvarin/plugin-ulmora.
  const fs::path shipped = root() / "usr/share/elvarin/plugin-ulmora" / std::string(kPluginFolderName);
  fs::create_directories(bin);
  fs::create_directories(shipped.parent_path());
  fs::copy(ours, shipped, fs::copy_options::recursive);
  write_file(bin / "elvarin", "");
  Places at = places();
  at.program = bin / "elvarin";
  const auto found = shipped_plugin(at);
  ASSERT_TRUE(found);
  // Compares the folders themselves, not their spelling, as the path found may be written
  // differently from the one built here.
  EXPECT_TRUE(fs::equivalent(*found, shipped));
  ASSERT_TRUE(set_integration(at, Kind::OrmaneOffice, true));
  // Walks the source, so a regular file missing from the copy is caught, while an extra file in
  // the copy would not be.
  for (const auto& entry : fs::recursive_directory_iterator(ours)) {
    const fs::path copied = user() / fs::relative(entry.path(), ours);
    if (entry.is_regular_file()) {
      EXPECT_EQ(file_text(copied), file_text(entry.path())) << copied;
    }
  }
}

TEST_F(Plugin, InstallCopiesRegularFilesAndFoldersOnly) {
  const fs::path shipped = ship();
  // Neither entry may be copied: following the link would bring in a file from outside the
  // plug-in, and reading the FIFO would wait for a writer.
  fs::create_symlink("/etc/passwd", shipped / "lien");
  ASSERT_EQ(::mkfifo((shipped / "fifo").c_str(), 0600), 0);
  ASSERT_EQ(set_integration(places(), Kind::OrmaneOffice, true).value(),
            "plugin installé. Redémarrer Ormane Office, puis Plugins → Plugins d'arrière-plan → Elvarin.");
  EXPECT_EQ(file_text(user() / "scripts" / "code.js"), "// code");
  EXPECT_EQ(fs::status(user() / "scripts" / "code.js").permissions() & fs::perms::mask, fs::perms(0750));
  // symlink_status looks at the entry itself. A plain exists(path) follows links, so it would
  // report a copied link with a missing target as absent.
  EXPECT_FALSE(fs::exists(fs::symlink_status(user() / "lien")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(user() / "fifo")));
  EXPECT_EQ(entries_beside_user(), 1U);  // no staging folder left
  // Installed in the profile while the suite is not found: listed, on, switchable.
  const auto row = plugin_row(json::Value::object(), places());
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->enabled);
  EXPECT_TRUE(row->switchable);
  EXPECT_FALSE(row->path);
  EXPECT_THAT(row->note, StartsWith("Plugin Elvarin installé dans votre profil."));
}

TEST_F(Plugin, ReinstallSwapsTheWholeCopy) {
  ship();
  ASSERT_TRUE(install_plugin(places()));
  // This file exists only in the installed copy. Copying over the old folder would leave it there,
  // so its absence afterwards proves that the folder was exchanged whole.
  write_file(user() / "ancien.txt", "reste d'avant");
  ASSERT_TRUE(install_plugin(places()));
  EXPECT_FALSE(fs::exists(user() / "ancien.txt"));
  EXPECT_TRUE(holds_plugin(user()));
  EXPECT_EQ(entries_beside_user(), 1U);
}

TEST_F(Plugin, RemovalNeverFollowsALinkInside) {
  ship();
  ASSERT_TRUE(install_plugin(places()));
  const fs::path outside = root() / "dehors";
  fs::create_directory(outside);
  write_file(outside / "précieux.txt", "à garder");
  // A removal that descended through this link would delete the file outside. Only the link may
  // go, along with the folder that holds it.
  fs::create_directory_symlink(outside, user() / "lien");
  ASSERT_EQ(set_integration(places(), Kind::OrmaneOffice, false).value(), "plugin retiré. Redémarrer Ormane Office.");
  EXPECT_FALSE(fs::exists(fs::symlink_status(user())));
  EXPECT_EQ(file_text(outside / "précieux.txt"), "à garder");
  EXPECT_TRUE(remove_plugin(places()));  // nothing left to remove
}

TEST_F(Plugin, ALinkOrAForeignFolderInTheTargetsPlaceIsLeftAlone) {
  ship();
  const fs::path outside = root() / "autre-plugin";
  fs::create_directory(outside);
  // Seen through the link, this folder looks like a plug-in because it has a config.json. It must
  // still count as foreign, so the link itself has to be examined before its content.
  write_file(outside / "config.json", "{}");
  fs::create_directories(user().parent_path());
  fs::create_directory_symlink(outside, user());
  EXPECT_EQ(presence(user()).value(), Presence::Foreign);
  EXPECT_THAT(remove_plugin(places()).error(), HasSubstr("n'est pas le plugin Elvarin"));
  EXPECT_THAT(install_plugin(places()).error(), HasSubstr("n'est pas le plugin Elvarin"));
  EXPECT_TRUE(fs::is_symlink(user()));
  EXPECT_EQ(file_text(outside / "config.json"), "{}");
  // The suite is not found either, so a foreign entry at the plug-in's place is not enough to
  // produce a row.
  EXPECT_FALSE(plugin_row(json::Value::object(), places()));

  // Second case: a real folder, but without config.json. It may hold the user's own files, so both
  // installing and removing must refuse it.
  fs::remove(user());
  fs::create_directory(user());
  write_file(user() / "notes.txt", "à moi");
  EXPECT_FALSE(install_plugin(places()));
  EXPECT_FALSE(remove_plugin(places()));
  EXPECT_EQ(file_text(user() / "notes.txt"), "à moi");
}

TEST_F(Plugin, OverlappingFoldersAreRefused) {
  ship();
  fs::create_directories(user());
  // With a config.json the target does not pass for a foreign folder, which leaves the overlap as
  // the reason for each refusal below.
  write_file(user() / "config.json", "{}");
  // The three ways to overlap: the source is the target, contains it, or lies inside it. In each
  // of them, replacing the target could destroy the source or copy a folder into itself.
  for (const fs::path& shipped : {user(), user().parent_path(), user() / "sous"}) {
    fs::create_directories(shipped);
    write_file(shipped / "config.json", "{}");
    ::setenv("ELVARIN_PLUGIN_DIR", shipped.c_str(), 1);
    EXPECT_THAT(install_plugin(places()).error(), HasSubstr("se chevauchent")) << shipped;
  }
  EXPECT_TRUE(fs::exists(user() / "config.json"));
}

TEST_F(Plugin, AFailedCopyNeverLooksInstalledAndKeepsTheOldCopy) {
  const fs::path shipped = ship();
  const int fd = ::open((shipped / "gros.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  // Gives the file a length of 4096 bytes without writing any data. That exceeds the cap of 1024
  // passed below, so the copy fails partway for a known reason.
  ASSERT_EQ(::ftruncate(fd, 4096), 0);
  ::close(fd);
  const auto failed = install_plugin(places(), /*file_cap=*/1024);
  ASSERT_FALSE(failed);
  EXPECT_THAT(failed.error(), StartsWith("Copie du plugin impossible ("));
  EXPECT_EQ(presence(user()).value(), Presence::Absent);
  // Nothing at all remains, not even the staging folder, so a failed first install cannot be
  // mistaken for a finished one.
  EXPECT_EQ(entries_beside_user(), 0U);

  ASSERT_TRUE(install_plugin(places()));
  // The source has no such file, so finding it after the second failure shows that the old copy
  // was never exchanged or rebuilt.
  write_file(user() / "marque.txt", "ancienne copie");
  EXPECT_FALSE(install_plugin(places(), 1024));
  EXPECT_EQ(file_text(user() / "marque.txt"), "ancienne copie");
  EXPECT_EQ(entries_beside_user(), 1U);
}

TEST_F(Plugin, OnlyNotFoundCountsAsAbsent) {
  ship();
  fs::create_symlink(home() / ".local", home() / ".local");  // a loop: ELOOP, not absence
  // An error, not Absent. Were the loop taken for absence, the removal below would report success
  // without knowing what is there.
  EXPECT_FALSE(presence(user()));
  EXPECT_FALSE(remove_plugin(places()));
  EXPECT_FALSE(install_plugin(places()));
}

TEST_F(Plugin, WithoutHomeFolderNothingIsWrittenAnywhere) {
  ship();
  Places none = places();
  none.home.reset();
  const fs::path here = fs::current_path();
  // If a missing home were treated as an empty path, the target would become relative and land in
  // the current folder. Moving into the temporary root makes such a stray .local visible and keeps
  // it out of the real folder.
  fs::current_path(root());
  EXPECT_THAT(install_plugin(none).error(), HasSubstr("Dossier personnel introuvable"));
  EXPECT_THAT(remove_plugin(none).error(), HasSubstr("Dossier personnel introuvable"));
  EXPECT_FALSE(fs::exists(root() / ".local"));
  // The current folder belongs to the whole process, so it is put back for later tests. The checks
  // above are EXPECT and not ASSERT, which would return before this line.
  fs::current_path(here);
}

TEST_F(Plugin, RowsOfTheOlderSuite) {
  // A suite recorded as a program file: the system-wide folders are looked for beside it.
  const fs::path suite = root() / "ormane-office";
  // The folder has the right name but no config.json yet, so the first row must report it without
  // calling the plug-in enabled.
  fs::create_directories(suite / "editors" / "sdkjs-plugins" / std::string(kPluginFolderName));
  write_file(suite / "lanceur", "x");
  const json::Value content =
      json::Value::parse(R"({"products": {"ormane-office": {"path": ")" + (suite / "lanceur").string() + R"("}}})");
  auto row = plugin_row(content, places());
  ASSERT_TRUE(row);
  EXPECT_FALSE(row->enabled);
  EXPECT_THAT(row->note, HasSubstr("« Elvarin-Plugin-Ulmora »"));
  EXPECT_FALSE(row->switchable);

  // Now the plug-in is whole, and the row turns to enabled. It stays unswitchable because this
  // copy serves all users, not just this profile.
  write_file(suite / "editors" / "sdkjs-plugins" / std::string(kPluginFolderName) / "config.json", "{}");
  row = plugin_row(content, places());
  EXPECT_TRUE(row->enabled);
  EXPECT_FALSE(row->switchable);
  EXPECT_THAT(row->note, StartsWith("Plugin Elvarin installé pour tous les utilisateurs ("));

  fs::remove_all(suite / "editors");
  // No plug-in was shipped until now. With one available and the system-wide folder gone, the row
  // can be switched and offers an install in the profile.
  ship();
  row = plugin_row(content, places());
  EXPECT_TRUE(row->switchable);
  EXPECT_EQ(row->note, "Cocher pour installer le plugin Elvarin dans votre profil (redémarrer Ormane Office ensuite).");
  EXPECT_EQ(row->path, (suite / "lanceur").string());
}

}  // namespace
}  // namespace elvarin::desktop::integration
