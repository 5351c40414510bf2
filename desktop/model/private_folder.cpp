#include "desktop/model/private_folder.h"

#include "common/system_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace elvarin::desktop {

namespace {

// Closes a descriptor at the end of its scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

std::string failure(std::string_view what, const std::filesystem::path& path, const std::string& why) {
  return std::string(what) + " « " + path.string() + " » : " + why;
}

}  // namespace

std::expected<void, std::string> make_private_folder(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::remove_all(path, error);  // a link is removed, not followed
  // A parent that is not a folder holds nothing to remove; the creation then says why.
  if (error && error != std::errc::not_a_directory)
    return std::unexpected(failure("impossible de supprimer", path, system_error_text(error)));
  if (path.has_parent_path()) {
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) return std::unexpected(failure("impossible de créer", path.parent_path(), system_error_text(error)));
  }
  if (::mkdir(path.c_str(), 0700) != 0)
    return std::unexpected(failure("impossible de créer", path, system_error_text(errno)));
  // Checked through the opened folder itself, so that nothing can be swapped in meanwhile.
  const Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (folder.get() < 0) return std::unexpected(failure("impossible d'ouvrir", path, system_error_text(errno)));
  struct stat info {};
  if (::fstat(folder.get(), &info) != 0)
    return std::unexpected(failure("impossible d'examiner", path, system_error_text(errno)));
  if (auto fault = private_folder_fault(info.st_mode, info.st_uid, ::geteuid()))
    return std::unexpected(failure("dossier refusé", path, *fault));
  // The process's umask may have taken bits away; nothing may be added for the others.
  if ((info.st_mode & 07777) != 0700 && ::fchmod(folder.get(), 0700) != 0)
    return std::unexpected(failure("impossible de protéger", path, system_error_text(errno)));
  return {};
}

std::optional<std::string> private_folder_fault(mode_t mode, uid_t owner, uid_t user) {
  if (!S_ISDIR(mode)) return "ce n'est pas un dossier";
  if (owner != user) return "il appartient à l'utilisateur n° " + std::to_string(owner);
  return std::nullopt;
}

}  // namespace elvarin::desktop
