// The strict JSON reader on arbitrary bytes: it must answer a document or an error, and
// reading a record out of whatever it returns must not fail in any other way.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto doc = elvarin::json::parse(text);
  if (!doc) {
    (void)doc.error().message();
    return 0;
  }
  const elvarin::json::Member members[] = {{"a"}, {"b", true}};
  if (auto r = elvarin::json::record(*doc, members)) {
    for (const auto* v : *r)
      if (v != nullptr) (void)elvarin::json::get_string(*v);
  }
  return 0;
}
