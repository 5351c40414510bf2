// The byte layout of a key image (internal to KeyImage's writer and reader).
//
// Little-endian 32-bit numbers: the signature, then the fields below, then the sections in
// this order: keys (sorted by bytes), rows (each key's together, in table order), first words
// (sorted by bytes), expressions, the expressions' words, the hash slots of the keys and of
// the first words, and the pool of key and word texts. Rows and the words as written are
// offsets into the table, the rest into the pool. A hash slot holds 0 (empty) or 1 + the
// number of the key or first word whose text_hash leads there first or, when that slot was
// taken, to the next free one (linear probing); there are at least twice as many slots as
// texts, a power of two (none without texts).
#ifndef ELVARIN_QUEBEC_KEY_IMAGE_LAYOUT_H_
#define ELVARIN_QUEBEC_KEY_IMAGE_LAYOUT_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/fnv1a.h"

namespace elvarin::quebec::layout {

constexpr std::string_view kSignature = "ELQCKEY\n";

struct Fields {
  enum : std::size_t {
    kVersion,
    kImageBytes,  // the whole image
    kTableBytes,  // the table it indexes
    kHeaderAt,    // the table's header line
    kHeaderSize,
    kKeys,
    kRows,
    kFirstWords,
    kExpressions,
    kWords,
    kPoolBytes,
    kKeySlots,
    kFirstWordSlots,
    kReserved,  // 0: keeps the sections 8-byte aligned
  };
};
constexpr std::size_t kFieldCount = Fields::kReserved + 1;
constexpr std::size_t kHeaderBytes = kSignature.size() + 4 * kFieldCount;

// The hash of a key or first word.
constexpr std::uint32_t text_hash(std::string_view text) { return fnv1a32(text); }

// The number of hash slots for `count` texts.
constexpr std::uint32_t slot_count(std::uint32_t count) {
  if (count == 0) return 0;
  std::uint32_t n = 1;
  while (n < 2 * count) n *= 2;
  return n;
}

}  // namespace elvarin::quebec::layout

#endif  // ELVARIN_QUEBEC_KEY_IMAGE_LAYOUT_H_
