#include "cli/input.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fmt/format.h>

#include "common/system_error.h"
#include "common/utf8.h"

namespace elvarin::cli {

namespace {

constexpr std::string_view kStandardInput = "entrée standard";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The file stream only owns the descriptor: reading goes through the descriptor unbuffered.
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::unexpected<std::string> failure(std::string_view name, int err) {
  return std::unexpected(fmt::format("{} : {}", utf8::decode_lossy(name), system_error_text(err)));
}

std::string size_text(std::size_t bytes) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  if (bytes % kMiB == 0) return fmt::format("{} Mio", bytes / kMiB);
  return fmt::format("{} octets", bytes);
}

}  // namespace

std::expected<std::string, std::string> read_limited(int fd, std::size_t limit, std::string_view name) {
  std::string bytes;
  char buffer[1 << 16];
  while (bytes.size() <= limit) {
    const std::size_t want = std::min(sizeof buffer, limit + 1 - bytes.size());
    const ssize_t n = ::read(fd, buffer, want);
    if (n == 0) return bytes;
    if (n < 0) {
      if (errno == EINTR) continue;
      return failure(name, errno);
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return std::unexpected(
      fmt::format("{} : le texte dépasse la taille maximale de {}", utf8::decode_lossy(name), size_text(limit)));
}

std::expected<std::string, std::string> read_input(std::string_view path) {
  std::expected<std::string, std::string> bytes;
  if (path.empty() || path == "-") {
    bytes = read_limited(STDIN_FILENO, kMaxInputBytes, kStandardInput);
  } else {
    const File file(std::fopen(std::string(path).c_str(), "rbe"), &std::fclose);
    if (!file) return failure(path, errno);
    bytes = read_limited(::fileno(file.get()), kMaxInputBytes, path);
  }
  if (!bytes) return bytes;
  return clean_text(*bytes);
}

std::string clean_text(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::string text = utf8::decode_lossy(bytes);
  std::size_t out = 0;
  for (std::size_t in = 0; in < text.size(); ++in) {
    if (text[in] == '\r' && in + 1 < text.size() && text[in + 1] == '\n') continue;
    text[out++] = text[in];
  }
  text.resize(out);
  return text;
}

}  // namespace elvarin::cli
