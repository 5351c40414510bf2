#include "desktop/model/file_probe.h"

#include "common/system_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <optional>
#include <utility>

namespace elvarin::desktop {

namespace {

constexpr std::size_t kChunk = 64 * 1024;

// An open regular file; closed when it goes.
class RegularFile {
 public:
  static std::expected<RegularFile, ProbeError> open(const std::filesystem::path& path, bool follow_links = true) {
    // O_NONBLOCK: opening a FIFO without a writer must not hang the caller.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow_links ? 0 : O_NOFOLLOW));
    if (fd < 0) {
      const int err = errno;
      return std::unexpected(
          ProbeError{err == ENOENT || err == ENOTDIR, fmt::format("{} : {}", path.string(), system_error_text(err))});
    }
    RegularFile file(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0)
      return std::unexpected(ProbeError{false, fmt::format("{} : {}", path.string(), system_error_text(errno))});
    if (!S_ISREG(st.st_mode))
      return std::unexpected(ProbeError{false, fmt::format("{} : pas un fichier ordinaire", path.string())});
    file.size_ = static_cast<std::uint64_t>(st.st_size);
    return file;
  }
  RegularFile(RegularFile&& o) noexcept : fd_(std::exchange(o.fd_, -1)), size_(o.size_) {}
  RegularFile& operator=(RegularFile&&) = delete;
  ~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  std::uint64_t size() const { return size_; }
  // Up to `n` bytes into `out`; 0 at the end; -1 on error.
  ssize_t read(char* out, std::size_t n) const {
    while (true) {
      const ssize_t got = ::read(fd_, out, n);
      if (got < 0 && errno == EINTR) continue;
      return got;
    }
  }

 private:
  explicit RegularFile(int fd) : fd_(fd) {}
  int fd_;
  std::uint64_t size_ = 0;
};

}  // namespace

std::expected<std::string, ProbeError> read_regular_file(const std::filesystem::path& path, std::uint64_t cap,
                                                         bool follow_links) {
  auto file = RegularFile::open(path, follow_links);
  if (!file) return std::unexpected(file.error());
  const auto too_big = [&] {
    return ProbeError{false, fmt::format("{} : fichier trop gros (plus de {} octets)", path.string(), cap)};
  };
  if (file->size() > cap) return std::unexpected(too_big());
  std::string bytes;
  std::array<char, kChunk> buffer{};
  while (true) {
    const ssize_t got = file->read(buffer.data(), buffer.size());
    if (got < 0)
      return std::unexpected(ProbeError{false, fmt::format("{} : {}", path.string(), system_error_text(errno))});
    if (got == 0) return bytes;
    bytes.append(buffer.data(), static_cast<std::size_t>(got));
    if (bytes.size() > cap) return std::unexpected(too_big());  // the file grew while read
  }
}

MarkerScan scan_for_marker(const std::filesystem::path& path, std::string_view marker, std::uint64_t cap) {
  auto file = RegularFile::open(path);
  if (!file || file->size() > cap) return MarkerScan::Unknown;
  // The window keeps the last marker.size() − 1 bytes of the previous chunk, so a marker cut
  // by a chunk boundary is still seen.
  std::string window;
  std::array<char, kChunk> buffer{};
  std::uint64_t total = 0;
  while (true) {
    const ssize_t got = file->read(buffer.data(), buffer.size());
    if (got < 0) return MarkerScan::Unknown;
    if (got == 0) return MarkerScan::Absent;
    total += static_cast<std::uint64_t>(got);
    if (total > cap) return MarkerScan::Unknown;
    window.append(buffer.data(), static_cast<std::size_t>(got));
    if (window.find(marker) != std::string::npos) return MarkerScan::Found;
    const std::size_t keep = marker.empty() ? 0 : marker.size() - 1;
    if (window.size() > keep) window.erase(0, window.size() - keep);
  }
}

}  // namespace elvarin::desktop
