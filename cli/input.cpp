/*
 * Turns a path or a descriptor into clean UTF-8 text, or into a French error that names the input.
 * read_input picks the source: standard input goes through read_limited, a named file through
 * read_regular_file, both under the same cap. The bytes then pass through clean_text, so callers
 * see the same form of text whatever the source.
 */
#include "cli/input.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "common/line_ends.h"
#include "common/regular_file.h"
#include "common/system_error.h"
#include "common/utf8.h"

namespace elvarin::cli {

namespace {

constexpr std::string_view kStandardInput = "entrée standard";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::unexpected<std::string> failure(std::string_view name, int err) {
  return std::unexpected(fmt::format("{} : {}", utf8::decode_lossy(name), system_error_text(err)));
}

std::string size_text(std::size_t bytes) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  // An exact multiple of a MiB is shown in Mio, anything else in bytes: 67108864 gives « 64 Mio »,
  // 1000 gives « 1000 octets ».
  if (bytes % kMiB == 0) return fmt::format("{} Mio", bytes / kMiB);
  return fmt::format("{} octets", bytes);
}

std::unexpected<std::string> too_large(std::string_view name, std::size_t limit) {
  return std::unexpected(
      fmt::format("{} : le texte dépasse la taille maximale de {}", utf8::decode_lossy(name), size_text(limit)));
}

// A named input: only a regular file, opened without waiting (a pipe that no one writes to
// would hold the program for ever) and read up to the limit.
std::expected<std::string, std::string> read_named_file(std::string_view path) {
  auto file = read_regular_file(std::string(path), {.cap = kMaxInputBytes});
  if (file) return std::move(file->bytes);
  const ReadError& e = file.error();
  if (e.kind == ReadFailure::TooLarge) return too_large(path, kMaxInputBytes);
  std::string text = fmt::format("{} : {}", utf8::decode_lossy(path), read_error_text(e, kMaxInputBytes));
  if (e.kind == ReadFailure::NotRegular) text += " ; pour lire un flux, passez-le par l'entrée standard avec « - »";
  return std::unexpected(std::move(text));
}

}  // namespace

std::expected<std::string, std::string> read_limited(int fd, std::size_t limit, std::string_view name) {
  std::string bytes;
  char buffer[1 << 16];
  while (bytes.size() <= limit) {
    // Asking for one byte beyond the limit tells a text of exactly `limit` bytes, which ends with
    // n == 0, from a longer one, which leaves the loop as too large. With a limit of 10 and 8
    // bytes held, at most 3 are asked for.
    const std::size_t want = std::min(sizeof buffer, limit + 1 - bytes.size());
    const ssize_t n = ::read(fd, buffer, want);
    if (n == 0) return bytes;
    if (n < 0) {
      // A signal interrupted the read before any byte came, so trying again loses nothing.
      if (errno == EINTR) continue;
      return failure(name, errno);
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return too_large(name, limit);
}

std::expected<std::string, std::string> read_input(std::string_view path) {
  const bool standard_input = path.empty() || path == "-";
  auto bytes = standard_input ? read_limited(STDIN_FILENO, kMaxInputBytes, kStandardInput) : read_named_file(path);
  if (!bytes) return bytes;
  return clean_text(*bytes);
}

std::string clean_text(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::string text = utf8::decode_lossy(bytes);
  fold_line_ends(text);
  return text;
}

}  // namespace elvarin::cli
