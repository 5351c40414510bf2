#include "core/quantifier_table.h"

#include <array>
#include <charconv>
#include <optional>

namespace elvarin::core::quantifier {
namespace {

// An unsigned 32-bit decimal with an optional leading "+"; nullopt for anything else.
std::optional<std::uint32_t> parse_count(std::string_view s) {
  if (s.starts_with('+')) s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  std::uint32_t value = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return value;
}

// The first three tab-separated columns of a line, when it has that many: the table has
// thousands of rows, and the rows of no use are left before their other columns are read.
std::optional<std::array<std::string_view, 3>> first_columns(std::string_view line) {
  std::array<std::string_view, 3> columns;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const std::size_t tab = line.find('\t');
    columns[i] = line.substr(0, tab);
    if (tab == std::string_view::npos) return i + 1 == columns.size() ? std::optional(columns) : std::nullopt;
    line.remove_prefix(tab + 1);
  }
  return columns;
}

}  // namespace

CountTable parse_table(std::string_view text) {
  CountTable table;
  while (!text.empty()) {
    const std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with('#') || line.starts_with("lemme\t")) continue;
    const auto columns = first_columns(line);
    if (!columns) continue;
    const auto plural = parse_count((*columns)[2]);
    if (!plural || *plural == 0) continue;
    table.insert_or_assign(std::string((*columns)[0]), Counts{parse_count((*columns)[1]).value_or(0), *plural});
  }
  return table;
}

}  // namespace elvarin::core::quantifier
