// Lossy decoding always yields valid UTF-8 and leaves valid input unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string fixed = elvarin::utf8::decode_lossy(bytes);
  if (!elvarin::utf8::is_valid(fixed)) std::abort();
  if (elvarin::utf8::is_valid(bytes) && fixed != bytes) std::abort();
  return 0;
}
