// The byte layout of a key image (internal to KeyImage's writer and reader).
//
// Little-endian 32-bit numbers: the signature, then the fields below, then the sections in
// this order: keys (sorted by bytes), rows (each key's together, in table order), first words
// (sorted by bytes), expressions, the expressions' words, and the pool of key and word texts.
// Rows and the words as written are offsets into the table, the rest into the pool.
#ifndef ELVARIN_QUEBEC_KEY_IMAGE_LAYOUT_H_
#define ELVARIN_QUEBEC_KEY_IMAGE_LAYOUT_H_

#include <cstddef>
#include <string_view>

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
    kReserved,  // 0: keeps the sections 8-byte aligned
  };
};
constexpr std::size_t kFieldCount = Fields::kReserved + 1;
constexpr std::size_t kHeaderBytes = kSignature.size() + 4 * kFieldCount;

}  // namespace elvarin::quebec::layout

#endif  // ELVARIN_QUEBEC_KEY_IMAGE_LAYOUT_H_
