// The personal dictionary reader on arbitrary text: every word is trimmed, not empty, one
// line, not a comment; and the engine's writer reads back to the same words.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/utf8.h"
#include "core/personal_dictionary.h"
#include "common/white_space.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace elvarin::core;
  const std::string text = elvarin::utf8::decode_lossy({reinterpret_cast<const char*>(data), size});
  const WordSet words = parse_personal_words(text);
  for (const std::string& w : words)
    if (w.empty() || w.front() == '#' || w.find('\n') != std::string::npos || elvarin::trim_white_space(w) != w)
      std::abort();
  if (parse_personal_words(personal_dictionary_text(words)) != words) std::abort();
  return 0;
}
