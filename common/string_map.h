// Hash maps keyed by owned texts and searched with string views, without allocating.
#ifndef ELVARIN_COMMON_STRING_MAP_H_
#define ELVARIN_COMMON_STRING_MAP_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace elvarin {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

template <typename V>
using StringMap = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;

using StringSet = std::unordered_set<std::string, TextHash, std::equal_to<>>;

// The value under `key`, or nullptr.
template <typename V>
const V* find_value(const StringMap<V>& map, std::string_view key) {
  const auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace elvarin

#endif  // ELVARIN_COMMON_STRING_MAP_H_
