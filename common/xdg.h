// Per-user configuration and data folders (XDG base directories).
#ifndef ELVARIN_COMMON_XDG_H_
#define ELVARIN_COMMON_XDG_H_

#include <filesystem>
#include <optional>

namespace elvarin::xdg {

// $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config; none without a home folder.
std::optional<std::filesystem::path> config_home();

// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share; none without a home folder.
std::optional<std::filesystem::path> data_home();

// The home folder: $HOME when set and not empty, else the password database's entry.
std::optional<std::filesystem::path> home();

}  // namespace elvarin::xdg

#endif  // ELVARIN_COMMON_XDG_H_
