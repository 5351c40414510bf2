// Position maps: for each byte of a rewritten text, its position in the text it came from.
#ifndef ELVARIN_GRAMMAR_POSMAP_H_
#define ELVARIN_GRAMMAR_POSMAP_H_

#include <algorithm>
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

  // After the bytes [s, e) of the described text became `length` bytes: those entries
  // are replaced by one per new byte, the old ones while they last, then the larger of
  // map(s) and map(e), so positions in and after a longer replacement stay in the span.
  void splice(std::size_t s, std::size_t e, std::size_t length) {
    const std::size_t old_length = e - s;
    const std::size_t beyond = std::max((*this)(s), (*this)(e));
    std::vector<std::size_t> spliced(length);
    for (std::size_t i = 0; i < length; ++i) spliced[i] = i < old_length ? (*this)(s + i) : beyond;
    s = std::min(s, entries.size());
    e = std::clamp(e, s, entries.size());
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(s), entries.begin() + static_cast<std::ptrdiff_t>(e));
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(s), spliced.begin(), spliced.end());
  }
};

// An absent map is the identity.
inline std::size_t map_pos(const std::optional<PosMap>& map, std::size_t p) { return map ? (*map)(p) : p; }

}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_POSMAP_H_
