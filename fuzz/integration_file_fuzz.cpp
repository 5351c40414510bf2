// The reader of the shared integration file on arbitrary bytes: it never crashes, a text it
// refuses has a French reason, and what it reads is written to a text that reads back the
// same and is written again byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "desktop/model/integration_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace elvarin::desktop::integration;
  const SharedReading reading = read_shared_text({reinterpret_cast<const char*>(data), size});
  if (reading.invalid) {
    if (reading.invalid->empty() || !reading.content.empty()) std::abort();
    return 0;
  }
  if (!reading.content.is_object()) std::abort();
  const std::string text = shared_text(reading.content);
  const SharedReading again = read_shared_text(text);
  if (again.invalid || again.content != reading.content || shared_text(again.content) != text) std::abort();
  return 0;
}
