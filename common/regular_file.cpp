/*
 * Reads whole regular files through a descriptor that is checked after opening, so the checks and
 * the read concern the same file even if the path is replaced meanwhile. read_regular_file opens,
 * reads up to the cap, then takes the identity and the resolved path from that still open
 * descriptor. Failures travel as ReadError values, which read_error_text turns into French text.
 */
#include "common/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "common/system_error.h"

namespace elvarin {
namespace {

ReadError system_failure(int err) {
  // ENOTDIR counts as missing too: a parent in the path is not a folder, so nothing can exist
  // below it.
  return {err == ENOENT || err == ENOTDIR ? ReadFailure::Missing : ReadFailure::System, err};
}

FileIdentity identity_from(const struct stat& st) {
  // Seconds and nanoseconds join into one count: 2 s and 5 ns give 2000000005.
  return {st.st_dev, st.st_ino, static_cast<std::uint64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

}  // namespace

std::expected<RegularFile, ReadError> RegularFile::open(const std::filesystem::path& path, bool follow_links) {
  // O_NONBLOCK: opening a FIFO without a writer must not hang the caller.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow_links ? 0 : O_NOFOLLOW));
  if (fd < 0) return std::unexpected(system_failure(errno));
  // Owning the descriptor from here lets each early return below close it through the destructor.
  RegularFile file(fd, 0);
  struct stat st {};
  if (::fstat(fd, &st) != 0) return std::unexpected(ReadError{ReadFailure::System, errno});
  // Tested before S_ISREG, which a folder fails too and would then be reported as NotRegular.
  if (S_ISDIR(st.st_mode)) return std::unexpected(ReadError{ReadFailure::Folder});
  if (!S_ISREG(st.st_mode)) return std::unexpected(ReadError{ReadFailure::NotRegular});
  file.size_ = static_cast<std::uint64_t>(st.st_size);
  return file;
}

// The source is left with -1, so its destructor closes nothing and the descriptor is closed once.
RegularFile::RegularFile(RegularFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)), size_(other.size_) {}

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

ssize_t RegularFile::read(char* out, std::size_t n) const {
  while (true) {
    const ssize_t got = ::read(fd_, out, n);
    // A signal came before any byte was read; try again rather than report a failure.
    if (got < 0 && errno == EINTR) continue;
    return got;
  }
}

std::expected<std::string, ReadError> RegularFile::read_all(std::uint64_t cap) const {
  if (size_ > cap) return std::unexpected(ReadError{ReadFailure::TooLarge});
  // The size may change while read: read into a buffer of the size at open and one byte
  // more, grown by doubling, never past cap + 1 bytes.
  constexpr std::size_t kMinBuffer = 64 * 1024;
  // Adding 1 to the largest value would wrap to 0, so that cap stays as it is.
  const std::uint64_t limit = cap == std::numeric_limits<std::uint64_t>::max() ? cap : cap + 1;
  // With size 10 and cap 100, the 64 KiB minimum is cut to 101 bytes; with size 100000 and no cap,
  // it is 100001.
  std::string bytes(
      static_cast<std::size_t>(std::min<std::uint64_t>(std::max<std::uint64_t>(size_ + 1, kMinBuffer), limit)), '\0');
  std::size_t got = 0;
  while (true) {
    // A full buffer doesn't prove the end was reached; only a read of 0 does, so grow and read
    // again unless the limit is reached.
    if (got == bytes.size()) {
      if (got >= limit) break;
      bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(2 * static_cast<std::uint64_t>(got), limit)));
    }
    const ssize_t n = read(bytes.data() + got, bytes.size() - got);
    if (n < 0) return std::unexpected(ReadError{ReadFailure::System, errno});
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  // The byte past the cap is there for this test: it is filled only when the file holds more than
  // allowed.
  if (got > cap) return std::unexpected(ReadError{ReadFailure::TooLarge});
  bytes.resize(got);
  return bytes;
}

std::expected<FileIdentity, ReadError> RegularFile::identity() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return std::unexpected(ReadError{ReadFailure::System, errno});
  return identity_from(st);
}

std::filesystem::path RegularFile::real_path() const {
  std::error_code ec;
  std::filesystem::path real = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd_), ec);
  // An unnamed object gives a link text that is not an absolute path, which is treated as unknown.
  if (ec || !real.is_absolute()) return {};
  return real;
}

std::string read_error_text(const ReadError& error, std::uint64_t cap) {
  switch (error.kind) {
    case ReadFailure::Folder: return system_error_text(EISDIR);
    case ReadFailure::NotRegular: return "ce n'est pas un fichier ordinaire (tube, périphérique ou prise)";
    case ReadFailure::TooLarge: return fmt::format("fichier de plus de {} octets", cap);
    case ReadFailure::Missing:
    case ReadFailure::System: break;
  }
  return system_error_text(error.error);
}

std::optional<FileIdentity> identity_of(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return identity_from(st);
}

std::expected<FileContents, ReadError> read_regular_file(const std::filesystem::path& path, const ReadLimits& limits) {
  auto file = RegularFile::open(path, limits.follow_links);
  if (!file) return std::unexpected(file.error());
  auto bytes = file->read_all(limits.cap);
  if (!bytes) return std::unexpected(bytes.error());
  auto identity = file->identity();
  if (!identity) return std::unexpected(identity.error());
  return FileContents{std::move(*bytes), *identity, file->real_path()};
}

}  // namespace elvarin
