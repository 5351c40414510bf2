// A small tokenizer for the tests: words of letters, digits and hyphens, an elided prefix
// ("l’", "d'") as a token of its own, like the analysis engine's word tokens.
#ifndef ELVARIN_QUEBEC_TESTS_TOKENS_H_
#define ELVARIN_QUEBEC_TESTS_TOKENS_H_

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "quebec/annotation.h"

namespace elvarin::quebec::testing {

// `lemmas` gives the lemmas of some token texts.
inline std::vector<WordToken> tokens(std::string_view text,
                                     const std::map<std::string, std::vector<std::string>>& lemmas = {}) {
  std::vector<WordToken> out;
  constexpr std::string_view kCurly = "\u2019";
  std::size_t pos = 0;
  std::size_t start = std::string_view::npos;
  auto flush = [&](std::size_t end) {
    if (start == std::string_view::npos) return;
    WordToken t;
    t.text = std::string(text.substr(start, end - start));
    t.start = start;
    t.end = end;
    if (auto it = lemmas.find(t.text); it != lemmas.end()) t.lemmas = it->second;
    out.push_back(std::move(t));
    start = std::string_view::npos;
  };
  while (pos < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    const bool curly = text.substr(pos).starts_with(kCurly);
    if (c == '\'' || curly) {
      const std::size_t len = curly ? kCurly.size() : 1;
      if (start != std::string_view::npos) flush(pos + len);
      pos += len;
      continue;
    }
    const bool word =
        c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    if (word && start == std::string_view::npos) start = pos;
    if (!word) flush(pos);
    ++pos;
  }
  flush(text.size());
  return out;
}

}  // namespace elvarin::quebec::testing

#endif  // ELVARIN_QUEBEC_TESTS_TOKENS_H_
