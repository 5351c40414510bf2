// Example chunks from outside: inflating arbitrary bytes and decoding arbitrary text must end
// in records or nothing, with no record holding a separator in its fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "common/utf8.h"
#include "dictionary/schema.h"

namespace {

void decode(std::string_view text) {
  if (!elvarin::utf8::is_valid(text)) return;
  for (const auto& r : elvarin::dictionary::schema::decode_examples(text))
    if (r.text.find_first_of("\x1E\x1F") != std::string::npos ||
        (r.source && r.source->find('\x1E') != std::string::npos))
      std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto bytes = std::as_bytes(std::span(data, size));
  // A small cap keeps every run short while still reaching the over-long case.
  if (auto inflated = elvarin::dictionary::schema::inflate_raw(bytes, 1 << 20)) {
    if (inflated->size() > (1u << 20)) std::abort();
    decode(*inflated);
  }
  decode(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
