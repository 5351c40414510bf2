/*
 * Keeps a token's tags unique by searching the list before each insertion, and fits texts to an
 * exact byte length.
 */
#include "grammar/token.h"

#include <algorithm>

#include "grammar/text.h"

namespace elvarin::grammar::engine {

void Token::add_tags(std::string_view text) {
  for (std::string& piece : text::split_bars(text)) {
    if (!has_tag(piece)) tags.push_back(std::move(piece));
  }
}

bool Token::has_tag(std::string_view tag) const { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

std::string fit_bytes(std::string_view s, std::size_t n) {
  std::size_t cut = s.size();
  if (cut > n) {
    // With "été" (5 bytes) and n = 4, byte 4 continues the last é, so the cut steps back to 3 and
    // one space is added.
    cut = n;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
  }
  std::string out(s.substr(0, cut));
  out.resize(n, ' ');
  return out;
}

}  // namespace elvarin::grammar::engine
