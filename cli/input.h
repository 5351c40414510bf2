// Reading the text to check: a file or standard input, at most 64 MiB, byte-order mark
// removed, invalid UTF-8 replaced, every line end (LF, CR LF, CR alone) made a line feed.
#ifndef ELVARIN_CLI_INPUT_H_
#define ELVARIN_CLI_INPUT_H_

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

namespace elvarin::cli {

inline constexpr std::size_t kMaxInputBytes = std::size_t{64} << 20;

// The empty path and "-" read standard input, whatever it is. A named input must be a
// regular file: a folder, a pipe or a device is refused at once, without waiting for a
// writer or reading without end. The error is a French text naming the input.
std::expected<std::string, std::string> read_input(std::string_view path);

// The bytes of a descriptor, refused when there are more than `limit`; reads at most
// limit + 1 bytes. `name` is the input's name in error texts.
std::expected<std::string, std::string> read_limited(int fd, std::size_t limit, std::string_view name);

// Leading UTF-8 byte-order mark removed, invalid sequences replaced by U+FFFD, every CR LF
// pair folded into LF and every other CR made an LF (one character for one).
std::string clean_text(std::string_view bytes);

}  // namespace elvarin::cli

#endif  // ELVARIN_CLI_INPUT_H_
