#include "common/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fmt/format.h>
#include <fmt/std.h>

#include "common/system_error.h"

namespace elvarin {
namespace {

std::string os_error(int err) { return system_error_text(err); }

// Closes the descriptor and removes the temporary file unless released.
class TempFile {
 public:
  TempFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  TempFile(TempFile&& o) noexcept
      : fd_(std::exchange(o.fd_, -1)), path_(std::move(o.path_)), kept_(std::exchange(o.kept_, true)) {}
  TempFile& operator=(TempFile&&) = delete;
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) {
      std::error_code ec;
      std::filesystem::remove(path_, ec);
    }
  }
  int fd() const { return fd_; }
  const std::filesystem::path& path() const { return path_; }
  int close() {
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc;
  }
  void keep() { kept_ = true; }

 private:
  int fd_;
  std::filesystem::path path_;
  bool kept_ = false;
};

// The permission bits of a new file: 0666 without the process's creation mask.
mode_t new_file_mode() {
  mode_t mask = 022;
  if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned value = 0;
    while (std::fgets(line, sizeof line, status) != nullptr)
      if (std::sscanf(line, "Umask: %o", &value) == 1) mask = static_cast<mode_t>(value);
    std::fclose(status);
  }
  return 0666 & ~mask;
}

// The temporary file, readable by its owner only until it takes the target's mode.
std::expected<TempFile, std::string> create_temp(const std::filesystem::path& target,
                                                 const AtomicWriteOptions& options) {
  if (!options.temp_extension.empty()) {
    std::filesystem::path tmp = target;
    tmp.replace_extension(options.temp_extension);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return std::unexpected(fmt::format("impossible de créer {} : {}", tmp, os_error(errno)));
    ::fchmod(fd, 0600);  // an earlier one may have been left with other bits
    return TempFile(fd, tmp);
  }
  // A hidden name beside the target: ".notes.txt.elvarin-4242-0.tmp", then -1, -2…
  const std::filesystem::path folder = target.parent_path();
  const std::string name = target.filename().string();
  int err = EEXIST;
  for (int attempt = 0; attempt <= 100; ++attempt) {
    const std::filesystem::path tmp =
        folder / fmt::format(".{}.elvarin-{}-{}.tmp", name.empty() ? "document" : name, ::getpid(), attempt);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) return TempFile(fd, tmp);
    err = errno;
    if (err != EEXIST) break;
  }
  return std::unexpected(fmt::format("impossible de créer un fichier temporaire pour {} : {}", target, os_error(err)));
}

// Flushes the folder holding `path`, so that the rename survives a crash.
std::expected<void, std::string> sync_folder(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::unexpected(fmt::format("impossible d'ouvrir le dossier {} : {}", folder, os_error(errno)));
  const int rc = ::fsync(fd);
  const int err = errno;
  ::close(fd);
  if (rc != 0 && err != EINVAL)  // EINVAL: a file system that cannot flush folders
    return std::unexpected(fmt::format("écriture impossible dans le dossier {} : {}", folder, os_error(err)));
  return {};
}

}  // namespace

std::filesystem::path write_target(std::filesystem::path path) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return path;
    std::filesystem::path next = std::filesystem::read_symlink(path, ec);
    if (ec) return path;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

std::expected<void, std::string> atomic_write(const std::filesystem::path& link_or_file, std::string_view bytes,
                                              const AtomicWriteOptions& options) {
  const std::filesystem::path path = options.follow_links ? write_target(link_or_file) : link_or_file;
  struct stat target {};
  const bool replacing = ::lstat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode);
  const mode_t mode = replacing ? (target.st_mode & 07777) : new_file_mode();
  auto temp = create_temp(path, options);
  if (!temp) return std::unexpected(temp.error());
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(temp->fd(), p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(fmt::format("écriture impossible dans {} : {}", temp->path(), os_error(errno)));
    }
    if (n == 0) return std::unexpected(fmt::format("écriture impossible dans {} : rien n'a été écrit", temp->path()));
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (options.sync && ::fsync(temp->fd()) != 0)
    return std::unexpected(fmt::format("écriture impossible dans {} : {}", temp->path(), os_error(errno)));
  // The replaced file's owner, when this process may give it (a user's file saved by root
  // stays the user's); a refusal leaves the process's own, which is no wider.
  if (replacing && ::fchown(temp->fd(), target.st_uid, target.st_gid) != 0) {
  }
  ::fchmod(temp->fd(), mode);  // a failure leaves the private bits, never wider ones
  if (temp->close() != 0)
    return std::unexpected(fmt::format("écriture impossible dans {} : {}", temp->path(), os_error(errno)));
  if (::rename(temp->path().c_str(), path.c_str()) != 0)
    return std::unexpected(fmt::format("impossible de remplacer {} : {}", path, os_error(errno)));
  temp->keep();
  if (options.sync) return sync_folder(path);
  return {};
}

}  // namespace elvarin
