// What the program was started with: the document to open, the configuration folder, the
// self-test, the timing report.
#ifndef ELVARIN_DESKTOP_APP_START_OPTIONS_H_
#define ELVARIN_DESKTOP_APP_START_OPTIONS_H_

#include <chrono>
#include <filesystem>
#include <optional>

namespace elvarin::desktop::app {

struct StartOptions {
  std::optional<std::filesystem::path> file;        // the document to open
  std::optional<std::filesystem::path> config_dir;  // replaces the per-user folder
  bool self_test = false;
  // When the process started, to report on standard error when the system's fonts are in
  // place (ELVARIN_TIMING); none, no report.
  std::optional<std::chrono::steady_clock::time_point> timing_since = std::nullopt;
};

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_START_OPTIONS_H_
