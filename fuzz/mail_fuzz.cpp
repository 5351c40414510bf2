// The mail message as elvarin-cli reads it (byte-order mark, invalid UTF-8, CR LF) through
// the JSON reader, then the pre-send checks and both alert writers, on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "cli/input.h"
#include "cli/mail_command.h"
#include "core/anti_oubli.h"
#include "core/mail.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = elvarin::cli::clean_text({reinterpret_cast<const char*>(data), size});
  auto message = elvarin::core::read_message(text);
  if (!message) return 0;
  const auto alerts = elvarin::core::anti_oubli::check(*message);
  (void)elvarin::core::alerts_to_json(alerts);
  (void)elvarin::cli::alerts_text(alerts);
  return 0;
}
