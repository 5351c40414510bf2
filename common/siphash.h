// SipHash with 64-bit output. The engine hashes with SipHash-1-3 and keys (0, 0).
#ifndef ELVARIN_COMMON_SIPHASH_H_
#define ELVARIN_COMMON_SIPHASH_H_

#include <cstdint>
#include <string_view>

namespace elvarin {

// SipHash-c-d of `data` under the 128-bit key (k0, k1).
std::uint64_t siphash(int c_rounds, int d_rounds, std::uint64_t k0, std::uint64_t k1, std::string_view data);

inline std::uint64_t siphash13(std::string_view data, std::uint64_t k0 = 0, std::uint64_t k1 = 0) {
  return siphash(1, 3, k0, k1, data);
}

}  // namespace elvarin

#endif  // ELVARIN_COMMON_SIPHASH_H_
