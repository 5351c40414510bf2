/*
 * Checks the two ways of looking into a file that may be anything: read_regular_file, which
 * returns a whole small file or an error, and scan_for_marker, which searches a large one for a
 * short text. Both take a cap in bytes and must refuse a pipe instead of waiting on it. The tests
 * work in a temporary folder, and sparse_file gives them large files at almost no disk cost.
 */
#include "desktop/model/file_probe.h"

#include "desktop/model/tests/temp_folder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace elvarin::desktop {
namespace {

using ::testing::HasSubstr;
using testing::TempFolder;
using testing::write_file;
namespace fs = std::filesystem;

// A file of `size` bytes, all holes but `text` at `offset`.
void sparse_file(const fs::path& path, std::uint64_t size, std::uint64_t offset, std::string_view text) {
  // The ASSERT macros return from this function only, which is why it returns void; the calling
  // test goes on after a failure here.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  // Sets the size first, so the later write at offset fills part of a hole and leaves the size as
  // it is.
  ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
  ASSERT_EQ(::pwrite(fd, text.data(), text.size(), static_cast<off_t>(offset)), static_cast<ssize_t>(text.size()));
  ::close(fd);
}

TEST(FileProbe, ReadsOnlyRegularFilesWithinTheCap) {
  TempFolder tmp;
  write_file(tmp.path() / "a.json", "{}");
  // The cap is inclusive: two bytes pass with a cap of 2 and are refused below with a cap of 1.
  EXPECT_EQ(read_regular_file(tmp.path() / "a.json", 2).value(), "{}");

  const auto missing = read_regular_file(tmp.path() / "nothing", 10);
  ASSERT_FALSE(missing);
  // missing separates a file that is not there from one that exists but is refused; the other
  // errors below leave it false.
  EXPECT_TRUE(missing.error().missing);

  const auto big = read_regular_file(tmp.path() / "a.json", 1);
  ASSERT_FALSE(big);
  EXPECT_FALSE(big.error().missing);
  EXPECT_THAT(big.error().message, HasSubstr("trop gros"));

  const auto folder = read_regular_file(tmp.path(), 10);
  ASSERT_FALSE(folder);
  EXPECT_FALSE(folder.error().missing);

  // A FIFO without writer: refused at once, never waited on.
  ASSERT_EQ(::mkfifo((tmp.path() / "fifo").c_str(), 0600), 0);
  const auto fifo = read_regular_file(tmp.path() / "fifo", 10);
  ASSERT_FALSE(fifo);
  EXPECT_THAT(fifo.error().message, HasSubstr("pas un fichier ordinaire"));

  fs::create_symlink(tmp.path() / "a.json", tmp.path() / "link");
  EXPECT_EQ(read_regular_file(tmp.path() / "link", 10).value(), "{}");
  EXPECT_FALSE(read_regular_file(tmp.path() / "link", 10, /*follow_links=*/false));
}

TEST(FileProbe, MarkerScanReadsInChunksUpToTheCap) {
  TempFolder tmp;
  const fs::path file = tmp.path() / "programme";
  struct Case {
    std::uint64_t size;
    std::uint64_t offset;
    std::uint64_t cap;
    std::string_view text;
    MarkerScan expected;
  };
  // The marker has 12 bytes. At 65,536 - 5 it has 5 bytes in one chunk and 7 in the next; at
  // 131,072 - 11 only its last byte crosses. A scan that forgot the end of the previous chunk
  // would miss both.
  const Case cases[] = {
      {100, 10, 1000, "elvarin.json", MarkerScan::Found},
      {100, 10, 1000, "elvarin.jso", MarkerScan::Absent},
      {200'000, 65'536 - 5, 1'000'000, "elvarin.json", MarkerScan::Found},    // across a chunk boundary
      {200'000, 131'072 - 11, 1'000'000, "elvarin.json", MarkerScan::Found},  // one byte in the next chunk
      {200'000, 190'000, 1'000'000, "elvarin.jsoN", MarkerScan::Absent},
      {3'000'000, 2'900'000, 1'000'000, "elvarin.json", MarkerScan::Unknown},  // larger than the cap: not read
  };
  for (const Case& c : cases) {
    sparse_file(file, c.size, c.offset, c.text);
    EXPECT_EQ(scan_for_marker(file, "elvarin.json", c.cap), c.expected) << c.size << " " << c.offset;
  }
  // A huge program file (sparse: no disk used) with the real cap is not scanned.
  sparse_file(file, 8ULL << 30, 10, "elvarin.json");
  // The marker sits at offset 10, well within the first chunk, yet the answer is Unknown: the size
  // is checked against the cap before the search.
  EXPECT_EQ(scan_for_marker(file, "elvarin.json", 256ULL << 20), MarkerScan::Unknown);

  ASSERT_EQ(::mkfifo((tmp.path() / "fifo").c_str(), 0600), 0);
  // A file that cannot be examined gives Unknown, not Absent, so callers can tell "not there" from
  // "could not look".
  EXPECT_EQ(scan_for_marker(tmp.path() / "fifo", "elvarin.json", 100), MarkerScan::Unknown);
  EXPECT_EQ(scan_for_marker(tmp.path() / "rien", "elvarin.json", 100), MarkerScan::Unknown);
}

}  // namespace
}  // namespace elvarin::desktop
