/*
 * Checks reading a file whole under limits on size and links. Success gives the bytes, the file's
 * identity and its real path; failure gives a kind that callers can tell apart. The fixture
 * supplies a folder, dir_, in which each test makes the files it needs.
 */
#include "common/regular_file.h"
#include "common/tests/folder_test.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace elvarin {
namespace {

namespace fs = std::filesystem;

class RegularFileTest : public testing::FolderTest {
 protected:
  fs::path write(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary, destroyed at the end of this statement, so the bytes are flushed
    // and the file closed before the caller reads the path.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return dir_ / name;
  }
};

TEST_F(RegularFileTest, ReadsTheWholeFileWithItsIdentity) {
  const std::string big(200'000, 'x');  // more than one read
  const fs::path path = write("texte été.txt", big);
  const auto file = read_regular_file(path);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->bytes, big);
  EXPECT_EQ(file->identity, identity_of(path));
  EXPECT_EQ(file->identity.size, big.size());
}

TEST_F(RegularFileTest, EachRefusalHasItsKind) {
  const fs::path fifo = dir_ / "tube";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // no writer: opening must not wait
  const fs::path target = write("cible", "abc");
  fs::create_symlink(target, dir_ / "lien");
  struct Case {
    fs::path path;
    // Empty limits keep the defaults, under which links are followed. With following off, the link
    // lien is refused as a System failure, although its target is a readable regular file.
    ReadLimits limits;
    ReadFailure kind;
  } cases[] = {
      {dir_ / "absent", {}, ReadFailure::Missing},
      {dir_ / "cible" / "sous", {}, ReadFailure::Missing},  // ENOTDIR
      {dir_, {}, ReadFailure::Folder},
      {fifo, {}, ReadFailure::NotRegular},
      {target, {.cap = 2}, ReadFailure::TooLarge},
      {dir_ / "lien", {.follow_links = false}, ReadFailure::System},
  };
  for (const Case& c : cases) {
    const auto file = read_regular_file(c.path, c.limits);
    // The error may only be read once the result is known to hold no file.
    ASSERT_FALSE(file) << c.path;
    EXPECT_EQ(file.error().kind, c.kind) << c.path;
  }
  EXPECT_EQ(read_regular_file(dir_ / "lien")->bytes, "abc");
  EXPECT_EQ(read_regular_file(dir_ / "lien")->real_path, fs::canonical(target));  // where the bytes came from
  EXPECT_EQ(read_regular_file(target, {.cap = 3})->bytes, "abc");                 // the cap itself is allowed
}

// A file whose size at open says nothing (procfs gives 0) is still read to its end.
TEST_F(RegularFileTest, ReadsPastASizeOfZero) {
  const auto file = read_regular_file("/proc/self/status");
  ASSERT_TRUE(file);
  EXPECT_NE(file->bytes.find("Name:"), std::string::npos);
}

}  // namespace
}  // namespace elvarin
