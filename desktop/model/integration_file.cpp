/*
 * Turns elvarin.json into an editable JSON object and back. A change calls load_shared, edits
 * through product_entry and hands the object to save_shared, which sets its own members, makes the
 * folder and replaces the file. Loading separates missing from unusable: the first gives an empty
 * object that can be saved, the second sets invalid, which the caller must check before saving or
 * the existing content would be lost.
 */
#include "desktop/model/integration_file.h"

#include "common/atomic_write.h"
#include "common/system_error.h"
#include "common/utf8.h"
#include "desktop/model/file_probe.h"

#include <fmt/format.h>

#include <system_error>

namespace elvarin::desktop::integration {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kVersion = "0.1.1-beta";

std::string path_text(const fs::path& path) { return utf8::decode_lossy(path.native()); }

}  // namespace

std::string invalid_message(std::string_view reason) { return fmt::format("{} {}", kInvalidShared, reason); }

SharedReading read_shared_text(std::string_view text) {
  SharedReading reading;
  if (!utf8::is_valid(text)) {
    reading.invalid = "le fichier n'est pas en UTF-8";
    return reading;
  }
  auto parsed = json::parse(text);
  if (!parsed) {
    reading.invalid = parsed.error().message();
    return reading;
  }
  if (!parsed->is_object()) {
    reading.invalid = "objet JSON attendu";
    return reading;
  }
  reading.content = std::move(*parsed);
  return reading;
}

SharedReading load_shared(const Places& places) {
  const auto path = places.shared_file();
  // Without a configuration home the reading is simply empty; it is save_shared that reports the
  // problem.
  if (!path) return {};
  auto bytes = read_regular_file(*path, kSharedFileCap);
  if (!bytes) {
    SharedReading reading;
    if (!bytes.error().missing) reading.invalid = bytes.error().message;
    return reading;
  }
  SharedReading reading = read_shared_text(*bytes);
  if (reading.invalid) reading.invalid = fmt::format("{} : {}", path->string(), *reading.invalid);
  return reading;
}

// The replace handler turns invalid UTF-8 into U+FFFD where the default one would throw.
std::string shared_text(const json::Value& content) {
  // nlohmann's objects are ordered maps: members come out in ascending byte order.
  return content.dump(2, ' ', false, json::Value::error_handler_t::replace) + "\n";
}

json::Value& product_entry(json::Value& content, std::string_view key) {
  // operator[] inserts a null for a missing key, which the object test then turns into {}. An
  // array or a string as content would make this line throw. The reference returned points into
  // content.
  json::Value& all = content["products"];
  if (!all.is_object()) all = json::Value::object();
  json::Value& entry = all[std::string(key)];
  if (!entry.is_object()) entry = json::Value::object();
  return entry;
}

std::expected<void, std::string> save_shared(const Places& places, json::Value content) {
  const auto path = places.shared_file();
  if (!path) return std::unexpected(std::string("Dossier de configuration introuvable."));
  content["version"] = 1;
  content["elvarin_version"] = std::string(kVersion);
  // When no tool is found, a "cli" read from the file stays as it was.
  if (const auto cli = places.our_cli()) content["cli"] = path_text(*cli);
  if (places.program) content["app"] = path_text(*places.program);
  std::error_code ec;
  fs::create_directories(path->parent_path(), ec);
  if (ec) return std::unexpected(fmt::format("{}: {}", path->parent_path().string(), system_error_text(ec)));
  // A link in the file's place is replaced, never written through: the file is shared with
  // other programs, and what the link points to is not ours to change.
  return atomic_write(*path, shared_text(content), {.temp_extension = {}, .follow_links = false});
}

}  // namespace elvarin::desktop::integration
