// Reading outside files that may be anything (a link, a FIFO, a device, a folder, a huge
// file, a file that grows while read): only regular files are read, opening never blocks,
// and never more than a cap is read.
//
// Results carry the failure's kind and error number; callers word the French message.
// Plain values and functions; any thread.
#ifndef ELVARIN_COMMON_REGULAR_FILE_H_
#define ELVARIN_COMMON_REGULAR_FILE_H_

#include <sys/types.h>

#include <cstdint>
#include <expected>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace elvarin {

enum class ReadFailure {
  Missing,     // no such file (ENOENT, ENOTDIR)
  Folder,      // the path names a folder
  NotRegular,  // a FIFO, a device, a socket
  TooLarge,    // more bytes than the cap, at open or while read
  System,      // any other failure of the system (a refused link, a permission, an I/O error)
};

struct ReadError {
  ReadFailure kind;
  int error = 0;  // errno for Missing and System
};

// Who a file is and when it was last written, as seen after reading it.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t mtime_ns = 0;
  bool operator==(const FileIdentity&) const = default;
  bool same_file(const FileIdentity& other) const { return device == other.device && inode == other.inode; }
};

// The identity of the file at `path` (links followed), or nothing when it cannot be seen.
std::optional<FileIdentity> identity_of(const std::filesystem::path& path);

struct FileContents {
  std::string bytes;
  FileIdentity identity;
  std::filesystem::path real_path;  // where the file read lies, links resolved; empty when unknown
};

struct ReadLimits {
  std::uint64_t cap = std::numeric_limits<std::uint64_t>::max();
  bool follow_links = true;  // false: a link itself is refused (System, ELOOP)
};

// An open regular file; closed when it goes. Move-only.
class RegularFile {
 public:
  static std::expected<RegularFile, ReadError> open(const std::filesystem::path& path, bool follow_links = true);

  RegularFile(RegularFile&& other) noexcept;
  RegularFile& operator=(RegularFile&&) = delete;
  ~RegularFile();

  // The size at open.
  std::uint64_t size() const { return size_; }
  // Up to `n` bytes into `out`; 0 at the end; -1 on error (errno set).
  ssize_t read(char* out, std::size_t n) const;
  // Reads to the end, failing with TooLarge past `cap` bytes.
  std::expected<std::string, ReadError> read_all(std::uint64_t cap) const;
  // The file's identity now.
  std::expected<FileIdentity, ReadError> identity() const;
  // The absolute path of the file opened, every link resolved (as the system names the open
  // file, so a link changed since cannot mislead); empty when the system cannot tell.
  std::filesystem::path real_path() const;

 private:
  RegularFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  int fd_;
  std::uint64_t size_;
};

// The French text of a refusal, for a message that names the file before it: the system's
// text for Missing and System ("fichier ou dossier introuvable"), "c'est un dossier",
// "ce n'est pas un fichier ordinaire (tube, périphérique ou prise)", and for TooLarge
// "fichier de plus de N octets" with the cap given.
std::string read_error_text(const ReadError& error, std::uint64_t cap);

// The whole regular file at `path`, with its identity after the read.
std::expected<FileContents, ReadError> read_regular_file(const std::filesystem::path& path,
                                                         const ReadLimits& limits = {});

}  // namespace elvarin

#endif  // ELVARIN_COMMON_REGULAR_FILE_H_
