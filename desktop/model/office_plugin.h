// The office plug-in of the maker's older office suite: found beside the program, copied
// into the suite's per-user plug-in folder, removed from it.
//
// Installing copies the shipped folder (regular files and folders only, each file capped)
// into a sibling staging folder and swaps it in by a rename, so a failed copy never looks
// installed; removing deletes only a real folder (never a link) that holds a regular
// "config.json". Anything else in the target's place is left alone and reported. Only
// "not found" counts as absent: another error of the file system is reported.
//
// UI thread; the file system is the only state.
#ifndef ELVARIN_DESKTOP_MODEL_OFFICE_PLUGIN_H_
#define ELVARIN_DESKTOP_MODEL_OFFICE_PLUGIN_H_

#include "common/json.h"
#include "desktop/model/integration_places.h"
#include "desktop/model/view_data.h"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace elvarin::desktop::integration {

inline constexpr std::string_view kPluginFolderName = "{145DF48B-4C0D-480C-9A79-007CD227AFD7}";
inline constexpr std::uint64_t kPluginFileCap = 64ULL * 1024 * 1024;

// A folder holds a plug-in when it contains a regular file "config.json" (links followed).
bool holds_plugin(const std::filesystem::path& folder);

// ELVARIN_PLUGIN_DIR, then the folders beside the program.
std::optional<std::filesystem::path> shipped_plugin(const Places& places);

// ".local/share/ormane-office/sdkjs-plugins/{…}" in the home folder; an error without one.
std::expected<std::filesystem::path, std::string> user_plugin_dir(const Places& places);

// What stands at the per-user place.
enum class Presence { Absent, Ours, Foreign };
std::expected<Presence, std::string> presence(const std::filesystem::path& folder);

// The row of the older office suite, or none when neither the suite nor a plug-in is there.
std::optional<Product> plugin_row(const json::Value& content, const Places& places);

// Copies folders and regular files of `source` into the existing folder `target`; other
// entries (links, FIFOs, devices) are skipped; a file over `file_cap` bytes stops the copy.
std::expected<void, std::string> copy_tree(const std::filesystem::path& source, const std::filesystem::path& target,
                                           std::uint64_t file_cap = kPluginFileCap);

// The French success message, or the French failure.
std::expected<std::string, std::string> install_plugin(const Places& places, std::uint64_t file_cap = kPluginFileCap);
std::expected<std::string, std::string> remove_plugin(const Places& places);

}  // namespace elvarin::desktop::integration

#endif  // ELVARIN_DESKTOP_MODEL_OFFICE_PLUGIN_H_
