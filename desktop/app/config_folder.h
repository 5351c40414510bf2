// The folder of the desktop program's preferences and personal words.
#ifndef ELVARIN_DESKTOP_APP_CONFIG_FOLDER_H_
#define ELVARIN_DESKTOP_APP_CONFIG_FOLDER_H_

#include <filesystem>
#include <optional>
#include <string_view>

namespace elvarin::desktop::app {

// The folder named by ELVARIN_CONFIG_DIR (`value`, null when unset), made absolute against
// `cwd` so a later change of the working folder cannot move it; an empty value counts as
// unset (it would otherwise mean the working folder). Else the per-user folder "elvarin"
// under the XDG configuration home; none without a home folder.
std::optional<std::filesystem::path> config_folder(const char* value, const std::filesystem::path& cwd);

// The same for this process, read once at start.
std::optional<std::filesystem::path> config_folder_of_process();

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_CONFIG_FOLDER_H_
