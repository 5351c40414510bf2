// Where the integration looks: the folders and variables of the environment, read once so
// that a whole detection or change sees one consistent picture (tests build their own).
//
// Plain values; any thread.
#ifndef ELVARIN_DESKTOP_MODEL_INTEGRATION_PLACES_H_
#define ELVARIN_DESKTOP_MODEL_INTEGRATION_PLACES_H_

#include <filesystem>
#include <optional>
#include <string>

namespace elvarin::desktop::integration {

struct Places {
  std::optional<std::filesystem::path> home;         // none: no home folder
  std::optional<std::filesystem::path> config_home;  // the XDG configuration home
  std::optional<std::string> path_variable;          // PATH
  std::optional<std::string> cli_variable;           // ELVARIN_CLI
  std::optional<std::string> plugin_variable;        // ELVARIN_PLUGIN_DIR
  std::optional<std::filesystem::path> program;      // the running program, as the system reports it
  // The elvarin-cli of the build tree the program was built in, fixed when it was built
  // (the program's own places only; from_environment leaves it empty).
  std::optional<std::filesystem::path> built_cli;

  // The process's environment and /proc/self/exe.
  static Places from_environment();

  // The running program's folder (its canonical path's parent), or none.
  std::optional<std::filesystem::path> program_folder() const;
  // elvarin-cli: ELVARIN_CLI alone decides when set (an existing regular file, links
  // followed); otherwise the one beside the program, else the build tree's (built_cli), each
  // when it is a regular file. Absolute and canonical.
  std::optional<std::filesystem::path> our_cli() const;
  // "ormane/elvarin.json" in the configuration home.
  std::optional<std::filesystem::path> shared_file() const;
};

}  // namespace elvarin::desktop::integration

#endif  // ELVARIN_DESKTOP_MODEL_INTEGRATION_PLACES_H_
