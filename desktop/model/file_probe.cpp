/*
 * Reads files that may be missing, oversized or not regular, and reports the outcome as a value.
 * One function returns the whole content or a French message; the other searches for a marker
 * chunk by chunk, holding little more than one chunk and the marker's length in memory.
 */
#include "desktop/model/file_probe.h"

#include "common/regular_file.h"
#include "common/system_error.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace elvarin::desktop {

namespace {

constexpr std::size_t kChunk = 64 * 1024;

ProbeError probe_error(const std::filesystem::path& path, const ReadError& e, std::uint64_t cap) {
  switch (e.kind) {
    case ReadFailure::Folder:
    case ReadFailure::NotRegular: return {false, fmt::format("{} : pas un fichier ordinaire", path.string())};
    case ReadFailure::TooLarge:
      return {false, fmt::format("{} : fichier trop gros (plus de {} octets)", path.string(), cap)};
    case ReadFailure::Missing:
    case ReadFailure::System: break;
  }
  // Reached for two kinds only, and the flag separates them: a caller may treat the file as absent
  // only when it is true.
  return {e.kind == ReadFailure::Missing, fmt::format("{} : {}", path.string(), system_error_text(e.error))};
}

}  // namespace

std::expected<std::string, ProbeError> read_regular_file(const std::filesystem::path& path, std::uint64_t cap,
                                                         bool follow_links) {
  // The `elvarin::` prefix selects the shared reader, which takes its limits as options, rather
  // than this function.
  auto file = elvarin::read_regular_file(path, {.cap = cap, .follow_links = follow_links});
  if (!file) return std::unexpected(probe_error(path, file.error(), cap));
  return std::move(file->bytes);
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
    // The size checked at opening can be outdated if the file grows during the scan, so the bytes
    // really read are counted too. This test precedes the search: a marker in the chunk that
    // crosses the cap gives Unknown, not Found.
    if (total > cap) return MarkerScan::Unknown;
    window.append(buffer.data(), static_cast<std::size_t>(got));
    if (window.find(marker) != std::string::npos) return MarkerScan::Found;
    const std::size_t keep = marker.empty() ? 0 : marker.size() - 1;
    // For a marker of 4 bytes the last 3 stay. They are too short to hold a whole marker, yet
    // enough to complete one with the next chunk.
    if (window.size() > keep) window.erase(0, window.size() - keep);
  }
}

}  // namespace elvarin::desktop
