// The desktop settings reader on arbitrary bytes: it never crashes, a text it refuses has a
// French reason, and what it reads is written back to a text that reads the same, with
// nothing rejected.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "desktop/model/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace elvarin::desktop;
  const auto reading = read_settings({reinterpret_cast<const char*>(data), size});
  if (!reading) {
    if (reading.error().empty()) std::abort();
    return 0;
  }
  const Settings& s = reading->settings;
  if (s.font_size < 6.0F || s.font_size > 72.0F || s.long_sentence_words < 5 || s.long_sentence_words > 500 ||
      s.recent_files.size() > Settings::kMaxRecentFiles)
    std::abort();
  const auto again = read_settings(s.to_json());
  if (!again || !again->rejected.empty() || !(again->settings == s)) std::abort();
  return 0;
}
