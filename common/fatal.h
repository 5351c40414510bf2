// Stopping on compiled-in data that cannot be read.
//
// The data compiled into the program (dictionaries, rule base, tables, patterns) and ICU's
// own data are part of the build: when they cannot be read the build is broken, nothing a
// user does can mend it, and the process stops with a French message naming the data
// rather than running with half its tables. Thread-safe; never returns.
#ifndef ELVARIN_COMMON_FATAL_H_
#define ELVARIN_COMMON_FATAL_H_

#include <expected>
#include <memory>
#include <string>
#include <string_view>

namespace elvarin {

// Writes "`what` invalide : `detail`" and a line feed to standard error, flushes it and
// aborts.
[[noreturn]] void die_on_corrupt_data(std::string_view what, std::string_view detail);

// The parsed data, kept until the process ends (never freed, so that threads still running
// at exit never see it die), or the stop above when `parsed` holds an error.
template <typename T>
const T* keep_or_die(std::string_view what, std::expected<T, std::string> parsed) {
  if (!parsed) die_on_corrupt_data(what, parsed.error());
  return std::make_unique<T>(std::move(*parsed)).release();
}

}  // namespace elvarin

#endif  // ELVARIN_COMMON_FATAL_H_
