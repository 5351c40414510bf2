// Detection of the integrable products: where each is installed, whether its integration
// is on, and whether the installed version knows the integration file. Never starts a
// program and never writes; a path that cannot be examined counts as not found.
//
// UI thread: the only file read in full is elvarin.json (capped); program files are
// scanned in chunks for the marker, up to kProgramScanCap bytes.
#ifndef ELVARIN_DESKTOP_MODEL_INTEGRATION_DETECT_H_
#define ELVARIN_DESKTOP_MODEL_INTEGRATION_DETECT_H_

#include "common/json.h"
#include "desktop/model/integration_places.h"
#include "desktop/model/integration_products.h"
#include "desktop/model/view_data.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace elvarin::desktop::integration {

// Larger program files are not scanned: their warning is left out.
inline constexpr std::uint64_t kProgramScanCap = 256ULL * 1024 * 1024;

struct Detection {
  std::vector<Product> products;       // Ulmora, Ormane Office when present, Ambrel, Odrisk
  std::optional<std::string> invalid;  // the integration file exists but cannot be used
};

Detection detect_all(const Places& places);

// A recorded "path" that exists, else the first existing candidate, else (except for the
// older office suite) the first regular file named after the product in PATH.
std::optional<std::filesystem::path> locate(const json::Value& content, Kind kind, const Places& places);

// The program file to inspect for a located path (a file, or an application bundle).
std::optional<std::filesystem::path> product_executable(const std::filesystem::path& path);

// " Attention : cette version de X ne prend pas encore en charge Elvarin ; …" when the
// program file was read whole and lacks the marker; empty otherwise.
std::string contract_warning(const std::optional<std::filesystem::path>& located, const ProductInfo& product,
                             std::uint64_t cap = kProgramScanCap);

// The row of Ulmora, Ambrel or Odrisk.
Product contract_product(const json::Value& content, Kind kind, const Places& places);

}  // namespace elvarin::desktop::integration

#endif  // ELVARIN_DESKTOP_MODEL_INTEGRATION_DETECT_H_
