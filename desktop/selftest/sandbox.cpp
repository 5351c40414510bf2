/*
 * Gives the self-test a throwaway home: a private folder under the system's temporary one, with
 * the environment variables pointed into it. Creation makes the folders first and changes the
 * environment afterwards, so code that looks up its paths must run after it. The object owns the
 * folder and deletes it when destroyed, including when creation fails halfway.
 */
#include "desktop/selftest/sandbox.h"

#include "common/system_error.h"
#include "common/xdg.h"
#include "desktop/model/private_folder.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace elvarin::desktop::selftest {

namespace {

std::expected<void, std::string> make_folder(const std::filesystem::path& path) {
  if (::mkdir(path.c_str(), 0700) != 0)
    return std::unexpected("impossible de créer « " + path.string() + " » : " + system_error_text(errno));
  return {};
}

void set_env(const char* name, const std::filesystem::path& value) { ::setenv(name, value.c_str(), 1); }

}  // namespace

// The process number keeps two runs apart: process 4242 gets elvarin-autotest-4242.
std::expected<Sandbox, std::string> Sandbox::create() {
  std::error_code error;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  if (error) return std::unexpected("celui du système est inutilisable : " + system_error_text(error));
  Sandbox sandbox(temp / ("elvarin-autotest-" + std::to_string(::getpid())));
  if (auto made = make_private_folder(sandbox.folder_); !made) {
    sandbox.folder_.clear();  // not ours: left alone
    return std::unexpected(made.error());
  }
  const std::filesystem::path home = sandbox.home();
  // The parent comes first, since mkdir creates a single level.
  for (const auto& folder : {home, home / ".config"})
    if (auto made = make_folder(folder); !made) return std::unexpected(made.error());
  // The data folder is read where it was before the home folder moves.
  if (const auto data = xdg::data_home()) set_env("XDG_DATA_HOME", *data);
  set_env("HOME", home);
  set_env("XDG_CONFIG_HOME", home / ".config");
  // An empty variable counts as unset; a usable one is left as it is.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime == nullptr || *runtime == '\0') {
    if (auto made = make_folder(sandbox.folder_ / "run"); !made) return std::unexpected(made.error());
    set_env("XDG_RUNTIME_DIR", sandbox.folder_ / "run");
  }
  return sandbox;
}

// The source is left with an empty path, so its destructor does not delete the folder now owned by
// the new object.
Sandbox::Sandbox(Sandbox&& other) noexcept : folder_(std::exchange(other.folder_, {})) {}

Sandbox::~Sandbox() { remove(); }

// Can be called twice: the path is cleared after the first removal. Errors are ignored, as the
// destructor has nobody to report them to.
void Sandbox::remove() {
  if (folder_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
  folder_.clear();
}

}  // namespace elvarin::desktop::selftest
