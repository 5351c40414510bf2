// The command line of `elvarin`: `elvarin [OPTIONS] [FICHIER]`.
//
// Arguments are raw bytes (paths stay raw). read_command_line() never prints: the caller
// answers help, version and errors with the texts below.
#ifndef ELVARIN_DESKTOP_APP_COMMAND_LINE_H_
#define ELVARIN_DESKTOP_APP_COMMAND_LINE_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace elvarin::desktop::app {

inline constexpr std::string_view kVersionText = "Elvarin 0.1.1 BETA";

// The usage text, without a final line end.
std::string_view usage_text();

// What the command line asks for.
struct ShowHelp {};
struct ShowVersion {};
struct UnknownOption {
  std::string argument;
};
struct Start {
  std::optional<std::string> file;  // the document to open
  bool self_test = false;
  std::optional<std::string> screenshots;  // the self-test's screenshots folder
  bool operator==(const Start&) const = default;
};
using CommandLine = std::variant<ShowHelp, ShowVersion, UnknownOption, Start>;

// Reads the arguments after the program name, left to right. Help and version answer as
// soon as they are read; "--" makes the next argument the file (none: no file) and ends the
// reading; "--screenshots" takes the next argument whatever it is; any other argument of two
// or more characters starting with "-" is unknown; everything else (also "-", "" and bytes
// that are not UTF-8) is the file, the last one winning.
CommandLine read_command_line(std::span<const std::string_view> args);

// The line written before the usage text for an unknown option.
std::string unknown_option_line(std::string_view argument);

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_COMMAND_LINE_H_
