#include "common/atomic_write.h"
#include "common/tests/file_size_limit.h"
#include "common/tests/folder_test.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace elvarin {
namespace {

namespace fs = std::filesystem;

class AtomicWrite : public testing::FolderTest {
 protected:
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::size_t entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {})); }
};

TEST_F(AtomicWrite, CreatesAndReplacesLeavingNoTemporaryFile) {
  const fs::path target = dir_ / "réglages.json";
  ASSERT_TRUE(atomic_write(target, "{}"));
  EXPECT_EQ(read(target), "{}");
  ASSERT_TRUE(atomic_write(target, std::string("a\0b", 3)));
  EXPECT_EQ(read(target), std::string("a\0b", 3));
  EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicWrite, NamedTemporaryExtensionWithoutSync) {
  const fs::path target = dir_ / "mots.txt";
  ASSERT_TRUE(atomic_write(target, "chum\n", {.sync = false, .temp_extension = "tmp"}));
  EXPECT_EQ(read(target), "chum\n");
  EXPECT_FALSE(fs::exists(dir_ / "mots.tmp"));
}

TEST_F(AtomicWrite, FailureLeavesTargetAndRemovesTemporary) {
  const fs::path target = dir_ / "garde.txt";
  ASSERT_TRUE(atomic_write(target, "ancien"));
  // A folder in the way of the rename makes it fail after the temporary file was written.
  const fs::path blocked = dir_ / "dossier";
  fs::create_directories(blocked / "plein");
  auto r = atomic_write(blocked, "nouveau");
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("dossier"), std::string::npos);
  EXPECT_EQ(read(target), "ancien");
  EXPECT_EQ(entries(), 2u);  // garde.txt and dossier, no temporary file

  auto missing = atomic_write(dir_ / "absent" / "f.txt", "x");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("impossible de créer"), std::string::npos);
}

mode_t mode_of(const fs::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_mode & 07777;
}

// Without following links, a link in the target's place is replaced by a plain file and
// the file it named keeps its bytes.
TEST_F(AtomicWrite, ReplacesALinkWhenAskedNotToFollowIt) {
  const fs::path real = dir_ / "ailleurs.txt";
  ASSERT_TRUE(atomic_write(real, "garde"));
  const fs::path link = dir_ / "lien.txt";
  fs::create_symlink(real, link);
  ASSERT_TRUE(atomic_write(link, "nouveau", {.temp_extension = {}, .follow_links = false}));
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_EQ(read(link), "nouveau");
  EXPECT_EQ(read(real), "garde");
}

// A symbolic link stays a link: the file it names gets the new content, relative or
// absolute, and a dangling link creates its target.
TEST_F(AtomicWrite, WritesThroughSymbolicLinks) {
  fs::create_directories(dir_ / "vrai");
  const fs::path real = dir_ / "vrai" / "notes.txt";
  ASSERT_TRUE(atomic_write(real, "ancien"));
  struct Case {
    fs::path link;
    fs::path points_to;
    fs::path real;
  };
  const Case cases[] = {
      {dir_ / "absolu.txt", real, real},
      {dir_ / "relatif.txt", "vrai/notes.txt", real},
      {dir_ / "chaine.txt", "absolu.txt", real},
      {dir_ / "pendant.txt", "vrai/nouveau.txt", dir_ / "vrai" / "nouveau.txt"},
  };
  for (const Case& c : cases) {
    fs::create_symlink(c.points_to, c.link);
    const std::string content = "par " + c.link.filename().string();
    ASSERT_TRUE(atomic_write(c.link, content)) << c.link;
    EXPECT_TRUE(fs::is_symlink(c.link)) << c.link;
    EXPECT_EQ(read(c.real), content) << c.link;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "vrai"), {}), 2);  // no temporary file left
}

// The new file takes the target's permission bits (a read-only target in a writable folder
// is replaced and stays read-only), or those of a new file under the creation mask.
TEST_F(AtomicWrite, KeepsTheTargetsPermissionBits) {
  const fs::path target = dir_ / "lecture-seule.txt";
  ASSERT_TRUE(atomic_write(target, "ancien"));
  for (mode_t mode : {0444, 0640, 0600, 0755}) {
    ASSERT_EQ(::chmod(target.c_str(), mode), 0);
    ASSERT_TRUE(atomic_write(target, "nouveau"));
    EXPECT_EQ(mode_of(target), mode);
    EXPECT_EQ(read(target), "nouveau");
  }
  const mode_t old_mask = ::umask(027);
  ASSERT_TRUE(atomic_write(dir_ / "neuf.txt", "x"));
  ::umask(old_mask);
  EXPECT_EQ(mode_of(dir_ / "neuf.txt"), 0640u);
}

// The superuser saving a user's file leaves it the user's.
TEST_F(AtomicWrite, KeepsTheTargetsOwnerWhereItMay) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file to another user";
  const fs::path target = dir_ / "a-quelquun.txt";
  ASSERT_TRUE(atomic_write(target, "ancien"));
  ASSERT_EQ(::chown(target.c_str(), 4242, 4343), 0);
  ASSERT_TRUE(atomic_write(target, "nouveau"));
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 4242u);
  EXPECT_EQ(st.st_gid, 4343u);
  EXPECT_EQ(read(target), "nouveau");
}

// A write that runs out of room (a file-size limit stands for a full disk) leaves the
// target whole and no temporary file.
TEST_F(AtomicWrite, FullDiskLeavesTheTargetWhole) {
  const fs::path target = dir_ / "plein.txt";
  ASSERT_TRUE(atomic_write(target, "ancien contenu"));
  std::expected<void, std::string> r;
  {
    const testing::FileSizeLimit full(4096);
    ASSERT_TRUE(full.ok());
    r = atomic_write(target, std::string(100000, 'x'));
  }
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("écriture impossible"), std::string::npos) << r.error();
  EXPECT_EQ(read(target), "ancien contenu");
  EXPECT_EQ(entries(), 1u);
}

// Every temporary name taken (another copy of the program crashed a hundred times): the
// write fails, the target untouched.
TEST_F(AtomicWrite, AllTemporaryNamesTaken) {
  const fs::path target = dir_ / "notes.txt";
  ASSERT_TRUE(atomic_write(target, "ancien"));
  for (int n = 0; n <= 100; ++n)
    std::ofstream(dir_ / (".notes.txt.elvarin-" + std::to_string(::getpid()) + "-" + std::to_string(n) + ".tmp"));
  const auto r = atomic_write(target, "nouveau");
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("fichier temporaire"), std::string::npos) << r.error();
  EXPECT_EQ(read(target), "ancien");
  fs::remove(dir_ / (".notes.txt.elvarin-" + std::to_string(::getpid()) + "-100.tmp"));
  ASSERT_TRUE(atomic_write(target, "nouveau"));  // the last name free again
  EXPECT_EQ(read(target), "nouveau");
}

// A folder the user may not write to: nothing is created, the target keeps its content.
TEST_F(AtomicWrite, ReadOnlyFolderRefusesBeforeTouchingTheTarget) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
  const fs::path target = dir_ / "garde.txt";
  ASSERT_TRUE(atomic_write(target, "ancien"));
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  const auto r = atomic_write(target, "nouveau");
  fs::permissions(dir_, fs::perms::owner_all);
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("permission refusée"), std::string::npos) << r.error();
  EXPECT_EQ(read(target), "ancien");
  EXPECT_EQ(entries(), 1u);
}

}  // namespace
}  // namespace elvarin
