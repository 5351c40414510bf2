// Character → character code of a word graph's alphabet.
#ifndef ELVARIN_SPELL_CHAR_MAP_H_
#define ELVARIN_SPELL_CHAR_MAP_H_

#include <array>
#include <cstdint>
#include <unordered_map>

namespace elvarin::spell {

// Characters below U+3000 map through a flat table, so the common case never hashes;
// the few characters from U+3000 on go through a hash map. Code 0: not in the alphabet.
struct CharMap {
  static constexpr char32_t kLowSize = 0x3000;  // 12,288 entries

  std::array<std::uint32_t, kLowSize> low{};
  std::unordered_map<char32_t, std::uint32_t> high;

  // A later call for the same character replaces the earlier code.
  void set(char32_t c, std::uint32_t code) {
    if (c < kLowSize) {
      low[c] = code;
    } else {
      high[c] = code;
    }
  }

  std::uint32_t code(char32_t c) const {
    if (c < kLowSize) return low[c];
    const auto it = high.find(c);
    return it == high.end() ? 0 : it->second;
  }
};

}  // namespace elvarin::spell

#endif  // ELVARIN_SPELL_CHAR_MAP_H_
