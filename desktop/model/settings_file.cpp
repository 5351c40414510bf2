/*
 * Loads and saves the preferences file so that a save does not destroy content that could not be
 * understood. load reads and parses it; a text that is no JSON object is renamed by set_aside,
 * while a file that cannot be read or moved goes through refuse, which fills refusal_. save looks
 * at refusal_ before anything else, so load has to run first for that protection to hold.
 */
#include "desktop/model/settings_file.h"

#include "common/atomic_write.h"
#include "common/regular_file.h"
#include "common/system_error.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <ctime>

namespace elvarin::desktop {

namespace {

std::string local_date(std::chrono::system_clock::time_point now) {
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm_year counts from 1900 and tm_mon from 0, so 126, 0 and 5 give 2026-01-05.
  return fmt::format("{:04}-{:02}-{:02}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

// Renames `from` to `to` unless `to` exists; EEXIST when it does.
int rename_no_replace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // EEXIST returns here too, so the hard link is tried only where the kernel or the file system
  // does not take the flag.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the flag: a hard link never replaces anything either.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  ::unlink(from.c_str());
  return 0;
}

// Moves the file aside under the first free dated name; the name, or the error.
std::expected<std::filesystem::path, std::string> set_aside(const std::filesystem::path& file,
                                                            std::chrono::system_clock::time_point now) {
  const std::string base = file.filename().string() + ".invalide-" + local_date(now);
  // The names tried are base, base-2 and so on up to base-999. Only EEXIST moves on to the next
  // one; another error, such as a folder without write permission, ends the search at once.
  for (int n = 1; n < 1000; ++n) {
    const std::filesystem::path target = file.parent_path() / (n == 1 ? base : fmt::format("{}-{}", base, n));
    const int err = rename_no_replace(file, target);
    if (err == 0) return target;
    if (err != EEXIST) return std::unexpected(system_error_text(err));
  }
  return std::unexpected(system_error_text(EEXIST));
}

}  // namespace

SettingsFile::Loaded SettingsFile::load(std::chrono::system_clock::time_point now) {
  Loaded loaded;
  // Each load judges the file afresh: an earlier refusal ends once the file can be read, is
  // missing or has been set aside.
  refusal_.reset();
  const std::filesystem::path file = path();
  const auto read = read_regular_file(file, {.cap = kMaxBytes});
  if (!read && read.error().kind == ReadFailure::Missing) return loaded;  // missing: the defaults
  if (!read) return refuse(loaded, read_error_text(read.error(), kMaxBytes));
  auto reading = read_settings(read->bytes);
  if (!reading) {
    auto aside = set_aside(file, now);
    if (!aside)
      return refuse(loaded, fmt::format("{}, et il n'a pas pu être mis de côté ({})", reading.error(), aside.error()));
    loaded.notice = fmt::format("Préférences invalides ({}) : fichier mis de côté sous « {} », réglages par défaut.",
                                reading.error(), aside->filename().string());
    return loaded;
  }
  // Here the file stays in place, and the next save replaces it with a text that lacks the dropped
  // values.
  loaded.settings = std::move(reading->settings);
  if (!reading->rejected.empty()) {
    std::string keys;
    for (const auto& key : reading->rejected) keys += (keys.empty() ? "" : ", ") + key;
    loaded.notice = fmt::format("Préférences : valeur non valide ignorée ({}).", keys);
  }
  return loaded;
}

SettingsFile::Loaded& SettingsFile::refuse(Loaded& loaded, const std::string& why) {
  refusal_ = fmt::format("le fichier existant ne sera pas remplacé, il n'a pas pu être lu ({})", why);
  loaded.notice = fmt::format("Préférences illisibles ({}) : réglages par défaut, qui ne seront pas enregistrés.", why);
  return loaded;
}

std::expected<void, std::string> SettingsFile::save(const Settings& settings) const {
  // Tested before the folder is created, so a refused save touches nothing on disk.
  if (refusal_) return std::unexpected(*refusal_);
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec)
    return std::unexpected(fmt::format("impossible de créer le dossier {} : {}", dir_.string(), system_error_text(ec)));
  return atomic_write(path(), settings.to_json());
}

std::string settings_save_failure(std::string_view error) {
  return fmt::format("Impossible d'enregistrer les préférences : {}", error);
}

}  // namespace elvarin::desktop
