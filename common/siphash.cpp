/*
 * Computes a keyed 64-bit hash: the key seeds four state words, each 8-byte block is mixed in, a
 * last block carries the tail and the length, and the final rounds fold the state into one word.
 */
#include "common/siphash.h"

#include <bit>

namespace elvarin {
namespace {

struct State {
  std::uint64_t v0, v1, v2, v3;

  void round() {
    v0 += v1;
    v1 = std::rotl(v1, 13);
    v1 ^= v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = std::rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = std::rotl(v1, 17);
    v1 ^= v2;
    v2 = std::rotl(v2, 32);
  }

  void compress(std::uint64_t m, int rounds) {
    v3 ^= m;
    for (int i = 0; i < rounds; ++i) round();
    v0 ^= m;
  }
};

std::uint64_t load_le64(const unsigned char* p) {
  std::uint64_t v = 0;
  // Going from p[7] down puts p[0] in the low byte whatever the host's byte order.
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

}  // namespace

std::uint64_t siphash(int c_rounds, int d_rounds, std::uint64_t k0, std::uint64_t k1, std::string_view data) {
  State s{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
          k1 ^ 0x7465646279746573ULL};
  const auto* p = reinterpret_cast<const unsigned char*>(data.data());
  const std::size_t n = data.size();
  // Rounds down to a multiple of 8: 13 bytes give 8, leaving 5 for the last block.
  const std::size_t full = n & ~std::size_t{7};
  for (std::size_t i = 0; i < full; i += 8) s.compress(load_le64(p + i), c_rounds);

  // Last block: the remaining bytes, then the length's low byte in the top byte.
  std::uint64_t last = static_cast<std::uint64_t>(n & 0xFF) << 56;
  // At most 7 bytes remain, so the shift stops at 48 and the length byte stays intact.
  for (std::size_t i = 0; i < n - full; ++i) last |= static_cast<std::uint64_t>(p[full + i]) << (8 * i);
  s.compress(last, c_rounds);

  s.v2 ^= 0xFF;
  for (int i = 0; i < d_rounds; ++i) s.round();
  return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

}  // namespace elvarin
