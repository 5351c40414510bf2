// Reading outside files that may be anything (a link, a FIFO, a device, a huge file): only
// regular files are read, opening never blocks, and no more than a cap is ever read.
//
// Plain functions; any thread.
#ifndef ELVARIN_DESKTOP_MODEL_FILE_PROBE_H_
#define ELVARIN_DESKTOP_MODEL_FILE_PROBE_H_

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace elvarin::desktop {

// What a failed read found. `missing` is set only when the file does not exist (ENOENT or
// ENOTDIR): every other failure must be told apart from absence.
struct ProbeError {
  bool missing = false;
  std::string message;  // French, naming the file
};

// The bytes of a regular file of at most `cap` bytes; a link is followed unless
// `follow_links` is false (the link itself is then refused).
std::expected<std::string, ProbeError> read_regular_file(const std::filesystem::path& path, std::uint64_t cap,
                                                         bool follow_links = true);

enum class MarkerScan {
  Found,    // the marker occurs in the file
  Absent,   // the whole file was read and the marker does not occur
  Unknown,  // not a readable regular file, or larger than the cap: nothing can be said
};

// Looks for `marker` in a regular file, reading it in chunks and never past `cap` bytes.
MarkerScan scan_for_marker(const std::filesystem::path& path, std::string_view marker, std::uint64_t cap);

}  // namespace elvarin::desktop

#endif  // ELVARIN_DESKTOP_MODEL_FILE_PROBE_H_
