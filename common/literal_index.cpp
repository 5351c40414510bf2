/*
 * Sorts the literals by length when built, then answers for a text in find(): the empty and
 * one-byte ones directly, the longer ones through the byte pair at each position.
 */
#include "common/literal_index.h"

#include <algorithm>
#include <cstring>

namespace elvarin {

LiteralIndex::LiteralIndex(std::vector<std::string> literals) : literals_(std::move(literals)) {
  for (std::size_t i = 0; i < literals_.size(); ++i) {
    const std::string& l = literals_[i];
    if (l.empty()) {
      empty_.push_back(i);
    } else if (l.size() == 1) {
      one_byte_.push_back(i);
    } else {
      const std::uint16_t p = pair_at(reinterpret_cast<const unsigned char*>(l.data()));
      by_pair_.emplace_back(p, i);
      // The high ten bits pick the word and the low six the bit: "ab" is 0x6162, word 389, bit 34.
      pairs_[p >> 6] |= std::uint64_t{1} << (p & 63);
    }
  }
  std::ranges::sort(by_pair_);
}

void LiteralIndex::find(std::string_view text, std::vector<bool>& held) const {
  held.assign(literals_.size(), false);
  for (const std::size_t i : empty_) held[i] = true;
  for (const std::size_t i : one_byte_) held[i] = text.find(literals_[i][0]) != std::string_view::npos;
  if (by_pair_.empty() || text.size() < 2) return;
  const auto* t = reinterpret_cast<const unsigned char*>(text.data());
  for (std::size_t at = 0; at + 1 < text.size(); ++at) {
    const std::uint16_t p = pair_at(t + at);
    if ((pairs_[p >> 6] >> (p & 63) & 1) == 0) continue;
    // Index 0 sorts lowest, so this lands on the first literal of the pair.
    const auto first = std::ranges::lower_bound(by_pair_, std::pair<std::uint16_t, std::size_t>(p, 0));
    for (auto it = first; it != by_pair_.end() && it->first == p; ++it) {
      const std::string& l = literals_[it->second];
      // The length test must precede memcmp, which would otherwise read past the text. The pair
      // already matched, so a two-byte literal compares nothing more.
      if (!held[it->second] && l.size() <= text.size() - at && std::memcmp(t + at + 2, l.data() + 2, l.size() - 2) == 0)
        held[it->second] = true;
    }
  }
}

}  // namespace elvarin
