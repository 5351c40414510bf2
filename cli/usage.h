// The usage text and the version line of elvarin-cli.
#ifndef ELVARIN_CLI_USAGE_H_
#define ELVARIN_CLI_USAGE_H_

#include <string_view>

namespace elvarin::cli {

// Fourteen lines separated by line feeds, without a final line feed.
std::string_view usage_text();

// With its line feed.
inline constexpr std::string_view kVersionLine = "Elvarin 0.1.1 BETA (elvarin-cli)\n";

}  // namespace elvarin::cli

#endif  // ELVARIN_CLI_USAGE_H_
