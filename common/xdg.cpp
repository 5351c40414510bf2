/*
 * Finds the per-user folders: base takes the XDG variable when absolute_env accepts it, else
 * appends the fallback to home(), and gives nothing when there is no home either.
 */
#include "common/xdg.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace elvarin::xdg {
namespace {

std::optional<std::filesystem::path> absolute_env(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return std::nullopt;
  std::filesystem::path p(v);
  // A relative path is treated as if the variable were unset.
  if (!p.is_absolute()) return std::nullopt;
  return p;
}

std::optional<std::filesystem::path> base(const char* variable, const char* fallback) {
  if (auto p = absolute_env(variable)) return p;
  auto h = home();
  if (!h) return std::nullopt;
  return *h / fallback;
}

}  // namespace

std::optional<std::filesystem::path> home() {
  if (const char* v = std::getenv("HOME"); v != nullptr && *v != '\0') return std::filesystem::path(v);
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when it has no limit to report, hence the fixed size.
  std::vector<char> buf(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd pw{};
  passwd* result = nullptr;
  if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &result) != 0 || result == nullptr ||
      pw.pw_dir == nullptr || *pw.pw_dir == '\0')
    return std::nullopt;
  // pw_dir points into buf, so the path copies it before buf is freed.
  return std::filesystem::path(pw.pw_dir);
}

std::optional<std::filesystem::path> config_home() { return base("XDG_CONFIG_HOME", ".config"); }

std::optional<std::filesystem::path> data_home() { return base("XDG_DATA_HOME", ".local/share"); }

}  // namespace elvarin::xdg
