/*
 * Captures the environment as plain values and derives from them the paths the integration needs.
 * from_environment copies the variables once, but program_folder and our_cli consult the disk at
 * each call, so their answers can change while the Places does not. A failed probe gives no value
 * or a plainer path and does not throw.
 */
#include "desktop/model/integration_places.h"

#include "common/xdg.h"

#include <cstdlib>
#include <system_error>

namespace elvarin::desktop::integration {

namespace fs = std::filesystem;

namespace {

// Unset and empty stay distinct, which our_cli relies on: unset moves on to the other places,
// empty means no tool.
std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

bool is_regular(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// canonical needs an existing path; failing that, the absolute path is normalised as text, and
// failing even that the path comes back unchanged.
fs::path canonical_or_absolute(const fs::path& path) {
  std::error_code ec;
  fs::path out = fs::canonical(path, ec);
  if (!ec) return out;
  out = fs::absolute(path, ec);
  return ec ? path : out.lexically_normal();
}

}  // namespace

Places Places::from_environment() {
  Places places;
  places.home = xdg::home();
  places.config_home = xdg::config_home();
  places.path_variable = variable("PATH");
  places.cli_variable = variable("ELVARIN_CLI");
  places.plugin_variable = variable("ELVARIN_PLUGIN_DIR");
  std::error_code ec;
  fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) places.program = std::move(program);
  return places;
}

std::optional<fs::path> Places::program_folder() const {
  if (!program) return std::nullopt;
  const fs::path resolved = canonical_or_absolute(*program);
  // The root is its own parent, so it has no folder to give.
  if (!resolved.has_parent_path() || resolved.parent_path() == resolved) return std::nullopt;
  return resolved.parent_path();
}

std::optional<fs::path> Places::our_cli() const {
  if (cli_variable) {
    if (cli_variable->empty() || !is_regular(*cli_variable)) return std::nullopt;
    return canonical_or_absolute(*cli_variable);
  }
  if (const auto folder = program_folder(); folder && is_regular(*folder / "elvarin-cli"))
    return canonical_or_absolute(*folder / "elvarin-cli");
  // Run from the build tree, the program's folder holds no checker: it stands in its own.
  if (built_cli && is_regular(*built_cli)) return canonical_or_absolute(*built_cli);
  return std::nullopt;
}

std::optional<fs::path> Places::shared_file() const {
  if (!config_home) return std::nullopt;
  return *config_home / "ormane" / "elvarin.json";
}

}  // namespace elvarin::desktop::integration
