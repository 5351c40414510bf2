// The outside files that every reader must turn away without waiting or reading without
// end: a FIFO that no one writes to (opening it the usual way blocks for ever), a link to
// /dev/zero (reading it never ends), a folder, and a path with nothing there. A reader's
// test walks kSpecialFiles, puts each at the path the reader reads, and says what the
// reader must answer.
#ifndef ELVARIN_COMMON_TESTS_SPECIAL_FILES_H_
#define ELVARIN_COMMON_TESTS_SPECIAL_FILES_H_

#include <sys/stat.h>

#include <filesystem>
#include <string_view>

namespace elvarin::testing {

enum class Special { Fifo, DevZero, Folder, Missing };

inline constexpr Special kSpecialFiles[] = {Special::Fifo, Special::DevZero, Special::Folder, Special::Missing};

// For failure messages.
inline std::string_view special_name(Special kind) {
  switch (kind) {
    case Special::Fifo: return "tube sans écrivain";
    case Special::DevZero: return "lien vers /dev/zero";
    case Special::Folder: return "dossier";
    case Special::Missing: return "absent";
  }
  return "?";
}

// Puts a file of that kind at `path`, in place of whatever was there; true when it could.
inline bool make_special_file(Special kind, const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  std::filesystem::create_directories(path.parent_path(), ec);
  switch (kind) {
    case Special::Fifo: return ::mkfifo(path.c_str(), 0600) == 0;
    case Special::DevZero: std::filesystem::create_symlink("/dev/zero", path, ec); return !ec;
    case Special::Folder: return std::filesystem::create_directory(path, ec);
    case Special::Missing: return !std::filesystem::exists(std::filesystem::symlink_status(path, ec));
  }
  return false;
}

}  // namespace elvarin::testing

#endif  // ELVARIN_COMMON_TESTS_SPECIAL_FILES_H_
