/*
 * Checks where a save really lands when the file system has changed since the document was opened.
 * Each case builds the same small tree, loads docs/notes.txt, applies its change, then asks
 * save_target about a path. The answer depends on what the path resolves to at that moment,
 * compared with the real path recorded at load time, so the change has to come between the two
 * calls.
 */
#include "desktop/model/save_target.h"

#include "desktop/model/tests/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>

namespace elvarin::desktop::document {
namespace {

using testing::TempFolder;
using testing::write_file;
namespace fs = std::filesystem;

// What another program did between the open of "docs/notes.txt" and the save, and where the
// save then lands: the document's own file (asked about only when it changed), or another
// file reached through a link (asked about, naming it).
TEST(SaveTarget, OwnFileOrAnotherOneThroughALink) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& folder)> meanwhile;
    const char* saved_as;  // relative to the folder
    // Three separate answers: a new name sets none of them, and a link back to the document sets
    // own_file and through_link together. The elsewhere flag marks a path led by a link to some
    // other file.
    bool own_file, elsewhere, through_link;
    const char* lands;  // the file written, relative to the folder
  };
  const Case cases[] = {
      {"rien", [](const fs::path&) {}, "docs/notes.txt", true, false, false, "docs/notes.txt"},
      {"remplacé par un autre enregistrement",
       [](const fs::path& f) {
         write_file(f / "docs/nouveau", "v2");
         // The rename puts a different file under the same name. It still counts as the document's
         // own, since the path resolves to the same place.
         fs::rename(f / "docs/nouveau", f / "docs/notes.txt");
       },
       "docs/notes.txt", true, false, false, "docs/notes.txt"},
      {"effacé", [](const fs::path& f) { fs::remove(f / "docs/notes.txt"); }, "docs/notes.txt", true, false, false,
       "docs/notes.txt"},
      {"remplacé par un lien",
       [](const fs::path& f) {
         fs::remove(f / "docs/notes.txt");
         fs::create_symlink(f / "secret.txt", f / "docs/notes.txt");
       },
       "docs/notes.txt", false, true, true, "secret.txt"},
      {"dossier remplacé par un lien",
       [](const fs::path& f) {
         // Here the link is the parent folder, not the last part of the path. So through_link
         // stays false, yet the save would land in autre/notes.txt and elsewhere must be true.
         fs::rename(f / "docs", f / "vieux");
         fs::create_symlink(f / "autre", f / "docs");
       },
       "docs/notes.txt", false, true, false, "autre/notes.txt"},
      {"enregistrer sous, nom nouveau", [](const fs::path&) {}, "neuf.txt", false, false, false, "neuf.txt"},
      {"enregistrer sous, lien posé", [](const fs::path& f) { fs::create_symlink(f / "secret.txt", f / "piege.txt"); },
       "piege.txt", false, true, true, "secret.txt"},
      {"enregistrer sous, lien vers le document",
       [](const fs::path& f) { fs::create_symlink(f / "docs/notes.txt", f / "alias.txt"); }, "alias.txt", true, false,
       true, "docs/notes.txt"},
  };
  for (const Case& c : cases) {
    TempFolder tmp;
    // Resolved first because the expected paths are compared as written: a temporary folder that
    // is itself reached through a link would make them all differ.
    const fs::path folder = fs::canonical(tmp.path());
    fs::create_directories(folder / "docs");
    fs::create_directories(folder / "autre");
    write_file(folder / "docs/notes.txt", "v1");
    write_file(folder / "secret.txt", "secret");
    // Same file name as the document, so that swapping the docs folder for a link leads to an
    // existing file with other content.
    write_file(folder / "autre/notes.txt", "autre");
    auto loaded = load(folder / "docs/notes.txt");
    ASSERT_TRUE(loaded) << c.what;
    EXPECT_EQ(loaded->real_path, folder / "docs/notes.txt") << c.what;
    // Filled in by hand with what an open document remembers: the path asked for, the stamp and
    // the resolved path.
    DocumentInfo document;
    document.path = folder / "docs/notes.txt";
    document.stamp = loaded->stamp;
    document.real_path = loaded->real_path;
    c.meanwhile(folder);
    const SaveTarget target = save_target(folder / c.saved_as, document);
    EXPECT_EQ(target.own_file, c.own_file) << c.what;
    EXPECT_EQ(target.elsewhere, c.elsewhere) << c.what;
    EXPECT_EQ(target.through_link, c.through_link) << c.what;
    // The target names the resolved file, not the link: saving as piege.txt gives secret.txt.
    EXPECT_EQ(target.file, folder / c.lands) << c.what;
  }
}

}  // namespace
}  // namespace elvarin::desktop::document
