/*
 * Finds the single edit between two texts and carries byte ranges across it. change_between yields
 * the edit and shift_range moves, keeps or drops a range, using starts_word and ends_word to see
 * whether inserted text touching the range would lengthen its word.
 */
#include "desktop/model/shift_range.h"

#include "common/utf8.h"
#include "common/word_chars.h"

#include <algorithm>

namespace elvarin::desktop {

namespace {

bool starts_word(std::string_view text) {
  if (text.empty()) return false;
  const auto c = utf8::decode(text, 0);
  return c && grows_word(c->cp);
}

bool ends_word(std::string_view text) {
  if (text.empty()) return false;
  std::size_t pos = text.size();
  // Step back over continuation bytes to the last lead byte (at most 3).
  do {
    --pos;
  } while (pos > 0 && text.size() - pos < 4 && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80);
  const auto c = utf8::decode(text, pos);
  return c && grows_word(c->cp);
}

}  // namespace

// From "é" (C3 A9) to "è" (C3 A8) the first byte matches, but head steps back to 0 so that the
// change covers the whole character.
TextChange change_between(std::string_view before, std::string_view after) {
  const auto is_continuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t head = 0;
  while (head < shorter && before[head] == after[head]) ++head;
  while (head > 0 && head < before.size() && is_continuation(before[head])) --head;
  std::size_t tail = 0;
  while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
  while (tail > 0 && is_continuation(before[before.size() - tail])) --tail;
  return {head, before.size() - tail, after.substr(head, after.size() - tail - head)};
}

std::optional<ByteRange> shift_range(ByteRange range, const TextChange& change) {
  const auto [s, e] = range;
  const auto [cs, ce, inserted] = change;
  const bool removes = cs != ce;
  if (e < cs) return range;
  if (s < e && e == cs) {
    // Inserting "s" right after a word drops its range; inserting a space keeps it.
    if (removes || starts_word(inserted)) return std::nullopt;
    return range;
  }
  if (ce > s) return std::nullopt;
  if (ce == s) {
    if (s == e || removes || ends_word(inserted)) return std::nullopt;
    return ByteRange{s + inserted.size(), e + inserted.size()};
  }
  // Here ce < s, so the subtraction cannot wrap: replacing bytes 2 to 5 by one byte moves 10..14
  // to 8..12.
  const std::uint64_t removed = ce - cs;
  return ByteRange{s - removed + inserted.size(), e - removed + inserted.size()};
}

}  // namespace elvarin::desktop
