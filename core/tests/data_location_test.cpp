/*
 * Checks how the lexical database is looked for on disk: the ordered list of candidate paths, the
 * choice of the first one that is a regular file, and the places taken from the environment. The
 * search tests build their own places under a temporary folder, so what is installed on the
 * machine can't change their result. The tests of the process's own places set environment
 * variables and then ask again, which shows that the environment is read at each call. The last
 * test fixes the message shown when nothing is found.
 */
#include "core/data_location.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "core/tests/engine_database.h"

namespace elvarin::core {
namespace {

using std::filesystem::path;
using testing::TempDir;

// Makes the missing parent folders first, since opening a stream for writing creates none. The
// stream is a temporary, closed at the end of the statement, so the file is there when the
// function returns.
void touch(const path& p) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p) << "x";
}

// Compares paths alone: nothing needs to exist. A configured path gives two candidates, first as a
// folder holding the file, then as the file itself, and both come before the environment's.
TEST(DictionaryCandidates, SearchOrder) {
  const DataPlaces places{"/env", "/opt/elvarin/bin", "/home/u/.local/share/elvarin", "/src/build/data"};
  const std::vector<path> expected = {
      "/conf/elvarin-fr-2026.sqlite",
      "/conf",
      "/env/elvarin-fr-2026.sqlite",
      "/opt/elvarin/bin/data/elvarin-fr-2026.sqlite",
      "/opt/elvarin/bin/../share/elvarin/elvarin-fr-2026.sqlite",
      "/opt/elvarin/bin/../Resources/data/elvarin-fr-2026.sqlite",
      "/opt/elvarin/bin/../lib/elvarin/data/elvarin-fr-2026.sqlite",
      "/home/u/.local/share/elvarin/elvarin-fr-2026.sqlite",
      "/src/build/data/elvarin-fr-2026.sqlite",
  };
  EXPECT_EQ(dictionary_candidates(path("/conf"), places), expected);
  EXPECT_EQ(dictionary_candidates(std::nullopt, DataPlaces{}), std::vector<path>{});
  // A place that is not set adds no candidate, so one place gives one path.
  EXPECT_EQ(dictionary_candidates(std::nullopt, DataPlaces{.user_data = "/u"}),
            std::vector<path>{"/u/elvarin-fr-2026.sqlite"});
}

// Every place a folder of its own under one temporary folder.
struct Tree {
  // Must stay before the places, whose initialisers use it: members are initialised in the order
  // of their declaration.
  TempDir dir;
  DataPlaces places{dir / "env", dir / "bin", dir / "user", dir / "build"};
  path file_in(std::string_view folder) const { return dir / folder / kDatabaseFileName; }
};

// Files are added from the last place of the search order to the first and never removed, so each
// new one has to win over those already there.
TEST(FindDictionary, FirstExistingRegularFileWins) {
  Tree t;
  EXPECT_EQ(find_dictionary(std::nullopt, t.places), std::nullopt);

  touch(t.file_in("build"));
  EXPECT_EQ(find_dictionary(std::nullopt, t.places), t.file_in("build"));
  touch(t.file_in("user"));
  EXPECT_EQ(find_dictionary(std::nullopt, t.places), t.file_in("user"));
  std::filesystem::create_directories(t.dir / "bin");  // so that bin/.. leads somewhere
  touch(t.dir / "share" / "elvarin" / kDatabaseFileName);
  // The result keeps its « .. »: paths compare by their elements, so a normalised path would not
  // be equal.
  EXPECT_EQ(find_dictionary(std::nullopt, t.places), t.dir / "bin" / ".." / "share" / "elvarin" / kDatabaseFileName);
  touch(t.dir / "bin" / "data" / kDatabaseFileName);
  EXPECT_EQ(find_dictionary(std::nullopt, t.places), t.dir / "bin" / "data" / kDatabaseFileName);
  touch(t.file_in("env"));
  EXPECT_EQ(find_dictionary(std::nullopt, t.places), t.file_in("env"));

  // A configured folder or file comes first; one that does not exist falls through.
  touch(t.file_in("conf"));
  EXPECT_EQ(find_dictionary(t.dir / "conf", t.places), t.file_in("conf"));
  EXPECT_EQ(find_dictionary(t.file_in("conf"), t.places), t.file_in("conf"));
  // The configured folder is absent, so the search goes on to the environment's file instead of
  // failing.
  EXPECT_EQ(find_dictionary(t.dir / "nowhere", t.places), t.file_in("env"));
}

