/*
 * Carries out a change to one product: the arguments are checked first, then elvarin.json is
 * loaded, one product's entry is edited in memory and the whole object is saved. That middle path
 * is shared through a callback, so each edit gets the same refusal when the file is unusable.
 * Switching the older office suite leaves this path at once, because its state is the presence of
 * a plug-in folder and not a member of the file.
 */
#include "desktop/model/integration_changes.h"

#include "common/case_map.h"
#include "common/utf8.h"
#include "desktop/model/integration_file.h"
#include "desktop/model/office_plugin.h"

#include <fmt/format.h>

#include <functional>

namespace elvarin::desktop::integration {

namespace {

// Reads the file, lets `change` edit it, writes it back; nothing is written when the
// current file cannot be used.
std::expected<void, std::string> change_shared(const Places& places, const std::function<void(json::Value&)>& change) {
  SharedReading reading = load_shared(places);
  if (reading.invalid) return std::unexpected(invalid_message(*reading.invalid));
  change(reading.content);
  return save_shared(places, std::move(reading.content));
}

}  // namespace

ChangeResult set_integration(const Places& places, Kind kind, bool on) {
  if (kind == Kind::OrmaneOffice) return on ? install_plugin(places) : remove_plugin(places);
  const ProductInfo& product = info(kind);
  // Only switching on needs the tool; switching off must still work when elvarin-cli is gone.
  if (on && !places.our_cli()) return std::unexpected(std::string("outil elvarin-cli introuvable."));
  auto saved = change_shared(places, [&](json::Value& content) {
    json::Value& entry = product_entry(content, product.key);
    entry["enabled"] = on;
    // The checks are turned on by default the first time only: a stored false survives switching
    // off and on again.
    if (kind == Kind::Ambrel && on && !entry.contains("anti_oubli")) entry["anti_oubli"] = true;
  });
  if (!saved) return std::unexpected(saved.error());
  return on ? fmt::format("activée. Redémarrer {} pour qu'il en tienne compte.", product.display_name)
            : fmt::format("désactivée. Redémarrer {}.", product.display_name);
}

ChangeResult set_anti_oubli(const Places& places, Kind kind, bool on) {
  if (kind != Kind::Ambrel) return std::unexpected(std::string("anti-oubli réservé à Ambrel."));
  auto saved =
      change_shared(places, [&](json::Value& content) { product_entry(content, info(kind).key)["anti_oubli"] = on; });
  if (!saved) return std::unexpected(saved.error());
  return fmt::format("anti-oubli {}. Redémarrer Ambrel pour qu'il en tienne compte.", on ? "activé" : "désactivé");
}

ChangeResult set_manual_path(const Places& places, Kind kind, const std::filesystem::path& path) {
  const ProductInfo& product = info(kind);
  const std::string text = utf8::decode_lossy(path.native());
  // The word may be anywhere in the lower-cased path, folders included: /opt/Ulmora/run passes for
  // Ulmora. Existence is not tested here; locate skips a recorded path that is missing.
  if (case_map::lower(text).find(product.word) == std::string::npos)
    return std::unexpected(fmt::format("« {} » ne semble pas être {} : choisir son application ({}).", text,
                                       product.display_name, product.hint));
  auto saved = change_shared(places, [&](json::Value& content) { product_entry(content, product.key)["path"] = text; });
  if (!saved) return std::unexpected(saved.error());
  return fmt::format("emplacement enregistré : {}", text);
}

}  // namespace elvarin::desktop::integration
