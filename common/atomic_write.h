// Replacing a file as a whole: a temporary file beside the target, then a rename over it.
#ifndef ELVARIN_COMMON_ATOMIC_WRITE_H_
#define ELVARIN_COMMON_ATOMIC_WRITE_H_

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace elvarin {

struct AtomicWriteOptions {
  // Flush the temporary file to disk before the rename, and the folder after it.
  bool sync = true;
  // Extension of the temporary file, replacing the target's ("tmp" turns "mots.txt" into
  // "mots.tmp"). Empty: a unique name derived from the target's.
  std::string temp_extension{};
  // Follow a symbolic link at `path` and replace its target (the link stays). Off: the
  // link itself is replaced by the new file, and whatever it pointed to is left alone.
  bool follow_links = true;
};

// The file a write of `path` replaces when links are followed: a symbolic link in the last
// component is followed to its target, link after link (at most 40), even to a missing
// file; the folders on the way are left as they are. A path that is no link is itself.
std::filesystem::path write_target(std::filesystem::path path);

// Writes `bytes` to `path` so that readers see the old file or the new one, never a mix.
// A symbolic link is followed unless the options say not: its target is replaced and the
// link stays. The temporary
// file is created readable by its owner only (hidden, ".NAME.elvarin-PID-N.tmp", unless
// `temp_extension` names it), takes the target's permission bits (or those of a new file)
// and, where the process may give it, the target's owner once written, then is renamed over
// the target. On failure the temporary file is removed
// and the target is left as it was; the error is a French message naming the file.
// Safe from several threads and processes on different targets.
std::expected<void, std::string> atomic_write(const std::filesystem::path& path, std::string_view bytes,
                                              const AtomicWriteOptions& options = {});

}  // namespace elvarin

#endif  // ELVARIN_COMMON_ATOMIC_WRITE_H_
