// The shared integration file "elvarin.json": through it the maker's office suite, mail
// client and text editor find elvarin-cli and learn whether they are switched on.
//
// One JSON object, two-space indentation, members in ascending byte order of their keys, a
// line feed at the end. Members the program does not know, at any level, are written back
// as read. A file that exists but cannot be read as an object is never written over: the
// changes refuse with « Réglage commun invalide. » and the reason, so the other products'
// members are not lost. The file is replaced through a unique temporary file created
// exclusively (a planted link is never followed), flushed and renamed; a failure removes it.
//
// UI thread; no state between calls (every change reads the file afresh).
#ifndef ELVARIN_DESKTOP_MODEL_INTEGRATION_FILE_H_
#define ELVARIN_DESKTOP_MODEL_INTEGRATION_FILE_H_

#include "common/json.h"
#include "desktop/model/integration_places.h"

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace elvarin::desktop::integration {

inline constexpr std::uint64_t kSharedFileCap = 1024 * 1024;
inline constexpr std::string_view kInvalidShared = "Réglage commun invalide.";

struct SharedReading {
  json::Value content = json::Value::object();  // empty when there is no usable file
  std::optional<std::string> invalid;           // why an existing file cannot be used (French)
};

// The file's text as read: an object, else the reason why not.
SharedReading read_shared_text(std::string_view text);
// The file itself: missing is an empty object, anything else unusable is `invalid`.
SharedReading load_shared(const Places& places);

// The exact text written for a content.
std::string shared_text(const json::Value& content);

// Sets "version", "elvarin_version", "cli" (when found) and "app" (when known), then
// replaces the file. The error is French.
std::expected<void, std::string> save_shared(const Places& places, json::Value content);

// The object of one product under "products", made (or replaced by) an empty object when
// it is missing or not an object.
json::Value& product_entry(json::Value& content, std::string_view key);

// "Réglage commun invalide. " followed by the reason.
std::string invalid_message(std::string_view reason);

}  // namespace elvarin::desktop::integration

#endif  // ELVARIN_DESKTOP_MODEL_INTEGRATION_FILE_H_
