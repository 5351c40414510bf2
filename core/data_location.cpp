/*
 * Turns the places where the lexical database may lie into an ordered list of paths and returns
 * the first that is a regular file. The folders that depend on the process are gathered once into
 * a DataPlaces value, and the list is built from that value without touching the disk, so a search
 * can also run on places given by the caller. A place that cannot be known adds no candidate. The
 * personal dictionary's path is worked out apart, from the XDG configuration home alone.
 */
#include "core/data_location.h"

#include <cstdlib>
#include <system_error>

#include <fmt/format.h>

#include "common/utf8.h"
#include "common/xdg.h"

namespace elvarin::core {

namespace {

std::optional<std::filesystem::path> executable_dir() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // A failed read of the link gives no folder instead of an exception, and the four candidates
  // beside the program then drop out of the search.
  if (ec || !exe.has_parent_path()) return std::nullopt;
  return exe.parent_path();
}

std::optional<std::filesystem::path> build_tree_data() {
#ifdef ELVARIN_BUILD_TREE_DATA_DIR
  return std::filesystem::path(ELVARIN_BUILD_TREE_DATA_DIR);
#else
  return std::nullopt;
#endif
}

}  // namespace

DataPlaces current_data_places() {
  DataPlaces places;
  if (const char* env = std::getenv("ELVARIN_DATA"); env != nullptr && utf8::is_valid(env))
    places.env_data = std::filesystem::path(env);
  places.executable_dir = executable_dir();
  places.user_data = user_data_folder();
  places.build_data = build_tree_data();
  return places;
}

std::vector<std::filesystem::path> dictionary_candidates(const std::optional<std::filesystem::path>& configured,
                                                         const DataPlaces& places) {
  const std::filesystem::path file(kDatabaseFileName);
  std::vector<std::filesystem::path> out;
  if (configured) {
    // A configured "/d" gives "/d/elvarin-fr-2026.sqlite", then "/d" itself; when "/d" is a
    // folder, the second fails the regular file test in find_dictionary.
    out.push_back(*configured / file);
    out.push_back(*configured);
  }
  if (places.env_data) out.push_back(*places.env_data / file);
  if (const auto& e = places.executable_dir) {
    out.push_back(*e / "data" / file);
    out.push_back(*e / ".." / "share" / "elvarin" / file);
    out.push_back(*e / ".." / "Resources" / "data" / file);
    out.push_back(*e / ".." / "lib" / "elvarin" / "data" / file);
  }
  if (places.user_data) out.push_back(*places.user_data / file);
  if (places.build_data) out.push_back(*places.build_data / file);
  return out;
}

std::optional<std::filesystem::path> find_dictionary(const std::optional<std::filesystem::path>& configured,
                                                     const DataPlaces& places) {
  for (auto& candidate : dictionary_candidates(configured, places)) {
    std::error_code ec;
    // With the error code overload, a path that cannot be examined counts as no match and the
    // search goes on.
    if (std::filesystem::is_regular_file(candidate, ec)) return std::move(candidate);
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> find_dictionary(const std::optional<std::filesystem::path>& configured) {
  return find_dictionary(configured, current_data_places());
}

std::string database_not_found_message(const DataPlaces& places) {
  const std::string folder = places.user_data ? places.user_data->string() : std::string("le dossier de données");
  return fmt::format("fichier {} introuvable (à côté de l'exécutable, dans {} ou dans build/data du dépôt)",
                     kDatabaseFileName, folder);
}

std::optional<std::filesystem::path> user_data_folder() {
  auto home = xdg::data_home();
  if (!home) return std::nullopt;
  return *home / "elvarin";
}

std::optional<std::filesystem::path> personal_dictionary_path() {
  auto home = xdg::config_home();
  if (!home) return std::nullopt;
  return *home / "elvarin" / kPersonalDictionaryFileName;
}

}  // namespace elvarin::core
