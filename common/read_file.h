// Reading a whole file into memory.
#ifndef ELVARIN_COMMON_READ_FILE_H_
#define ELVARIN_COMMON_READ_FILE_H_

#include <expected>
#include <filesystem>
#include <string>

namespace elvarin {

// The file's bytes, or the error number of the failure (ENOENT for a missing file;
// reading a folder fails with EISDIR).
std::expected<std::string, int> read_file(const std::filesystem::path& path);

}  // namespace elvarin

#endif  // ELVARIN_COMMON_READ_FILE_H_
