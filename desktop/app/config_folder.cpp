/*
 * Chooses the preferences folder from the environment value, else from the configuration home,
 * without creating it or checking that it exists.
 */
#include "desktop/app/config_folder.h"

#include "common/xdg.h"

#include <cstdlib>
#include <system_error>

namespace elvarin::desktop::app {

std::optional<std::filesystem::path> config_folder(const char* value, const std::filesystem::path& cwd) {
  if (value != nullptr && *value != '\0') {
    const std::filesystem::path given(value);
    return given.is_absolute() ? given : cwd / given;
  }
  auto home = xdg::config_home();
  if (!home) return std::nullopt;
  return *home / "elvarin";
}

std::optional<std::filesystem::path> config_folder_of_process() {
  std::error_code error;
  std::filesystem::path cwd = std::filesystem::current_path(error);
  // When the working folder cannot be read, `/` is the base, so the result stays absolute: `prefs`
  // becomes `/prefs`.
  return config_folder(std::getenv("ELVARIN_CONFIG_DIR"), error ? std::filesystem::path("/") : cwd);
}

}  // namespace elvarin::desktop::app
