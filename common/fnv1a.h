// The 32-bit FNV-1a hash of a text: cheap on the short keys of the tables laid out at build
// time and of the indexes built at first use, and the same in every process (stored hashes
// and slots stay valid).
#ifndef ELVARIN_COMMON_FNV1A_H_
#define ELVARIN_COMMON_FNV1A_H_

#include <cstdint>
#include <string_view>

namespace elvarin {

constexpr std::uint32_t fnv1a32(std::string_view text) {
  std::uint32_t h = 2'166'136'261u;
  for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16'777'619u;
  return h;
}

}  // namespace elvarin

#endif  // ELVARIN_COMMON_FNV1A_H_
