// Writing texts to the standard streams, byte for byte.
#ifndef ELVARIN_CLI_OUTPUT_H_
#define ELVARIN_CLI_OUTPUT_H_

#include <cstdio>
#include <string_view>

namespace elvarin::cli {

inline void print(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

}  // namespace elvarin::cli

#endif  // ELVARIN_CLI_OUTPUT_H_
