// The mail message reader and the pre-send checks on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/utf8.h"
#include "core/anti_oubli.h"
#include "core/mail.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = elvarin::utf8::decode_lossy({reinterpret_cast<const char*>(data), size});
  auto message = elvarin::core::read_message(text);
  if (!message) return 0;
  const auto alerts = elvarin::core::anti_oubli::check(*message);
  (void)elvarin::core::alerts_to_json(alerts);
  return 0;
}
