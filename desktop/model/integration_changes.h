// The three changes the integration page makes: a product switched on or off, the mail
// client's pre-send checks, a product's location chosen by the user. Each reads the shared
// file afresh and refuses to write over a file it cannot read as an object.
//
// Result: the French success text, or the French failure. UI thread.
#ifndef ELVARIN_DESKTOP_MODEL_INTEGRATION_CHANGES_H_
#define ELVARIN_DESKTOP_MODEL_INTEGRATION_CHANGES_H_

#include "desktop/model/integration_places.h"
#include "desktop/model/integration_products.h"

#include <expected>
#include <filesystem>
#include <string>

namespace elvarin::desktop::integration {

using ChangeResult = std::expected<std::string, std::string>;

// The older office suite is switched by installing or removing its plug-in.
ChangeResult set_integration(const Places& places, Kind kind, bool on);
ChangeResult set_anti_oubli(const Places& places, Kind kind, bool on);
ChangeResult set_manual_path(const Places& places, Kind kind, const std::filesystem::path& path);

}  // namespace elvarin::desktop::integration

#endif  // ELVARIN_DESKTOP_MODEL_INTEGRATION_CHANGES_H_
