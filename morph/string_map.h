// Hash maps keyed by text that accept std::string_view look-ups without a copy.
#ifndef ELVARIN_MORPH_STRING_MAP_H_
#define ELVARIN_MORPH_STRING_MAP_H_

#include <string_view>

#include "common/string_map.h"

namespace elvarin::morph {

using elvarin::StringMap;
using elvarin::TextHash;

// The value under `key`, or nullptr.
template <typename T>
const T* find(const StringMap<T>& map, std::string_view key) {
  return find_value(map, key);
}

}  // namespace elvarin::morph

#endif  // ELVARIN_MORPH_STRING_MAP_H_
