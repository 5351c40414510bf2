// Binary files embedded into a library by elvarin_embed() (cmake/ElvarinEmbed.cmake).
#ifndef ELVARIN_COMMON_EMBED_H_
#define ELVARIN_COMMON_EMBED_H_

#include <span>
#include <string_view>

// Declares the symbols of an embedded file; use at namespace scope in one .cpp file.
#define ELVARIN_DECLARE_EMBEDDED(symbol)           \
  extern "C" const unsigned char symbol##_begin[]; \
  extern "C" const unsigned char symbol##_end[]

// The bytes of an embedded file (declared with ELVARIN_DECLARE_EMBEDDED).
#define ELVARIN_EMBEDDED(symbol) \
  (std::span<const unsigned char>(symbol##_begin, static_cast<std::size_t>(symbol##_end - symbol##_begin)))

namespace elvarin {

inline std::string_view as_text(std::span<const unsigned char> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace elvarin

#endif  // ELVARIN_COMMON_EMBED_H_
