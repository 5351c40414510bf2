/*
 * Escapes a byte string into C++ source, one byte at a time.
 */
#include "common/cpp_literal.h"

#include <fmt/format.h>

namespace elvarin {

std::string cpp_literal(std::string_view text) {
  std::string out = "std::string_view(\"";
  out.reserve(out.size() + text.size() + 24);
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    // The question mark is escaped so that no trigraph can form; a quote becomes \042.
    if (b >= 0x20 && b < 0x7F && c != '"' && c != '\\' && c != '?') {
      out.push_back(c);
    } else {
      out += fmt::format("\\{:03o}", b);
    }
  }
  return out + fmt::format("\", {})", text.size());
}

}  // namespace elvarin
