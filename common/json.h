// Strict JSON reading for compiled-in tables and outside files.
//
// parse() accepts one JSON document followed only by white space, nested fewer than 128
// levels, with no repeated member in any object, no integer beyond 64 bits and no number
// beyond the double range ("nombre hors limites"); errors name the line and column.
// record() then reads an object, or the array of its values in member order, as a record
// with named members: members in any order, unknown ones skipped, a missing one an error.
#ifndef ELVARIN_COMMON_JSON_H_
#define ELVARIN_COMMON_JSON_H_

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace elvarin::json {

using Value = nlohmann::json;

inline constexpr std::size_t kMaxDepth = 128;

struct ParseError {
  std::string what;    // French description
  std::size_t line;    // from 1
  std::size_t column;  // from 1, in bytes
  // "{what} à la ligne {line}, colonne {column}"
  std::string message() const;
};

std::expected<Value, ParseError> parse(std::string_view text);

// One member of a record. An optional member may be absent (its slot is then null).
struct Member {
  std::string_view name;
  bool optional = false;
};

// The members' values in the order of `members`; nullptr for an absent optional member.
// The pointers point into `value`: they stay valid while `value` lives and is not changed.
// Errors are French: "membre manquant « x »", "objet ou tableau attendu", …
std::expected<std::vector<const Value*>, std::string> record(const Value& value, std::span<const Member> members);

// Typed reads. Integers are told from floats: get_int refuses 1.0, get_float accepts 1.
std::expected<std::int64_t, std::string> get_int(const Value& v);
std::expected<std::uint64_t, std::string> get_uint(const Value& v);
std::expected<double, std::string> get_float(const Value& v);
std::expected<bool, std::string> get_bool(const Value& v);
std::expected<std::string_view, std::string> get_string(const Value& v);
std::expected<std::reference_wrapper<const Value::array_t>, std::string> get_array(const Value& v);

}  // namespace elvarin::json

#endif  // ELVARIN_COMMON_JSON_H_
