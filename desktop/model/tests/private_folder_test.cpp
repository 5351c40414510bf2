/*
 * Runs make_private_folder on real entries under a temporary folder: a missing path, a full
 * folder, a plain file, a symbolic link, a hostile umask and a parent that is no folder. Where the
 * call succeeds, expect_private looks at the resulting entry itself and wants a directory of mode
 * 0700 owned by the effective user. The last test feeds private_folder_fault bare mode and owner
 * values, so that a folder owned by another user can be tried without the rights to create one.
 */
#include "desktop/model/private_folder.h"

#include "desktop/model/tests/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace elvarin::desktop {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::write_file;

// Mode bits and owner of an entry, without following a link.
struct stat entry(const fs::path& path) {
  struct stat info {};
  // A failed lstat is recorded but does not stop the test; the zeroed struct returned then fails
  // the directory check in expect_private too.
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info;
}

void expect_private(const fs::path& path) {
  const struct stat info = entry(path);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  // The mask 07777 keeps the setuid, setgid and sticky bits as well, so a folder at 02700 fails
  // although its nine permission bits are right.
  EXPECT_EQ(info.st_mode & 07777, 0700u);
  EXPECT_EQ(info.st_uid, ::geteuid());
}

TEST(PrivateFolder, CreatedWithItsParentsForTheUserAlone) {
  TempFolder temp;
  const fs::path folder = temp.path() / "a" / "b" / "elvarin-autotest-1";
  ASSERT_TRUE(make_private_folder(folder).has_value());
  expect_private(folder);
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST(PrivateFolder, WhatHadTheNameIsReplaced) {
  TempFolder temp;
  const fs::path folder = temp.path() / "elvarin-autotest-2";
  fs::create_directories(folder / "old");
  // A file two levels down makes the old folder non-empty, so a plain rmdir could not clear the
  // name.
  write_file(folder / "old" / "settings.json", "{}");
  ::chmod(folder.c_str(), 0777);
  ASSERT_TRUE(make_private_folder(folder).has_value());
  expect_private(folder);
  EXPECT_TRUE(fs::is_empty(folder));

  const fs::path file = temp.path() / "elvarin-autotest-3";
  write_file(file, "placed first");
  ASSERT_TRUE(make_private_folder(file).has_value());
  expect_private(file);
}

// A link placed at the name is removed; the folder it points to is left alone.
TEST(PrivateFolder, LinkAtTheNameIsNeverFollowed) {
  TempFolder temp;
  const fs::path outside = temp.path() / "outside";
  fs::create_directory(outside);
  write_file(outside / "keep.txt", "kept");
  const fs::path folder = temp.path() / "elvarin-autotest-4";
  fs::create_directory_symlink(outside, folder);
  ASSERT_TRUE(make_private_folder(folder).has_value());
  expect_private(folder);
  EXPECT_TRUE(fs::exists(outside / "keep.txt"));
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST(PrivateFolder, ModeIsSetWhateverTheUmask) {
  TempFolder temp;
  // This umask strips all permission bits from whatever is created: a mkdir asking for 0700 yields
  // 0000. The test passes only if the mode is set after creation.
  const mode_t previous = ::umask(0777);
  const auto made = make_private_folder(temp.path() / "masked");
  ::umask(previous);
  // Checked after the umask is restored, because ASSERT_TRUE leaves the test at once and the mask
  // belongs to the whole process.
  ASSERT_TRUE(made.has_value()) << made.error();
  expect_private(temp.path() / "masked");
}

TEST(PrivateFolder, ParentThatIsAFileIsAnError) {
  TempFolder temp;
  write_file(temp.path() / "file", "x");
  const auto made = make_private_folder(temp.path() / "file" / "elvarin-autotest-5");
  ASSERT_FALSE(made.has_value());
  EXPECT_NE(made.error().find("impossible de créer"), std::string::npos) << made.error();
}

TEST(PrivateFolder, FaultsOfTheEntryFound) {
  struct Case {
    mode_t mode;
    uid_t owner;
    const char* fault;  // a word of the fault, or null when the entry is fine
  };
  const Case cases[] = {
      {S_IFDIR | 0700, 1000, nullptr},          {S_IFDIR | 0777, 1000, nullptr},  // the caller sets the bits
      {S_IFDIR | 0700, 0, "utilisateur n° 0"},  {S_IFLNK | 0777, 1000, "pas un dossier"},
      {S_IFREG | 0600, 1000, "pas un dossier"},
  };
  for (const Case& c : cases) {
    // The last argument is the user expected to own the entry: owner 1000 matches it, owner 0 is
    // reported by its number.
    const auto fault = private_folder_fault(c.mode, c.owner, 1000);
    if (c.fault == nullptr) {
      EXPECT_FALSE(fault.has_value()) << *fault;
    } else {
      ASSERT_TRUE(fault.has_value()) << c.fault;
      EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
    }
  }
}

}  // namespace
}  // namespace elvarin::desktop
