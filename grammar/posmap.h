// Position maps: for each byte of a rewritten text, its position in the text it came from.
#ifndef ELVARIN_GRAMMAR_POSMAP_H_
#define ELVARIN_GRAMMAR_POSMAP_H_

#include <cstddef>
#include <numeric>
#include <optional>
#include <vector>

namespace elvarin::grammar {

struct PosMap {
  // One entry per byte of the described text, plus one for its end.
  std::vector<std::size_t> entries;

  // The identity over a text of `length` bytes (length + 1 entries).
  static PosMap identity(std::size_t length) {
    PosMap map;
    map.entries.resize(length + 1);
    std::iota(map.entries.begin(), map.entries.end(), std::size_t{0});
    return map;
  }

  // The clamped lookup: the entry at p, the last entry past the end, 0 for an empty map.
  std::size_t operator()(std::size_t p) const {
    if (p < entries.size()) return entries[p];
    return entries.empty() ? 0 : entries.back();
  }
};

// An absent map is the identity.
inline std::size_t map_pos(const std::optional<PosMap>& map, std::size_t p) { return map ? (*map)(p) : p; }

}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_POSMAP_H_
