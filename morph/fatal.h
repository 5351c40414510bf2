// Corrupt compiled-in data stops the process with a fixed French message.
#ifndef ELVARIN_MORPH_FATAL_H_
#define ELVARIN_MORPH_FATAL_H_

#include <expected>
#include <memory>
#include <string>
#include <string_view>

namespace elvarin::morph {

// Writes "`table` invalide: `detail`" to standard error and aborts.
[[noreturn]] void fatal_invalid(std::string_view table, std::string_view detail);

// The parsed table, kept until the process ends (never freed, so that threads still
// running at exit never see it die), or the fatal error.
template <typename T>
const T* keep_or_die(std::string_view table, std::expected<T, std::string> parsed) {
  if (!parsed) fatal_invalid(table, parsed.error());
  return std::make_unique<T>(std::move(*parsed)).release();
}

}  // namespace elvarin::morph

#endif  // ELVARIN_MORPH_FATAL_H_
