/*
 * Installs, removes and reports the plug-in in the user's profile, where the folders on disk are
 * the state and nothing is recorded in the shared file. install_plugin finds the shipped folder,
 * classifies the target with presence, copies into a staging folder beside it and renames that
 * into place, so the target is not seen half copied. remove_plugin uses the same classification,
 * and both refuse what is not recognised as the plug-in. plugin_row turns the same checks into the
 * page's row.
 */
#include "desktop/model/office_plugin.h"

#include "common/system_error.h"
#include "common/utf8.h"
#include "desktop/model/file_probe.h"
#include "desktop/model/integration_detect.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace elvarin::desktop::integration {

namespace fs = std::filesystem;

namespace {

std::string os_text(const std::error_code& ec) { return system_error_text(ec); }

// Folders, whole, overlapping: equal, or one inside the other.
bool overlap(const fs::path& a, const fs::path& b) {
  // The target may not exist yet, hence weakly_canonical, which resolves the part that does.
  // Comparison goes by component: /a/b contains /a/b/c but not /a/bc. A path that cannot be
  // resolved comes back empty, and an empty outer path contains everything, so failure counts as
  // overlap and the installation is refused.
  std::error_code ec;
  const fs::path x = fs::weakly_canonical(a, ec).lexically_normal();
  const fs::path y = fs::weakly_canonical(b, ec).lexically_normal();
  const auto inside = [](const fs::path& inner, const fs::path& outer) {
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
      if (o->empty()) continue;  // a trailing separator
      if (i == inner.end() || *i != *o) return false;
    }
    return true;
  };
  return inside(x, y) || inside(y, x);
}

std::expected<void, std::string> copy_file(const fs::path& from, const fs::path& to, fs::perms perms,
                                           std::uint64_t cap) {
  auto bytes = read_regular_file(from, cap, /*follow_links=*/false);
  if (!bytes) return std::unexpected(bytes.error().message);
  // O_EXCL refuses a name already present, links included. The file stays private to the user
  // until fchmod sets the source's permissions, which, unlike a mode given to open, the umask does
  // not reduce.
  const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return std::unexpected(fmt::format("{} : {}", to.string(), system_error_text(errno)));
  const char* p = bytes->data();
  std::size_t left = bytes->size();
  int err = 0;
  while (left > 0 && err == 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      err = errno;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (err == 0 && ::fchmod(fd, static_cast<mode_t>(perms & fs::perms::mask)) != 0) err = errno;
  // close can report a write error that was delayed, so it counts as a failure, but an earlier
  // error is kept as the cause.
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) return std::unexpected(fmt::format("{} : {}", to.string(), system_error_text(err)));
  return {};
}

// A unique new folder beside `target`, named after it.
std::expected<fs::path, std::string> staging_folder(const fs::path& target) {
  // Staging must be on the target's file system, as a rename cannot cross to another, hence a
  // sibling folder. mkdtemp fills in the XXXXXX inside the string's own buffer.
  std::string templ = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  if (::mkdtemp(templ.data()) == nullptr)
    return std::unexpected(fmt::format("{} : {}", target.parent_path().string(), system_error_text(errno)));
  return fs::path(templ);
}

void remove_quietly(const fs::path& folder) {
  std::error_code ec;
  fs::remove_all(folder, ec);  // removes links, never what they point to
}

std::string path_text(const fs::path& path) { return utf8::decode_lossy(path.native()); }

}  // namespace

bool holds_plugin(const fs::path& folder) {
  std::error_code ec;
  return fs::is_regular_file(folder / "config.json", ec);
}

std::optional<fs::path> shipped_plugin(const Places& places) {
  // Unlike ELVARIN_CLI, a variable that is empty or holds no plug-in does not settle the matter:
  // the places around the program are searched next.
  if (places.plugin_variable && !places.plugin_variable->empty() && holds_plugin(*places.plugin_variable))
    return fs::path(*places.plugin_variable);
  const auto folder = places.program_folder();
  if (!folder) return std::nullopt;
  for (std::string_view relative : {"plugin-ulmora", "../share/elvarin/plugin-ulmora",
                                    "../../share/elvarin/plugin-ulmora", "../Resources/plugin-ulmora"}) {
    // A program in /usr/bin reaches /usr/share/elvarin/plugin-ulmora through the second entry.
    const fs::path candidate = *folder / relative / kPluginFolderName;
    if (holds_plugin(candidate)) return candidate;
  }
  return std::nullopt;
}

