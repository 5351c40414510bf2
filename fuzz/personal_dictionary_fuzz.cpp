// The personal dictionary reader on arbitrary text: every word is trimmed, not empty, one
// line, not a comment; the engine's writer reads back to the same words, and its line edit
// of the text reads back to the words with the one added or removed, and no other.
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
  const WordChange add{WordChange::Op::Add, "motajouté"};
  WordSet with = words;
  with.insert(add.word);
  if (parse_personal_words(edit_personal_dictionary(text, {&add, 1})) != with) std::abort();
  if (!words.empty()) {
    const WordChange remove{WordChange::Op::Remove, *words.begin()};
    WordSet without = words;
    without.erase(remove.word);
    if (parse_personal_words(edit_personal_dictionary(text, {&remove, 1})) != without) std::abort();
  }
  return 0;
}
