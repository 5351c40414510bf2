// The desktop program's personal word list reader on arbitrary file bytes: a file that is
// not UTF-8 is unreadable (no words, a reason); otherwise the words are sorted, unique,
// trimmed, never comments, and the file's one writer reads back to the same words.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/utf8.h"
#include "core/personal_dictionary.h"
#include "common/white_space.h"
#include "desktop/model/personal_words.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace elvarin;
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("elvarin-fuzz-mots-" + std::to_string(::getpid()) + ".txt");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  desktop::PersonalWords list(path);
  list.load();
  const auto& words = list.words();
  if (list.unreadable().has_value() == utf8::is_valid(bytes)) std::abort();
  if (list.unreadable() && !words.empty()) std::abort();
  if (!std::is_sorted(words.begin(), words.end()) || std::adjacent_find(words.begin(), words.end()) != words.end())
    std::abort();
  for (const std::string& w : words)
    if (w.empty() || w.front() == '#' || w.find('\n') != std::string::npos || elvarin::trim_white_space(w) != w)
      std::abort();
  const core::WordSet set(words.begin(), words.end());
  if (core::parse_personal_words(core::personal_dictionary_text(set)) != set) std::abort();
  return 0;
}