std::expected<fs::path, std::string> user_plugin_dir(const Places& places) {
  if (!places.home || places.home->empty())
    return std::unexpected(std::string("Dossier personnel introuvable : impossible de situer les plugins."));
  return *places.home / ".local/share/ormane-office/sdkjs-plugins" / kPluginFolderName;
}

// A link counts as Foreign even if it leads to a valid plug-in, because symlink_status looks at
// the link itself; it is thus neither replaced nor deleted.
std::expected<Presence, std::string> presence(const fs::path& folder) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(folder, ec);
  // Tested before ec, since a missing path can set ec as well.
  if (status.type() == fs::file_type::not_found) return Presence::Absent;
  if (ec) return std::unexpected(fmt::format("{} : {}", folder.string(), os_text(ec)));
  if (status.type() != fs::file_type::directory) return Presence::Foreign;
  const fs::file_status config = fs::symlink_status(folder / "config.json", ec);
  return config.type() == fs::file_type::regular ? Presence::Ours : Presence::Foreign;
}

std::optional<Product> plugin_row(const json::Value& content, const Places& places) {
  const auto suite = locate(content, Kind::OrmaneOffice, places);
  std::optional<fs::path> system_wide;
  if (suite) {
    std::error_code ec;
    // The located suite may be a file inside its folder; the search then starts from the parent.
    const fs::path folder = fs::is_regular_file(*suite, ec) ? suite->parent_path() : *suite;
    for (std::string_view relative : {"editors/sdkjs-plugins", "Contents/Resources/editors/sdkjs-plugins"}) {
      const fs::path candidate = folder / relative / kPluginFolderName;
      if (holds_plugin(candidate)) {
        system_wide = candidate;
        break;
      }
    }
  }
  const auto user = user_plugin_dir(places);
  // For the row, a folder that cannot be examined counts as not installed; install_plugin and
  // remove_plugin report that error.
  const bool in_profile = user && presence(*user).value_or(Presence::Absent) == Presence::Ours;
  Product row;
  row.name = std::string(kOfficeRowName);
  row.key = "ormane-office";
  if (suite) row.path = path_text(*suite);
  row.enabled = system_wide.has_value() || in_profile;
  // The order decides which note wins: a system-wide copy is reported first because remove_plugin
  // deletes only the profile's copy.
  if (system_wide) {
    row.note = fmt::format(
        "Plugin Elvarin installé pour tous les utilisateurs ({}) : pour le retirer, désinstaller le paquet du plugin.",
        path_text(*system_wide));
  } else if (in_profile) {
    row.note =
        "Plugin Elvarin installé dans votre profil. Décocher pour le retirer (redémarrer Ormane Office ensuite).";
    row.switchable = true;
  } else if (!shipped_plugin(places)) {
    row.note =
        "Le plugin n'est pas fourni avec cette copie d'Elvarin. Installer le paquet « Elvarin-Plugin-Ulmora » "
        "à la place.";
  } else if (suite) {
    row.note = "Cocher pour installer le plugin Elvarin dans votre profil (redémarrer Ormane Office ensuite).";
    row.switchable = true;
  }
  // An installed plug-in keeps its row even when the suite is not found, so that a copy in the
  // profile can still be removed.
  if (!suite && !row.enabled) return std::nullopt;
  return row;
}

// target must already exist. Links are skipped and not followed, so a link in source brings in
// nothing from elsewhere. file_cap bounds each file, not the total. On failure the files copied so
// far remain for the caller to remove.
std::expected<void, std::string> copy_tree(const fs::path& source, const fs::path& target, std::uint64_t file_cap) {
  std::error_code ec;
  fs::directory_iterator it(source, ec);
  if (ec) return std::unexpected(fmt::format("{} : {}", source.string(), os_text(ec)));
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return std::unexpected(fmt::format("{} : {}", source.string(), os_text(ec)));
    const fs::path to = target / it->path().filename();
    const fs::file_status status = fs::symlink_status(it->path(), ec);
    if (ec) return std::unexpected(fmt::format("{} : {}", it->path().string(), os_text(ec)));
    if (status.type() == fs::file_type::directory) {
      // create_directory returns false without an error when the folder already exists, so both
      // results are tested.
      if (!fs::create_directory(to, ec) || ec)
        return std::unexpected(fmt::format("{} : {}", to.string(), ec ? os_text(ec) : std::string("existe déjà")));
      if (auto copied = copy_tree(it->path(), to, file_cap); !copied) return copied;
    } else if (status.type() == fs::file_type::regular) {
      if (auto copied = copy_file(it->path(), to, status.permissions(), file_cap); !copied) return copied;
    }  // links, FIFOs, sockets and devices are not part of a plug-in
  }
  return {};
}

