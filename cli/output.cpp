#include "cli/output.h"

#include <cerrno>

#include <fmt/format.h>

#include "common/system_error.h"

namespace elvarin::cli {

std::optional<std::string> flush_standard_output() {
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  if (flushed && !std::ferror(stdout)) return std::nullopt;
  // A write that failed before left the stream's error flag; its errno may be gone.
  const int err = !flushed && errno != 0 ? errno : EIO;
  return fmt::format("Erreur d'écriture : sortie standard : {}", system_error_text(err));
}

}  // namespace elvarin::cli
