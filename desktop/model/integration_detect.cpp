/*
 * Builds the page's rows from two sources, the shared file's members and what exists on disk.
 * detect_all loads the file once and hands the same content to each row; contract_product then
 * locates the product, reads its flags and picks the note and whether the switch may be used.
 * Lookups go through helpers that return null, so an absent or mistyped member reads as off or not
 * recorded.
 */
#include "desktop/model/integration_detect.h"

#include "common/case_map.h"
#include "common/utf8.h"
#include "desktop/model/file_probe.h"
#include "desktop/model/integration_file.h"
#include "desktop/model/office_plugin.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

namespace elvarin::desktop::integration {

namespace fs = std::filesystem;

namespace {

bool present(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool is_regular(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// Returns a pointer into object, valid only while that object lives unchanged. Null for a
// non-object lets lookups be chained through unexpected shapes.
const json::Value* member(const json::Value& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(std::string(key));
  return it == object.end() ? nullptr : &*it;
}

const json::Value* product_member(const json::Value& content, std::string_view key, std::string_view name) {
  const json::Value* all = member(content, "products");
  const json::Value* entry = all ? member(*all, key) : nullptr;
  return entry ? member(*entry, name) : nullptr;
}

bool product_flag(const json::Value& content, std::string_view key, std::string_view name) {
  const json::Value* v = product_member(content, key, name);
  // Only a JSON true counts: 1 or "true" reads as off.
  return v != nullptr && v->is_boolean() && v->get<bool>();
}

// The stem of a last component, lower-cased: "Ulmora.app" gives "ulmora".
std::string lower_stem(const fs::path& component) {
  const std::string name = utf8::decode_lossy(component.native());
  const std::size_t dot = name.rfind('.');
  // A leading dot starts a hidden name and not an extension, so ".ulmora" stays whole; otherwise
  // only the last extension goes, "ulmora.bin.old" giving "ulmora.bin".
  const bool whole = dot == std::string::npos || dot == 0 || name == "..";
  return case_map::lower(whole ? name : name.substr(0, dot));
}

// Tries the elements from left to right: "/usr/bin::/opt" yields /usr/bin, an empty element and
// /opt. An empty element means the current folder, so the bare name is tried there. The execute
// permission is not looked at.
std::optional<fs::path> path_search(const std::string& path_variable, std::string_view executable) {
  std::size_t start = 0;
  while (true) {
    const std::size_t colon = path_variable.find(':', start);
    const std::string element = path_variable.substr(start, colon == std::string::npos ? colon : colon - start);
    const fs::path candidate = element.empty() ? fs::path(executable) : fs::path(element) / executable;
    if (is_regular(candidate)) return candidate;
    if (colon == std::string::npos) return std::nullopt;
    start = colon + 1;
  }
}

}  // namespace

std::optional<fs::path> locate(const json::Value& content, Kind kind, const Places& places) {
  const ProductInfo& product = info(kind);
  // is_string comes before get_ref, which throws on another type. A recorded path that no longer
  // exists falls through to the fixed places.
  if (const json::Value* chosen = product_member(content, product.key, "path");
      chosen != nullptr && chosen->is_string() && !chosen->get_ref<const std::string&>().empty()) {
    const fs::path path(chosen->get<std::string>());
    if (present(path)) return path;
  }
  for (std::string_view candidate : product.candidates)
    if (present(fs::path(candidate))) return fs::path(candidate);
  if (product.executable.empty() || !places.path_variable) return std::nullopt;
  return path_search(*places.path_variable, product.executable);
}

// A bundle's programs are gathered from Contents/MacOS, and the one whose stem matches the
// bundle's wins: Ulmora.app prefers Ulmora over a helper beside it. Without a match the first one
// listed is taken, in whatever order the folder yields them.
std::optional<fs::path> product_executable(const fs::path& path) {
  if (is_regular(path)) return path;
  if (!path.has_filename()) return std::nullopt;
  std::error_code ec;
  fs::directory_iterator it(path / "Contents" / "MacOS", ec);
  if (ec) return std::nullopt;
  std::vector<fs::path> files;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (is_regular(it->path())) files.push_back(it->path());
  }
  if (files.empty()) return std::nullopt;
  const std::string wanted = lower_stem(path.filename());
  const auto same =
      std::find_if(files.begin(), files.end(), [&](const fs::path& f) { return lower_stem(f.filename()) == wanted; });
  return same != files.end() ? *same : files.front();
}

std::string contract_warning(const std::optional<fs::path>& located, const ProductInfo& product, std::uint64_t cap) {
  if (!located) return "";
  const auto program = product_executable(*located);
  if (!program || scan_for_marker(*program, kMarker, cap) != MarkerScan::Absent) return "";
  return fmt::format(
      " Attention : cette version de {0} ne prend pas encore en charge Elvarin ; la mise à jour de {0} "
      "en tiendra compte.",
      product.display_name);
}

Product contract_product(const json::Value& content, Kind kind, const Places& places) {
  const ProductInfo& product = info(kind);
  Product row;
  row.name = std::string(product.display_name);
  row.key = std::string(product.key);
  const auto located = locate(content, kind, places);
  if (located) row.path = utf8::decode_lossy(located->native());
  row.enabled = product_flag(content, product.key, "enabled");
  const std::string name(product.display_name);
  // The order of the branches matters: a missing tool comes first, and an enabled product comes
  // before the not-located case so that it can be switched off even when it is no longer found.
  if (!places.our_cli()) {
    row.note = "Outil elvarin-cli absent de cette copie d'Elvarin : intégration impossible.";
    row.switchable = row.enabled;  // an active integration can still be switched off
  } else if (row.enabled) {
    row.note = fmt::format("Activée : {0} utilise Elvarin (redémarrer {0} s'il était ouvert).{1}", name,
                           contract_warning(located, product));
    row.switchable = true;
  } else if (!located) {
    row.note = fmt::format("Si {} est installé ailleurs, utiliser « Parcourir… » pour l'indiquer.", name);
    row.switchable = false;
  } else {
    row.note = fmt::format("Cocher pour que {} utilise Elvarin.{}", name, contract_warning(located, product));
    row.switchable = true;
  }
  if (kind == Kind::Ambrel) row.option = product_flag(content, product.key, "anti_oubli");
  return row;
}

Detection detect_all(const Places& places) {
  // After an unusable file, content is the empty object, so the rows are still built, with the
  // products driven by the file shown as off.
  SharedReading shared = load_shared(places);
  Detection detection;
  detection.invalid = std::move(shared.invalid);
  const json::Value& content = shared.content;
  detection.products.push_back(contract_product(content, Kind::Ulmora, places));
  // This row is dropped when the suite is not found and no plug-in is installed, so a row's
  // position does not give its Kind.
  if (auto office = plugin_row(content, places)) detection.products.push_back(std::move(*office));
  detection.products.push_back(contract_product(content, Kind::Ambrel, places));
  detection.products.push_back(contract_product(content, Kind::Odrisk, places));
  return detection;
}

}  // namespace elvarin::desktop::integration
