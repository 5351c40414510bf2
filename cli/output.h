// Writing texts to the standard streams, byte for byte.
#ifndef ELVARIN_CLI_OUTPUT_H_
#define ELVARIN_CLI_OUTPUT_H_

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace elvarin::cli {

inline void print(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

// Flushes the standard output. When a write to it failed, now or earlier (a full disk, a
// closed descriptor), the French text of the error, else nothing.
std::optional<std::string> flush_standard_output();

}  // namespace elvarin::cli

#endif  // ELVARIN_CLI_OUTPUT_H_
