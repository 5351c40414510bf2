// The four products of the maker that the checker integrates with, and their fixed texts.
#ifndef ELVARIN_DESKTOP_MODEL_INTEGRATION_PRODUCTS_H_
#define ELVARIN_DESKTOP_MODEL_INTEGRATION_PRODUCTS_H_

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace elvarin::desktop::integration {

// Listed in this order on the page.
enum class Kind { Ulmora = 0, OrmaneOffice = 1, Ambrel = 2, Odrisk = 3 };

struct ProductInfo {
  Kind kind;
  std::string_view key;                          // member of "products" in elvarin.json
  std::string_view display_name;                 // in messages
  std::string_view executable;                   // looked up in PATH; empty: no PATH search
  std::span<const std::string_view> candidates;  // fixed install places, in order
  std::string_view word;                         // a chosen location must contain it (lower case)
  std::string_view hint;                         // what to choose, when it does not
};

const std::array<ProductInfo, 4>& products();
const ProductInfo& info(Kind kind);
std::optional<Kind> kind_of(std::string_view key);

// The marker by which an installed product shows that it reads the integration file.
inline constexpr std::string_view kMarker = "elvarin.json";
inline constexpr std::string_view kOfficeRowName = "Ormane Office (ancienne suite, ONLYOFFICE)";

}  // namespace elvarin::desktop::integration

#endif  // ELVARIN_DESKTOP_MODEL_INTEGRATION_PRODUCTS_H_
