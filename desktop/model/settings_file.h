// settings.json in the configuration folder: loading without ever losing the user's file,
// and saving atomically.
//
// Only a regular file of at most kMaxBytes is read, and opening never waits: a folder, a
// pipe, a device or a larger file in its place counts as a file that cannot be read.
// A file that cannot be read as one JSON object is renamed aside to
// "settings.json.invalide-<date>" (a later "-2", "-3"… never replaces an earlier one) before
// anything is written, and the defaults are used; a file that exists but cannot be read, or
// could not be set aside, is never written over: saves are then refused. Each such event
// leaves a French notice for the status bar. UI thread only.
#ifndef ELVARIN_DESKTOP_MODEL_SETTINGS_FILE_H_
#define ELVARIN_DESKTOP_MODEL_SETTINGS_FILE_H_

#include "desktop/model/settings.h"

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

namespace elvarin::desktop {

class SettingsFile {
 public:
  static constexpr std::string_view kFileName = "settings.json";
  static constexpr std::uint64_t kMaxBytes = std::uint64_t{16} << 20;  // far more than any settings

  explicit SettingsFile(std::filesystem::path dir) : dir_(std::move(dir)) {}

  struct Loaded {
    Settings settings;
    std::optional<std::string> notice;  // what the user must be told, in French
  };

  // Reads the file; a missing one gives the defaults silently. `now` dates a file set aside.
  Loaded load(std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

  // Creates the folder when needed and replaces the file atomically. The error is French.
  std::expected<void, std::string> save(const Settings& settings) const;

  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path path() const { return dir_ / kFileName; }

 private:
  // Keeps the file from being written over, and says why.
  Loaded& refuse(Loaded& loaded, const std::string& why);

  std::filesystem::path dir_;
  std::optional<std::string> refusal_;  // why saves are refused, when they are
};

// The status-bar text of a failed save.
std::string settings_save_failure(std::string_view error);

}  // namespace elvarin::desktop

#endif  // ELVARIN_DESKTOP_MODEL_SETTINGS_FILE_H_
