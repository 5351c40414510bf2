/*
 * Turns JSON nodes into typed containers, giving up at the first value that does not fit. The map
 * readers rely on read_uint and read_strings for their values, and those already put the member's
 * name in the error. Each result is built in a local, so a failure hands the caller an error and
 * no partial data.
 */
#include "morph/json_read.h"

#include <fmt/format.h>

namespace elvarin::morph::json_read {

std::string in_member(std::string_view member, std::string_view error) {
  return fmt::format("« {} » : {}", member, error);
}

// `max` is itself allowed: with UINT32_MAX, 4294967295 passes and 4294967296 is an error.
Result<std::uint64_t> read_uint(const json::Value& v, std::string_view member, std::uint64_t max) {
  auto n = json::get_uint(v);
  if (!n) return std::unexpected(in_member(member, n.error()));
  if (*n > max) return std::unexpected(in_member(member, fmt::format("nombre trop grand : {}", *n)));
  return *n;
}

Result<std::vector<std::string>> read_strings(const json::Value& v, std::string_view member) {
  auto array = json::get_array(v);
  if (!array) return std::unexpected(in_member(member, array.error()));
  std::vector<std::string> out;
  out.reserve(array->get().size());
  for (const auto& item : array->get()) {
    auto s = json::get_string(item);
    if (!s) return std::unexpected(in_member(member, s.error()));
    out.emplace_back(*s);
  }
  return out;
}

Result<StringMap<std::uint32_t>> read_index_map(const json::Value& v, std::string_view member) {
  if (!v.is_object()) return std::unexpected(in_member(member, "objet attendu"));
  StringMap<std::uint32_t> out;
  out.reserve(v.size());
  for (const auto& [word, index] : v.items()) {
    auto n = read_uint(index, member, UINT32_MAX);
    // Passed on as it is; calling in_member again would name the member twice.
    if (!n) return std::unexpected(n.error());
    // The cast loses nothing, since read_uint has bounded the number.
    out.emplace(word, static_cast<std::uint32_t>(*n));
  }
  return out;
}

Result<StringMap<std::vector<std::string>>> read_string_lists(const json::Value& v, std::string_view member) {
  if (!v.is_object()) return std::unexpected(in_member(member, "objet attendu"));
  StringMap<std::vector<std::string>> out;
  out.reserve(v.size());
  for (const auto& [word, list] : v.items()) {
    auto strings = read_strings(list, member);
    if (!strings) return std::unexpected(strings.error());
    out.emplace(word, std::move(*strings));
  }
  return out;
}

}  // namespace elvarin::morph::json_read
