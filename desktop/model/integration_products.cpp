/*
 * Holds the fixed table of products behind one accessor; info reaches a row by index and kind_of
 * by key.
 */
#include "desktop/model/integration_products.h"

namespace elvarin::desktop::integration {

namespace {

// ProductInfo keeps only spans of the candidates, so these arrays need static storage to stay
// valid for as long as the table.
constexpr std::array<std::string_view, 2> kUlmora{"/usr/lib/ulmora/ulmora", "/usr/bin/ulmora"};
constexpr std::array<std::string_view, 2> kOffice{"/usr/lib/ormane-office", "/opt/ormane-office"};
constexpr std::array<std::string_view, 1> kAmbrel{"/usr/bin/ambrel"};
constexpr std::array<std::string_view, 2> kOdrisk{"/usr/lib/ormane-office/odrisk", "/usr/bin/odrisk"};

}  // namespace

const std::array<ProductInfo, 4>& products() {
  // Rows must stay in the order of Kind, since info uses the enum value as an index: Kind::Ambrel
  // is 2 and must be the third row.
  static const std::array<ProductInfo, 4> table{{
      {Kind::Ulmora, "ulmora", "Ulmora", "ulmora", kUlmora, "ulmora", "ulmora"},
      {Kind::OrmaneOffice, "ormane-office", "Ormane Office", "", kOffice, "ormane",
       "un fichier du dossier d'Ormane Office"},
      {Kind::Ambrel, "ambrel", "Ambrel", "ambrel", kAmbrel, "ambrel", "ambrel"},
      {Kind::Odrisk, "odrisk", "Odrisk", "odrisk", kOdrisk, "odrisk", "odrisk"},
  }};
  return table;
}

const ProductInfo& info(Kind kind) { return products()[static_cast<std::size_t>(kind)]; }

std::optional<Kind> kind_of(std::string_view key) {
  for (const ProductInfo& p : products())
    if (p.key == key) return p.kind;
  return std::nullopt;
}

}  // namespace elvarin::desktop::integration