TEST(FindDictionary, FoldersAreNotFilesAndLinksAreFollowed) {
  Tree t;
  std::filesystem::create_directories(t.file_in("env"));  // a folder with the file's name
  std::filesystem::create_directories(t.dir / "user");
  std::filesystem::create_symlink(t.dir / "missing", t.file_in("user"));  // dangling
  EXPECT_EQ(find_dictionary(std::nullopt, t.places), std::nullopt);

  touch(t.file_in("build"));
  std::filesystem::create_directories(t.dir / "bin" / "data");
  // A link to a real file counts as one, and the answer is the link's own path, not that of its
  // target.
  std::filesystem::create_symlink(t.file_in("build"), t.dir / "bin" / "data" / kDatabaseFileName);
  EXPECT_EQ(find_dictionary(std::nullopt, t.places), t.dir / "bin" / "data" / kDatabaseFileName);
}

TEST(DataPlacesOfTheProcess, ElvarinDataNamesAFolder) {
  const TempDir dir;
  ASSERT_EQ(::setenv("ELVARIN_DATA", dir.path().c_str(), 1), 0);
  EXPECT_EQ(current_data_places().env_data, dir.path());
  // Only this path is ruled out, as another place of the running process, such as the build
  // folder, may hold a database.
  EXPECT_NE(find_dictionary(std::nullopt), dir / kDatabaseFileName);  // not there yet
  touch(dir / kDatabaseFileName);
  EXPECT_EQ(find_dictionary(std::nullopt), dir / kDatabaseFileName);

  // The byte 0xFF can't occur in UTF-8; such a value is treated as if the variable were not set.
  ASSERT_EQ(::setenv("ELVARIN_DATA", "/tmp/\xFF", 1), 0);
  EXPECT_EQ(current_data_places().env_data, std::nullopt);
  ASSERT_EQ(::unsetenv("ELVARIN_DATA"), 0);
  EXPECT_EQ(current_data_places().env_data, std::nullopt);
  EXPECT_TRUE(current_data_places().executable_dir.has_value());
}

// The program's own folder name is added below both base folders, which need not exist.
TEST(DataPlacesOfTheProcess, XdgFolders) {
  ASSERT_EQ(::setenv("XDG_DATA_HOME", "/donnees", 1), 0);
  ASSERT_EQ(::setenv("XDG_CONFIG_HOME", "/reglages", 1), 0);
  EXPECT_EQ(user_data_folder(), path("/donnees/elvarin"));
  EXPECT_EQ(current_data_places().user_data, path("/donnees/elvarin"));
  EXPECT_EQ(personal_dictionary_path(), path("/reglages/elvarin/personal-dictionary.txt"));
}

// A known user folder is named in the message; without one, general words take its place.
TEST(DatabaseNotFound, NamesTheFileAndTheUserFolder) {
  EXPECT_EQ(database_not_found_message(DataPlaces{.user_data = "/home/u/.local/share/elvarin"}),
            "fichier elvarin-fr-2026.sqlite introuvable (à côté de l'exécutable, dans "
            "/home/u/.local/share/elvarin ou dans build/data du dépôt)");
  EXPECT_EQ(database_not_found_message(DataPlaces{}),
            "fichier elvarin-fr-2026.sqlite introuvable (à côté de l'exécutable, dans le dossier de données ou dans "
            "build/data du dépôt)");
}

}  // namespace
}  // namespace elvarin::core
