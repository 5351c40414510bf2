// Which of a fixed list of byte strings a text holds, found in one pass over the text instead
// of one search per string: for the many short texts that a long list is tested against.
//
// Each string is filed under its first two bytes; a bitmap of those pairs (8 KiB) passes over
// most positions of a text at the cost of one test. Immutable once built: safe to share
// between threads.
#ifndef ELVARIN_COMMON_LITERAL_INDEX_H_
#define ELVARIN_COMMON_LITERAL_INDEX_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin {

class LiteralIndex {
 public:
  LiteralIndex() = default;
  // The strings, by index; an empty one is held by every text.
  explicit LiteralIndex(std::vector<std::string> literals);

  std::size_t size() const { return literals_.size(); }

  // held[i] is set to whether `text` holds literals[i] (resized to size()).
  void find(std::string_view text, std::vector<bool>& held) const;

 private:
  static std::uint16_t pair_at(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] << 8 | p[1]); }

  std::vector<std::string> literals_;
  std::vector<std::size_t> empty_, one_byte_;  // indexes of the strings of no byte and of one
  // The strings of two bytes or more, sorted by their first two bytes, and each pair's first.
  std::vector<std::pair<std::uint16_t, std::size_t>> by_pair_;
  std::array<std::uint64_t, 1024> pairs_{};  // bit p: some string starts with the pair p
};

}  // namespace elvarin

#endif  // ELVARIN_COMMON_LITERAL_INDEX_H_
