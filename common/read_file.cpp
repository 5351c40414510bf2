/*
 * Reads a file in blocks until read() returns 0, so its size need not be known beforehand.
 */
#include "common/read_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace elvarin {

std::expected<std::string, int> read_file(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::unexpected(errno);
  std::string text;
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      text.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    // A signal interrupted the call before any byte came: try again.
    if (n < 0 && errno == EINTR) continue;
    // Saved before close(), which may change errno.
    const int err = n < 0 ? errno : 0;
    ::close(fd);
    if (err != 0) return std::unexpected(err);
    return text;
  }
}

}  // namespace elvarin