std::expected<std::string, std::string> install_plugin(const Places& places, std::uint64_t file_cap) {
  const auto shipped = shipped_plugin(places);
  if (!shipped) return std::unexpected(std::string("Plugin introuvable dans cette copie d'Elvarin."));
  const auto target = user_plugin_dir(places);
  if (!target) return std::unexpected(target.error());
  // Were they to overlap, the swap and the removal of the old copy could delete the shipped
  // plug-in itself.
  if (overlap(*shipped, *target))
    return std::unexpected(fmt::format("Le plugin fourni ({}) et le dossier d'installation ({}) se chevauchent.",
                                       path_text(*shipped), path_text(*target)));
  const auto present = presence(*target);
  if (!present) return std::unexpected(present.error());
  if (*present == Presence::Foreign)
    return std::unexpected(
        fmt::format("{} existe déjà et n'est pas le plugin Elvarin : le retirer à la main.", path_text(*target)));
  std::error_code ec;
  fs::create_directories(target->parent_path(), ec);
  if (ec) return std::unexpected(fmt::format("{}: {}", target->parent_path().string(), os_text(ec)));
  const auto staging = staging_folder(*target);
  if (!staging) return std::unexpected(staging.error());
  // From here on a staging folder exists, and each failure must pass through this to remove it.
  const auto failed = [&](const std::string& why) {
    remove_quietly(*staging);
    return std::unexpected(fmt::format("Copie du plugin impossible ({}) : {}", path_text(*target), why));
  };
  if (auto copied = copy_tree(*shipped, *staging, file_cap); !copied) return failed(copied.error());
  // holds_plugin follows links while copy_tree skips them: a shipped config.json that is a link
  // passes the first test and is missing here.
  if (!holds_plugin(*staging)) return failed("config.json manque dans la copie");
  ::chmod(staging->c_str(), 0755);
  // The staging folder takes the target's place in one step: the old copy, if any, comes
  // out under the staging name and is removed after.
  const bool swap = *present == Presence::Ours;
  // RENAME_EXCHANGE needs both names to exist; RENAME_NOREPLACE fails if something appeared at the
  // target since presence looked, so it is not overwritten.
  const int rc = swap ? ::renameat2(AT_FDCWD, staging->c_str(), AT_FDCWD, target->c_str(), RENAME_EXCHANGE)
                      : ::renameat2(AT_FDCWD, staging->c_str(), AT_FDCWD, target->c_str(), RENAME_NOREPLACE);
  // The text is made from errno before failed runs its cleanup, which could change errno.
  if (rc != 0) return failed(system_error_text(errno));
  if (swap) remove_quietly(*staging);
  return std::string("plugin installé. Redémarrer Ormane Office, puis Plugins → Plugins d'arrière-plan → Elvarin.");
}

std::expected<std::string, std::string> remove_plugin(const Places& places) {
  const auto target = user_plugin_dir(places);
  if (!target) return std::unexpected(target.error());
  const auto present = presence(*target);
  if (!present) return std::unexpected(present.error());
  if (*present == Presence::Foreign)
    return std::unexpected(fmt::format("{} n'est pas le plugin Elvarin : rien n'a été supprimé.", path_text(*target)));
  // Absent skips the deletion and still succeeds, so removing twice gives the same answer.
  if (*present == Presence::Ours) {
    std::error_code ec;
    fs::remove_all(*target, ec);
    if (ec) return std::unexpected(fmt::format("{}: {}", path_text(*target), os_text(ec)));
  }
  return std::string("plugin retiré. Redémarrer Ormane Office.");
}

}  // namespace elvarin::desktop::integration
