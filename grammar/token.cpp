#include "grammar/token.h"

namespace elvarin::grammar::engine {

std::string fit_bytes(std::string_view s, std::size_t n) {
  std::size_t cut = s.size();
  if (cut > n) {
    cut = n;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
  }
  std::string out(s.substr(0, cut));
  out.resize(n, ' ');
  return out;
}

}  // namespace elvarin::grammar::engine
