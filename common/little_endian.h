// Fixed-width little-endian integers in the byte images the engine reads in place (the word
// graph and its tables, the regional lexicon's key index, the rule graphs' index): one reading
// whatever the host's byte order. Pure functions; `p` must hold four readable bytes.
#ifndef ELVARIN_COMMON_LITTLE_ENDIAN_H_
#define ELVARIN_COMMON_LITTLE_ENDIAN_H_

#include <cstdint>
#include <string>
#include <vector>

namespace elvarin {

inline std::uint32_t load_le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

inline void append_le32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int b = 0; b < 4; ++b) out.push_back(static_cast<unsigned char>(v >> (8 * b)));
}

inline void append_le32(std::string& out, std::uint32_t v) {
  for (int b = 0; b < 4; ++b) out.push_back(static_cast<char>(v >> (8 * b)));
}

}  // namespace elvarin

#endif  // ELVARIN_COMMON_LITTLE_ENDIAN_H_
