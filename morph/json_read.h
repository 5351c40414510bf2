// Typed reads of the members of the compiled-in tables from a strict JSON tree, with
// French errors that name the member ("« lSet » : texte attendu, entier trouvé").
#ifndef ELVARIN_MORPH_JSON_READ_H_
#define ELVARIN_MORPH_JSON_READ_H_

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "common/json.h"
#include "morph/string_map.h"

namespace elvarin::morph::json_read {

template <typename T>
using Result = std::expected<T, std::string>;

std::string in_member(std::string_view member, std::string_view error);

Result<std::uint64_t> read_uint(const json::Value& v, std::string_view member, std::uint64_t max);
// An array of strings.
Result<std::vector<std::string>> read_strings(const json::Value& v, std::string_view member);
// An object of unsigned integers below 2^32.
Result<StringMap<std::uint32_t>> read_index_map(const json::Value& v, std::string_view member);
// An object of arrays of strings.
Result<StringMap<std::vector<std::string>>> read_string_lists(const json::Value& v, std::string_view member);

}  // namespace elvarin::morph::json_read

#endif  // ELVARIN_MORPH_JSON_READ_H_
