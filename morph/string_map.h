// Hash maps keyed by text that accept std::string_view look-ups without a copy.
#ifndef ELVARIN_MORPH_STRING_MAP_H_
#define ELVARIN_MORPH_STRING_MAP_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace elvarin::morph {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

template <typename T>
using StringMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

// The value under `key`, or nullptr.
template <typename T>
const T* find(const StringMap<T>& map, std::string_view key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace elvarin::morph

#endif  // ELVARIN_MORPH_STRING_MAP_H_
