// Where the engine looks for the lexical database and the personal dictionary.
#ifndef ELVARIN_CORE_DATA_LOCATION_H_
#define ELVARIN_CORE_DATA_LOCATION_H_

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::core {

inline constexpr std::string_view kDatabaseFileName = "elvarin-fr-2026.sqlite";
inline constexpr std::string_view kPersonalDictionaryFileName = "personal-dictionary.txt";

// The folders searched after the configured path, each absent when it cannot be known.
struct DataPlaces {
  std::optional<std::filesystem::path> env_data{};        // $ELVARIN_DATA, when valid UTF-8
  std::optional<std::filesystem::path> executable_dir{};  // folder of the running program
  std::optional<std::filesystem::path> user_data{};       // "elvarin" in the XDG data home
  std::optional<std::filesystem::path> build_data{};      // build/data of the source tree, in uninstalled builds
};

// The places of this process.
DataPlaces current_data_places();

// The candidate files in search order: the configured path as a folder then as the file,
// $ELVARIN_DATA, then data, ../share/elvarin, ../Resources/data and ../lib/elvarin/data
// beside the program (".." kept as written), the user's data folder, the build tree.
std::vector<std::filesystem::path> dictionary_candidates(const std::optional<std::filesystem::path>& configured,
                                                         const DataPlaces& places);

// The first candidate that is a regular file (symbolic links followed).
std::optional<std::filesystem::path> find_dictionary(const std::optional<std::filesystem::path>& configured,
                                                     const DataPlaces& places);
std::optional<std::filesystem::path> find_dictionary(const std::optional<std::filesystem::path>& configured);

// Why no database was found: "fichier elvarin-fr-2026.sqlite introuvable (…)".
std::string database_not_found_message(const DataPlaces& places);

// "elvarin" in the XDG data home; none without a home folder.
std::optional<std::filesystem::path> user_data_folder();

// "personal-dictionary.txt" in "elvarin" under the XDG configuration home; none without a
// home folder. No variable of the program's own changes it.
std::optional<std::filesystem::path> personal_dictionary_path();

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_DATA_LOCATION_H_
